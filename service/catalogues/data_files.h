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

// One member of a data document (a path under data_root()), or `fallback`
// when the file or the member is missing or of another JSON type.
nlohmann::json load_data_member(const std::string& relative, const char* member, nlohmann::json fallback);

}  // namespace tomewright::catalogues
