/*
 * Process exit statuses returned by run: 0 normally, 101 when configuration fails.
 */
#pragma once

namespace tomewright::app {

inline constexpr int k_exit_normal = 0;
inline constexpr int k_exit_configuration_failed = 101;

}  // namespace tomewright::app
