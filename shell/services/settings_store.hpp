#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "services/service.hpp"

namespace tomewright::services {

// The page's persistent key-value store ("store:*"). Each store is one JSON
// file in the application's data directory, named by the page ("settings.json").
// Values live in memory between load and save; set with null removes a key.
// A save that fails puts back what the file last held, so no later read sees
// a value that was never written.
class SettingsStore final : public Service {
public:
    // directory: where the store files live; created on the first load.
    explicit SettingsStore(std::filesystem::path directory);

    std::string_view name() const override { return "store"; }
    void call(std::string_view command, const nlohmann::json& args, Reply reply) override;

    // The only file names accepted: a plain name of letters, digits, ".", "_"
    // and "-" that does not start with "." — never a path.
    static bool is_store_name(std::string_view name);

private:
    CommandResult run(std::string_view command, const nlohmann::json& args);
    CommandResult load(const std::string& store_name, bool from_disk);

    std::filesystem::path m_directory;
    std::map<std::string, nlohmann::json, std::less<>> m_stores;
    // What each open store's file holds: read at load, replaced at each save.
    std::map<std::string, nlohmann::json, std::less<>> m_saved;
};

}  // namespace tomewright::services
