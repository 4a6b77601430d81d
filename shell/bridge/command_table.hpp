#pragma once

#include <span>
#include <string_view>

#include "bridge/permissions.hpp"

namespace tomewright::bridge {

// The manifests of the shell's services and what the window "main" is
// granted: the default set of each service.
Manifests shell_manifests();
Capabilities shell_capabilities();

// The resolved table, fixed when the shell is compiled.
std::span<const GrantedCommand> granted_commands();

// Whether the page in the given window may call service:command.
bool is_command_granted(std::string_view window, std::string_view service, std::string_view command);

}  // namespace tomewright::bridge
