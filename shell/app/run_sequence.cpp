#include "app/run_sequence.hpp"

#include <iostream>

#include "app/configuration.hpp"
#include "app/exit_codes.hpp"
#include "app/fatal.hpp"
#include "app/launch_options.hpp"
#include "app/messages.hpp"
#include "app/named_thread.hpp"
#include "platform/gtk/window_runner.hpp"
#include "services/service_registry.hpp"

namespace tomewright::app {
namespace {

struct Application {
    LaunchOptions launch;
    services::ServiceRegistry services;
};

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

    Application application{parse_launch_options(argc, argv), {}};
    // The shell services register here, before the configuration is built.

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

    const auto error =
        platform::gtk::run_main_window(config->value(), application.launch, application.services, argc, argv);
    if (error) {
        fatal(message_text(MessageId::running_failed, language), message_text(message_for(*error), language));
    }
    return k_exit_normal;
}

}  // namespace tomewright::app
