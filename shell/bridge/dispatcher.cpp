/*
 * Checks and routes one message from a page to a service, calling the reply at most once.
 * origin_of reduces the caller's page address to a lower-cased scheme and authority. dispatch
 * compares that with the allowed origin, which the constructor also lower-cases, then decodes the
 * message, asks the grant check with the window label, finds the service in the registry and calls
 * it. Every refusal and every service outcome, including a thrown exception, goes through one
 * shared answer wrapper.
 */
#include "bridge/dispatcher.hpp"

#include <exception>
#include <memory>

#include "bridge/message.hpp"
#include "logging/log.hpp"

namespace tomewright::bridge {
namespace {

// ASCII only: bytes outside 'A'..'Z', including UTF-8 bytes, are returned unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = lower(c);
    return out;
}

}  // namespace

std::string origin_of(std::string_view uri) {
    const auto separator = uri.find("://");
    // separator == 0 refuses an address with an empty scheme, such as "://host".
    if (separator == std::string_view::npos || separator == 0) {
        return {};
    }
    const auto authority_start = separator + 3;
    // The authority ends at the first path, query or fragment character; if there is none, it runs
    // to the end of the address.
    const auto authority_end = uri.find_first_of("/?#", authority_start);
    auto authority = uri.substr(authority_start, authority_end == std::string_view::npos
                                                     ? std::string_view::npos
                                                     : authority_end - authority_start);
    // user:password@host is not part of the origin; an "@" also must not let
    // "tomewright://app@evil" pass for the app.
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        authority = authority.substr(at + 1);
    }
    if (authority.empty()) {
        return {};
    }
    return lowered(uri.substr(0, separator)) + "://" + lowered(authority);
}

Dispatcher::Dispatcher(services::ServiceRegistry& services, std::string allowed_origin, GrantCheck is_granted)
    : m_services(services), m_allowed_origin(lowered(allowed_origin)), m_is_granted(is_granted) {}

void Dispatcher::dispatch(const Caller& caller, std::string_view raw_message, services::Reply reply) const {
    // Guards the once-only promise even if a service both replies and throws.
    auto answered = std::make_shared<bool>(false);
    // The flag sits behind a shared_ptr, so every copy of answer shares it, including the copy
    // captured by the service's callback.
    auto answer = [answered, reply = std::move(reply)](services::CommandResult result) {
        if (*answered) return;
        *answered = true;
        reply(std::move(result));
    };

    const std::string origin = origin_of(caller.page_uri);
    // An empty origin is refused even when the allowed origin is empty too.
    if (origin.empty() || origin != m_allowed_origin) {
        logging::warning("bridge", "refused a message from the origin \"" + origin + "\"");
        answer(fail("the shell accepts commands only from its own pages, not from \"" + origin + "\""));
        return;
    }
    auto message = decode_message(raw_message);
    if (!message) {
        answer(fail("malformed message: " + message.error()));
        return;
    }
    // Rebuilt from the split parts, so "core:app" and "version" give "core:app:version".
    const std::string full_name = message->service + ":" + message->command;
    if (!m_is_granted(caller.window_label, message->service, message->command)) {
        logging::warning("bridge", "refused the command " + full_name + " from the window \"" +
                                       std::string(caller.window_label) + "\"");
        answer(fail("the command " + full_name + " is not allowed"));
        return;
    }
    services::Service* service = m_services.find(message->service);
    if (service == nullptr) {
        answer(fail("the service of " + full_name + " is not available in this shell"));
        return;
    }
    // The check comes first so the log text is not built when debug output is off.
    if (logging::debug_enabled()) logging::debug("bridge", "command " + full_name);
    try {
        service->call(message->command, message->args,
                      [answer, full_name](services::CommandResult result) mutable {
                          // Failures from the service are prefixed with the command name, so the
                          // page can tell which call failed.
                          if (!result) result = fail(full_name + ": " + result.error());
                          answer(std::move(result));
                      });
    } catch (const std::exception& error) {
        logging::warning("bridge", full_name + " failed: " + error.what());
        answer(fail(full_name + " failed: " + error.what()));
    } catch (...) {
        answer(fail(full_name + " failed"));
    }
}

}  // namespace tomewright::bridge
