/*
 * Fills the registry with a fixed set of services. They are the application and window queries
 * built from the product constants, OS information, the link opener wrapping the platform opener,
 * the settings store, the system bars, and the credentials service wrapping the platform store.
 * Both platform objects are moved in, so the PlatformServices passed in is used up.
 */
#include "app/shell_services.hpp"

#include "app/build_settings.hpp"
#include "app/configuration.hpp"
#include "logging/log.hpp"
#include "services/core_services.hpp"
#include "services/credentials_service.hpp"
#include "services/data_directory.hpp"
#include "services/link_opener.hpp"
#include "services/os_info.hpp"
#include "services/settings_store.hpp"
#include "services/system_bars.hpp"

namespace tomewright::app {

void register_shell_services(services::ServiceRegistry& registry, PlatformServices platform) {
    registry.add(std::make_unique<services::CoreApp>(std::string(k_product_name), std::string(build_settings::k_version),
                                                     std::string(k_bundle_identifier)));
    registry.add(std::make_unique<services::CoreWindow>(std::string(k_window_label), std::string(k_product_name)));

    registry.add(std::make_unique<services::OsInfo>());
    // true turns on link-click interception, which run later reads back through
    // intercepts_link_clicks.
    registry.add(std::make_unique<services::LinkOpener>(std::move(platform.opener), /*intercept_link_clicks=*/true));

    // The directory is named by the bundle identifier; failing to get it is only logged, and
    // start-up continues.
    auto directory = services::application_data_directory(k_bundle_identifier);
    if (!directory) {
        // The store then fails every load, which the page treats as nothing stored.
        logging::warning("store", directory.error());
    }
    // An empty path stands for no directory.
    registry.add(std::make_unique<services::SettingsStore>(directory ? directory.value() : std::filesystem::path()));

    registry.add(std::make_unique<services::SystemBars>());
    registry.add(std::make_unique<services::CredentialsService>(std::move(platform.credentials)));
}

}  // namespace tomewright::app
