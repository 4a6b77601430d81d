// Kept apart from the configuration builder so that unit tests can build
// configurations without linking the generated client table.

#include <cstdlib>

#include "app/build_settings.hpp"
#include "app/configuration.hpp"
#include "assets/embedded_assets.hpp"

namespace tomewright::app {

ConfigurationInputs default_configuration_inputs() {
    const char* fail = std::getenv("TOMEWRIGHT_TEST_FAIL_CONFIGURATION");
    return {
        .assets = assets::client_assets(),
        .script_digests = assets::client_assets_script_digests(),
        .icons = assets::icon_assets(),
        .dev_server = build_settings::k_dev_server,
        .fail_on_purpose = fail != nullptr && std::string_view(fail) == "1",
    };
}

}  // namespace tomewright::app
