/*
 * Drives the process from start to end. It picks the message language, parses options and
 * registers services. It then builds the configuration on a named thread with a large stack,
 * derives the page origin, builds the dispatcher, finds the opener and hands everything to the GTK
 * window runner. A configuration failure prints one diagnostic and returns 101. A thread that
 * cannot be created, a missing opener or a window error aborts through fatal.
 */
#include "app/run_sequence.hpp"

#include <iostream>

#include "app/configuration.hpp"
#include "app/exit_codes.hpp"
#include "app/fatal.hpp"
#include "app/launch_options.hpp"
#include "app/messages.hpp"
#include "app/named_thread.hpp"
#include "app/page_origin.hpp"
#include "app/shell_services.hpp"
#include "bridge/command_table.hpp"
#include "bridge/dispatcher.hpp"
#include "platform/gtk/desktop_opener.hpp"
#include "platform/gtk/secret_service_store.hpp"
#include "platform/gtk/window_runner.hpp"
#include "services/link_opener.hpp"
#include "services/service_registry.hpp"

namespace tomewright::app {
namespace {

struct Application {
    LaunchOptions launch;
    services::ServiceRegistry services;
};

// Any RunError not listed falls back to the general running_failed text.
MessageId message_for(platform::gtk::RunError error) {
    switch (error) {
        case platform::gtk::RunError::no_display: return MessageId::no_display;
        case platform::gtk::RunError::web_view_failed: return MessageId::web_view_failed;
    }
    return MessageId::running_failed;
}

}  // namespace

int run(int argc, char** argv) {
    const Language language = language_from_environment();

    // Services are registered before the configuration exists and before any window does.
    Application application{parse_launch_options(argc, argv), {}};
    register_shell_services(application.services,
                            {platform::gtk::make_desktop_opener(),
                             platform::gtk::make_secret_service_store(std::string(k_bundle_identifier))});

    // The outer nullopt means the thread was never created; an error result means the build failed
    // or threw.
    auto config = run_job_on_named_thread<AppConfiguration>(
        k_configuration_thread_name, k_configuration_stack_size,
        [] { return build_configuration(default_configuration_inputs()); });
    if (!config) {
        fatal(message_text(MessageId::thread_failed, language));
    }
    if (!config->has_value()) {
        std::cerr << diagnostic_line(message_text(MessageId::configuration_failed, language), config->error())
                  << std::flush;
        return k_exit_configuration_failed;
    }

    const AppConfiguration& configuration = config->value();
    const std::string page_origin =
        configuration.dev_server.empty() ? std::string(k_page_origin) : bridge::origin_of(configuration.dev_server);
    const bridge::Dispatcher dispatcher(application.services, page_origin, bridge::is_command_granted);
    // Looked up by the name "opener"; dynamic_cast gives null when the entry is missing or is
    // another service type.
    const auto* opener = dynamic_cast<const services::LinkOpener*>(application.services.find("opener"));
    if (opener == nullptr) {
        fatal(message_text(MessageId::running_failed, language));
    }
    // Holds pointers to dispatcher and opener, which are locals of run, so they stay valid until
    // run returns after the window has closed.
    const platform::gtk::BridgeSetup bridge_setup{&dispatcher, page_origin, opener->intercepts_link_clicks(),
                                                  opener};

    const auto error = platform::gtk::run_main_window(configuration, application.launch, bridge_setup, argc, argv);
    if (error) {
        fatal(message_text(MessageId::running_failed, language), message_text(message_for(*error), language));
    }
    return k_exit_normal;
}

}  // namespace tomewright::app
