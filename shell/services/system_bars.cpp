/*
 * Validates bars commands and then refuses them. bar_color needs a "color" of "light" or "dark",
 * and insets and colors take no arguments. Even a correct call gets an error naming the platform.
 */
#include "services/system_bars.hpp"

#include "services/arguments.hpp"
#include "services/os_info.hpp"

namespace tomewright::services {

void SystemBars::call(std::string_view command, const nlohmann::json& args, Reply reply) {
    if (command == "bar_color") {
        if (auto unexpected = unexpected_member(args, {"color"})) return reply(fail(*unexpected));
        auto color = required_string(args, "color", 16);
        if (!color || (color.value() != "light" && color.value() != "dark")) {
            return reply(fail(std::string("\"color\" must be \"light\" or \"dark\"")));
        }
    } else if (command == "insets" || command == "colors") {
        if (auto unexpected = unexpected_member(args, {})) return reply(fail(*unexpected));
    } else {
        return reply(fail("unknown command " + std::string(command)));
    }
    // Reached only by a valid command; each earlier branch has already replied.
    reply(fail("there are no system bars on " + std::string(os_platform())));
}

}  // namespace tomewright::services
