#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/service.hpp"
#include "services/system_opener.hpp"

namespace tomewright::services {

// Why an address may not go to the system: nullopt when it may. Only mailto,
// tel, http and https, with no control characters or spaces, and http(s)
// with a host.
std::optional<std::string> refuse_address(std::string_view address);

// Opens outside links with the system's default handler ("opener:*").
class LinkOpener final : public Service {
public:
    LinkOpener(std::unique_ptr<SystemOpener> system, bool intercept_link_clicks);

    std::string_view name() const override { return "opener"; }
    void call(std::string_view command, const nlohmann::json& args, Reply reply) override;

    // Hands an address to the system's default handler after the checks of
    // refuse_address; also the way out for links the window will not follow.
    Result<bool, std::string> open_address(std::string_view address) const;

    // Whether the page's link clicks are intercepted (see the bridge script).
    bool intercepts_link_clicks() const { return m_intercept; }

private:
    std::unique_ptr<SystemOpener> m_system;
    bool m_intercept;
};

}  // namespace tomewright::services
