#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "result/result.hpp"

namespace tomewright::bridge {

// One call from the page: {"command": "<service>:<command>", "args": {...}}.
struct Message {
    std::string service;  // "store", "core:app"
    std::string command;  // "get"
    nlohmann::json args;  // always an object
};

// Bounds on what a page may send: far above any real settings value, far
// below what could hurt the shell.
inline constexpr std::size_t k_max_message_bytes = 1024 * 1024;
inline constexpr std::size_t k_max_nesting = 32;
inline constexpr std::size_t k_max_command_length = 128;

// Decodes the text the page posted. Anything that is not exactly that shape
// (bad JSON, wrong types, extra members, a malformed command name, too large
// or too deep) is refused with a message the page can show a developer.
Result<Message, std::string> decode_message(std::string_view text);

// Splits "<service>:<command>" at its last colon; nullopt-like empty result
// when the name does not follow the naming rules.
struct CommandName {
    std::string_view service;
    std::string_view command;
};
Result<CommandName, std::string> split_command_name(std::string_view name);

}  // namespace tomewright::bridge
