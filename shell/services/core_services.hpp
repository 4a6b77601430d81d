#pragma once

#include <string>

#include "services/service.hpp"

namespace tomewright::services {

// The built-in read-only queries that come with every window: the
// application's identity ("core:app:*") and the window's ("core:window:*").
// Commands that change the window exist in the manifest but are never
// granted to the page.
class CoreApp final : public Service {
public:
    CoreApp(std::string name, std::string version, std::string identifier);
    std::string_view name() const override { return "core:app"; }
    void call(std::string_view command, const nlohmann::json& args, Reply reply) override;

private:
    std::string m_name, m_version, m_identifier;
};

class CoreWindow final : public Service {
public:
    CoreWindow(std::string label, std::string title);
    std::string_view name() const override { return "core:window"; }
    void call(std::string_view command, const nlohmann::json& args, Reply reply) override;

private:
    std::string m_label, m_title;
};

}  // namespace tomewright::services
