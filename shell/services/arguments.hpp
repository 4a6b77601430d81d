#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "result/result.hpp"

// Reading a command's arguments: every service checks members and types
// itself and answers a wrong call with a message naming the member.
namespace tomewright::services {

// The first member not in allowed, as an error text.
std::optional<std::string> unexpected_member(const nlohmann::json& args, std::initializer_list<std::string_view> allowed);

Result<std::string, std::string> required_string(const nlohmann::json& args, std::string_view member,
                                                 std::size_t max_length);

// JSON text that never throws: invalid UTF-8 from outside (an environment
// variable, a file) is replaced rather than failing the reply.
std::string to_json_text(const nlohmann::json& value);

}  // namespace tomewright::services
