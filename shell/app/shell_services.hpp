#pragma once

#include <memory>

#include "services/credential_store.hpp"
#include "services/service_registry.hpp"
#include "services/system_opener.hpp"

namespace tomewright::app {

// What the platform layer supplies to the services.
struct PlatformServices {
    std::unique_ptr<services::SystemOpener> opener;
    std::unique_ptr<services::CredentialStore> credentials;
};

// Registers every service the page may call, before any window exists: the
// built-in application and window queries, then OS information, the link
// opener with link-click interception on, the settings store (in the
// per-user data directory), the system bars and the protected credentials.
void register_shell_services(services::ServiceRegistry& registry, PlatformServices platform);

}  // namespace tomewright::app
