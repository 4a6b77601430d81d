/*
 * Two fixed query services that answer from strings copied in at construction. Each call first
 * requires the arguments to be an empty object, so an unknown command sent with arguments reports
 * the argument, not the command. Every path calls reply exactly once.
 */
#include "services/core_services.hpp"

#include "services/arguments.hpp"

namespace tomewright::services {

CoreApp::CoreApp(std::string name, std::string version, std::string identifier)
    : m_name(std::move(name)), m_version(std::move(version)), m_identifier(std::move(identifier)) {}

void CoreApp::call(std::string_view command, const nlohmann::json& args, Reply reply) {
    if (auto unexpected = unexpected_member(args, {})) return reply(fail(*unexpected));
    if (command == "name") return reply(nlohmann::json(m_name));
    if (command == "version") return reply(nlohmann::json(m_version));
    if (command == "identifier") return reply(nlohmann::json(m_identifier));
    reply(fail("unknown command " + std::string(command)));
}

CoreWindow::CoreWindow(std::string label, std::string title) : m_label(std::move(label)), m_title(std::move(title)) {}

void CoreWindow::call(std::string_view command, const nlohmann::json& args, Reply reply) {
    if (auto unexpected = unexpected_member(args, {})) return reply(fail(*unexpected));
    if (command == "label") return reply(nlohmann::json(m_label));
    if (command == "title") return reply(nlohmann::json(m_title));
    // Commands other than label and title, including ones that would change the window, end here.
    reply(fail("unknown command " + std::string(command)));
}

}  // namespace tomewright::services
