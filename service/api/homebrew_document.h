#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "result.h"

namespace tomewright::api {

// The homebrew reply always has every system and collection the client reads,
// empty where the user has none.
nlohmann::json empty_homebrew();

// Checks a homebrew document loaded from a file and keeps only the known
// systems and collections (each a map of key to entry object; subclasses one
// level deeper, by class). The error names the first offending member.
Result<nlohmann::json, std::string> normalize_homebrew(const nlohmann::json& document);

}  // namespace tomewright::api
