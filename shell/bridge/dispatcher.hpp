#pragma once

#include <string>
#include <string_view>

#include "services/service.hpp"
#include "services/service_registry.hpp"

namespace tomewright::bridge {

// Who sent a message: the label of the window and the address of the page
// that was showing in it when the message arrived.
struct Caller {
    std::string_view window_label;
    std::string_view page_uri;
};

// "scheme://host[:port]" of an absolute address, lower-cased scheme and host;
// empty when the address has no authority (about:blank, data:, file paths).
std::string origin_of(std::string_view uri);

// Takes a raw message from the page through every check: origin, decoding,
// the granted table, then the service. The reply is always called once,
// whatever the page sent and whatever the service does.
class Dispatcher {
public:
    using GrantCheck = bool (*)(std::string_view window, std::string_view service, std::string_view command);

    Dispatcher(services::ServiceRegistry& services, std::string allowed_origin, GrantCheck is_granted);

    void dispatch(const Caller& caller, std::string_view raw_message, services::Reply reply) const;

private:
    services::ServiceRegistry& m_services;
    std::string m_allowed_origin;
    GrantCheck m_is_granted;
};

}  // namespace tomewright::bridge
