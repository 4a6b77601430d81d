#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace tomewright::catalogues {

// service/data: item catalogues, spells, feats, ancestry traits. Each root is
// the environment's override, else the installed copy beside the executable
// (../share/tomewright-service/), else the source tree the build came from.
std::filesystem::path data_root();

// client/systems: the reference tables the client shows, which the service
// validates creation forms against so both sides agree on every key.
std::filesystem::path client_reference_root();

// A JSON document under one of the roots. Nothing for a missing file; a file
// that exists but does not parse is a build fault, reported on stderr once and
// treated as missing so the service still starts.
std::optional<nlohmann::json> load_json(const std::filesystem::path& file);

}  // namespace tomewright::catalogues
