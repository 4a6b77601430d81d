/*
 * Small helpers that services use to check a command's JSON arguments and to write JSON replies,
 * reporting problems as texts that name the member.
 */
#include "services/arguments.hpp"

namespace tomewright::services {

std::optional<std::string> unexpected_member(const nlohmann::json& args, std::initializer_list<std::string_view> allowed) {
    if (!args.is_object()) {
        return std::string("the arguments must be an object");
    }
    // With an empty allowed list every member fails, so only {} passes; {"user":1} checked against
    // {"username"} gives unexpected argument "user".
    for (const auto& [member, value] : args.items()) {
        bool known = false;
        for (const auto name : allowed) known = known || member == name;
        if (!known) {
            // Long member names are cut to 64 bytes in the message.
            return "unexpected argument \"" + member.substr(0, 64) + "\"";
        }
    }
    return std::nullopt;
}

Result<std::string, std::string> required_string(const nlohmann::json& args, std::string_view member,
                                                 std::size_t max_length) {
    const auto found = args.find(member);
    if (found == args.end() || !found->is_string()) {
        return fail("\"" + std::string(member) + "\" must be a string");
    }
    const auto& text = found->get_ref<const std::string&>();
    // The limit counts UTF-8 bytes, not characters.
    if (text.size() > max_length) {
        return fail("\"" + std::string(member) + "\" is longer than " + std::to_string(max_length) + " bytes");
    }
    return text;
}

std::string to_json_text(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tomewright::services
