#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tomewright::http {

// nullopt for a truncated or non-hex escape. `plus_is_space` is for query
// strings only; in a path "+" is a plain character.
std::optional<std::string> percent_decode(std::string_view text, bool plus_is_space);

struct Target {
  std::string_view path;
  std::string_view query;
};

Target split_target(std::string_view target);

// Pairs that cannot be decoded are dropped: the query only ever carries hints.
std::vector<std::pair<std::string, std::string>> parse_query(std::string_view query);

}  // namespace tomewright::http
