/*
 * Turns the JSON text a page posts into a Message, or into an error text. decode_message checks
 * the byte size, then the bracket depth with a cheap scan, then parses without exceptions. It
 * requires an object whose only members are "command" and "args". The command string goes to
 * split_command_name, whose views point into the parsed JSON, so they are copied into the
 * Message's strings.
 */
#include "bridge/message.hpp"

namespace tomewright::bridge {
namespace {

bool is_lower_alpha(char c) { return c >= 'a' && c <= 'z'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A name segment: a lower-case letter, then letters, digits, "_" or "-".
bool is_segment(std::string_view text) {
    // "store" and "open_url" pass; "Store", "1a" and "" fail.
    if (text.empty() || !is_lower_alpha(text.front())) {
        return false;
    }
    for (const char c : text) {
        if (!is_lower_alpha(c) && !is_digit(c) && c != '_' && c != '-') {
            return false;
        }
    }
    return true;
}

// The parser builds its tree recursively elsewhere (copies, comparisons), so
// deep nesting is refused before parsing rather than trusted to the stack.
bool nesting_within(std::string_view text, std::size_t limit) {
    // Only brackets outside strings are counted. With a limit of 32, the 33rd still-open "[" or
    // "{" fails. A closer with no opener is ignored, not counted below zero.
    std::size_t depth = 0;
    bool in_string = false;
    bool escaped = false;
    for (const char c : text) {
        if (in_string) {
            // A backslash makes the next character literal, so an escaped quote does not end the
            // string and brackets inside strings are never counted.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') in_string = false;
            continue;
        }
        if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

}  // namespace

Result<CommandName, std::string> split_command_name(std::string_view name) {
    // The length covers the whole name, colons included.
    if (name.empty() || name.size() > k_max_command_length) {
        return fail(std::string("the command name must have 1 to 128 characters"));
    }
    // Splitting at the last colon lets the service keep one inner colon: "core:app:version" gives
    // service "core:app" and command "version".
    const auto colon = name.rfind(':');
    if (colon == std::string_view::npos) {
        return fail(std::string("the command name must be \"<service>:<command>\""));
    }
    const auto service = name.substr(0, colon);
    const auto command = name.substr(colon + 1);
    // A service is one segment ("store") or a namespaced pair ("core:app").
    const auto inner = service.find(':');
    // A name like "a:b:c:d" has service "a:b:c", which splits at its first colon into "a" and
    // "b:c". It fails because "b:c" is not a segment.
    const bool service_ok = inner == std::string_view::npos
                                ? is_segment(service)
                                : is_segment(service.substr(0, inner)) && is_segment(service.substr(inner + 1));
    if (!service_ok || !is_segment(command)) {
        return fail(std::string("the command name must be \"<service>:<command>\" in lower case"));
    }
    return CommandName{service, command};
}

Result<Message, std::string> decode_message(std::string_view text) {
    // The size is checked before any scan, so the depth scan never runs over more than 1 MiB.
    if (text.size() > k_max_message_bytes) {
        return fail(std::string("the message is larger than 1 MiB"));
    }
    if (!nesting_within(text, k_max_nesting)) {
        return fail(std::string("the message is nested too deeply"));
    }
    // With allow_exceptions false, bad JSON gives a discarded value instead of a throw.
    auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        return fail(std::string("the message is not valid JSON"));
    }
    if (!parsed.is_object()) {
        return fail(std::string("the message must be a JSON object"));
    }
    for (const auto& [member, value] : parsed.items()) {
        if (member != "command" && member != "args") {
            // The echoed member name is cut to 64 characters, so a huge key cannot swell the error
            // text.
            return fail("the message has an unexpected member \"" + member.substr(0, 64) + "\"");
        }
    }
    const auto command = parsed.find("command");
    if (command == parsed.end() || !command->is_string()) {
        return fail(std::string("the message must have a string \"command\""));
    }
    auto name = split_command_name(command->get_ref<const std::string&>());
    if (!name) {
        return fail(name.error());
    }
    // args starts as an empty object, so services always receive an object.
    Message message{std::string(name->service), std::string(name->command), nlohmann::json::object()};
    // A missing or null "args" keeps the empty object; any other non-object, such as an array or a
    // number, is refused.
    if (const auto args = parsed.find("args"); args != parsed.end() && !args->is_null()) {
        if (!args->is_object()) {
            return fail(std::string("\"args\" must be an object"));
        }
        // parsed is local and is not used again, so its args member can be moved out.
        message.args = std::move(*args);
    }
    return message;
}

}  // namespace tomewright::bridge
