/*
 * Checks addresses and paths from the page before handing them to the platform opener.
 * refuse_address is the gate for links: open_address runs it, then passes the text to the
 * SystemOpener and logs a failure before returning it. call handles the two commands and rejects
 * unknown argument members and over-long strings. It answers through reply once on every path. A
 * path to reveal must be absolute and must exist when it is checked.
 */
#include "services/link_opener.hpp"

#include <sys/stat.h>

#include <array>

#include "logging/log.hpp"
#include "services/arguments.hpp"

namespace tomewright::services {
namespace {

constexpr std::size_t k_max_address = 8192;
constexpr std::size_t k_max_path = 4096;

// Returns the text before the first colon, lower-cased in ASCII only. With no colon it returns an
// empty string, which matches no allowed scheme.
std::string lower_scheme(std::string_view address) {
    const auto colon = address.find(':');
    if (colon == std::string_view::npos) return {};
    std::string scheme(address.substr(0, colon));
    for (auto& c : scheme) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return scheme;
}

}  // namespace

std::optional<std::string> refuse_address(std::string_view address) {
    if (address.empty() || address.size() > k_max_address) {
        return std::string("the address must have 1 to 8192 characters");
    }
    // Bytes up to 0x20 cover space and every C0 control, and 0x7f is DEL. Bytes above 0x7f pass,
    // so UTF-8 text is kept.
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return std::string("the address contains spaces or control characters");
    }
    const std::string scheme = lower_scheme(address);
    constexpr std::array<std::string_view, 4> k_allowed{"http", "https", "mailto", "tel"};
    bool allowed = false;
    for (const auto name : k_allowed) allowed = allowed || scheme == name;
    if (!allowed) {
        // The echoed scheme is cut to 32 characters so a long address does not end up whole in the
        // message.
        return "only mailto, tel, http and https addresses are opened, not \"" + scheme.substr(0, 32) + "\"";
    }
    if (scheme == "http" || scheme == "https") {
        const auto rest = address.substr(scheme.size() + 1);
        if (!rest.starts_with("//") || rest.size() == 2 || rest[2] == '/' || rest[2] == '?' || rest[2] == '#') {
            return std::string("the address has no host");
        }
    } else if (address.size() == scheme.size() + 1) {
        return std::string("the address is empty after its scheme");
    }
    return std::nullopt;
}

LinkOpener::LinkOpener(std::unique_ptr<SystemOpener> system, bool intercept_link_clicks)
    : m_system(std::move(system)), m_intercept(intercept_link_clicks) {}

Result<bool, std::string> LinkOpener::open_address(std::string_view address) const {
    if (auto refused = refuse_address(address)) return fail(*refused);
    auto opened = m_system->open_address(std::string(address));
    if (!opened) logging::warning("opener", opened.error());
    return opened;
}

void LinkOpener::call(std::string_view command, const nlohmann::json& args, Reply reply) {
    if (command == "open_url") {
        // No "with": the page does not get to choose which program runs.
        if (auto unexpected = unexpected_member(args, {"url"})) return reply(fail(*unexpected));
        auto url = required_string(args, "url", k_max_address);
        if (!url) return reply(fail(url.error()));
        auto opened = open_address(url.value());
        if (!opened) return reply(fail(opened.error()));
        return reply(nlohmann::json(nullptr));
    }
    if (command == "reveal_item_in_dir") {
        if (auto unexpected = unexpected_member(args, {"path"})) return reply(fail(*unexpected));
        auto path = required_string(args, "path", k_max_path);
        if (!path) return reply(fail(path.error()));
        // The zero-byte test keeps a path from being silently cut short when c_str() is handed to
        // stat.
        if (!path->starts_with('/') || path->find('\0') != std::string::npos) {
            return reply(fail(std::string("\"path\" must be an absolute path")));
        }
        struct stat info {};
        if (::stat(path->c_str(), &info) != 0) {
            return reply(fail(std::string("\"path\" names nothing that exists")));
        }
        auto revealed = m_system->reveal_item(path.value());
        if (!revealed) {
            logging::warning("opener", revealed.error());
            return reply(fail(revealed.error()));
        }
        return reply(nlohmann::json(nullptr));
    }
    reply(fail("unknown command " + std::string(command)));
}

}  // namespace tomewright::services
