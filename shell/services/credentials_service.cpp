/*
 * Exposes the credential store to the page as get, set and clear commands. Arguments are checked
 * synchronously. The reply is copied into the store's completion callback, so it is answered
 * later, once, when the store reports back. Store errors are logged under "credentials".
 */
#include "services/credentials_service.hpp"

#include "logging/log.hpp"
#include "services/arguments.hpp"

namespace tomewright::services {
namespace {

// Limits are in bytes and apply to the text the page sends, before it is JSON-encoded for storage.
constexpr std::size_t k_max_username = 1024;
constexpr std::size_t k_max_password = 4096;

}  // namespace

CredentialsService::CredentialsService(std::unique_ptr<CredentialStore> store) : m_store(std::move(store)) {}

void CredentialsService::call(std::string_view command, const nlohmann::json& args, Reply reply) {
    if (command == "get") {
        if (auto unexpected = unexpected_member(args, {})) return reply(fail(*unexpected));
        m_store->get([reply](std::optional<Credentials> found, std::optional<std::string> error) {
            if (error) logging::warning("credentials", "reading the remembered sign-in failed: " + *error);
            // A read error is logged and answered like an empty store, with null, so the page
            // simply finds no remembered sign-in.
            if (!found) return reply(nlohmann::json(nullptr));
            reply(nlohmann::json{{"username", found->username}, {"password", found->password}});
        });
        return;
    }
    if (command == "set") {
        if (auto unexpected = unexpected_member(args, {"username", "password"})) return reply(fail(*unexpected));
        auto username = required_string(args, "username", k_max_username);
        if (!username) return reply(fail(username.error()));
        auto password = required_string(args, "password", k_max_password);
        if (!password) return reply(fail(password.error()));
        // Moving out of the Results hands the validated strings to the Credentials without copying
        // them.
        m_store->set({std::move(username).value(), std::move(password).value()},
                     [reply](std::optional<std::string> error) {
                         if (!error) return reply(nlohmann::json(nullptr));
                         logging::warning("credentials", "storing the remembered sign-in failed: " + *error);
                         // Only set and clear pass a store failure on to the page, prefixed so it
                         // reads as a storage problem.
                         reply(fail("protected storage is unavailable: " + *error));
                     });
        return;
    }
    if (command == "clear") {
        if (auto unexpected = unexpected_member(args, {})) return reply(fail(*unexpected));
        m_store->clear([reply](std::optional<std::string> error) {
            if (!error) return reply(nlohmann::json(nullptr));
            logging::warning("credentials", "forgetting the remembered sign-in failed: " + *error);
            reply(fail("protected storage is unavailable: " + *error));
        });
        return;
    }
    reply(fail("unknown command " + std::string(command)));
}

}  // namespace tomewright::services
