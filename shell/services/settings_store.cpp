/*
 * Serves the page's store commands on named JSON files in one directory. run checks the argument
 * members and the store name. It then either loads a file into m_stores or works on the in-memory
 * object of a loaded store. m_saved mirrors what each file last held: load and a successful save
 * update it, and a failed save copies it back. Every command except load, reload and save works in
 * memory only.
 */
#include "services/settings_store.hpp"

#include "logging/log.hpp"
#include "services/arguments.hpp"
#include "services/settings_file.hpp"

namespace tomewright::services {
namespace {

constexpr std::size_t k_max_key_length = 1024;
constexpr std::size_t k_max_store_name = 255;

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path directory) : m_directory(std::move(directory)) {}

// Refuses slashes, a leading dot and any character outside the listed set. So m_directory / name
// always names a file directly inside m_directory, and "settings.json" passes while "../x" does
// not.
bool SettingsStore::is_store_name(std::string_view name) {
    if (name.empty() || name.size() > k_max_store_name || name.front() == '.') {
        return false;
    }
    for (const char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                             c == '_' || c == '-';
        if (!allowed) return false;
    }
    return true;
}

void SettingsStore::call(std::string_view command, const nlohmann::json& args, Reply reply) {
    reply(run(command, args));
}

// With from_disk false, an open store is left as it is. reload always rereads the file and drops
// unsaved changes.
CommandResult SettingsStore::load(const std::string& store_name, bool from_disk) {
    if (!from_disk && m_stores.contains(store_name)) {
        // Loading an open store keeps what was set but not saved yet.
        return nlohmann::json(nullptr);
    }
    // An empty m_directory would otherwise join with the name into a path relative to the working
    // folder.
    if (m_directory.empty()) {
        return fail(std::string("there is no per-user data directory"));
    }
    if (auto made = ensure_private_directory(m_directory); !made) {
        return fail(made.error());
    }
    const auto file = m_directory / store_name;
    auto loaded = load_settings_file(file);
    if (!loaded) {
        logging::warning("store", store_name + ": " + loaded.error());
        return fail(loaded.error());
    }
    if (!loaded->moved_aside.empty()) {
        logging::warning("store", store_name + " was not a valid store; kept as " +
                                      loaded->moved_aside.filename().string() + ", starting empty");
    }
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
        // Created at once, so a store that cannot be written fails here and
        // not at the first save.
        if (auto created = save_settings_file(file, loaded->values); !created) {
            logging::warning("store", store_name + ": " + created.error());
            return fail(created.error());
        }
    }
    // Both maps get the same content, so a save that fails right after loading restores exactly
    // what was read.
    m_saved[store_name] = loaded->values;
    m_stores[store_name] = std::move(loaded->values);
    return nlohmann::json(nullptr);
}

CommandResult SettingsStore::run(std::string_view command, const nlohmann::json& args) {
    // Keyed commands also take "key", and only set also takes "value"; all other commands may
    // carry just "path".
    const bool keyed = command == "get" || command == "set" || command == "has" || command == "delete";
    if (auto unexpected = command == "set" ? unexpected_member(args, {"path", "key", "value"})
                          : keyed          ? unexpected_member(args, {"path", "key"})
                                           : unexpected_member(args, {"path"})) {
        return fail(*unexpected);
    }
    auto path = required_string(args, "path", k_max_store_name);
    if (!path) return fail(path.error());
    const std::string& store_name = path.value();
    if (!is_store_name(store_name)) {
        return fail("\"" + store_name + "\" is not a store file name");
    }

    if (command == "load") return load(store_name, /*from_disk=*/false);
    if (command == "reload") return load(store_name, /*from_disk=*/true);
    // get_store answers null rather than failing for a store that is not open. Every command after
    // this needs a loaded store.
    const auto open = m_stores.find(store_name);
    if (command == "get_store") {
        return open == m_stores.end() ? nlohmann::json(nullptr) : nlohmann::json(store_name);
    }
    if (open == m_stores.end()) {
        return fail("the store " + store_name + " is not loaded");
    }
    nlohmann::json& values = open->second;

    if (keyed) {
        auto key = required_string(args, "key", k_max_key_length);
        if (!key) return fail(key.error());
        const auto entry = values.find(key.value());
        if (command == "get") return entry == values.end() ? nlohmann::json(nullptr) : *entry;
        if (command == "has") return nlohmann::json(entry != values.end());
        if (command == "delete") return nlohmann::json(values.erase(key.value()) > 0);
        // A value that is present but null erases the key. Set with null and delete thus differ
        // only in their reply.
        const auto value = args.find("value");
        if (value == args.end()) return fail(std::string("\"value\" is missing (null removes the key)"));
        if (value->is_null()) values.erase(key.value());
        else values[key.value()] = *value;
        return nlohmann::json(nullptr);
    }
    if (command == "save") {
        auto saved = save_settings_file(m_directory / store_name, values);
        if (!saved) {
            logging::warning("store", store_name + ": " + saved.error() + "; keeping the stored values");
            // Rolls memory back to m_saved, so all sets made since the last successful save or
            // load are dropped along with the failed write.
            values = m_saved[store_name];
            return fail(saved.error());
        }
        m_saved[store_name] = values;
        return nlohmann::json(nullptr);
    }
    if (command == "clear" || command == "reset") {
        // Without default values configured, resetting is clearing.
        values = nlohmann::json::object();
        return nlohmann::json(nullptr);
    }
    // {"a":1,"b":2} gives 2. nlohmann::json keeps object members sorted by key, so keys, values
    // and entries come back in that order, with entries as [key, value] pairs.
    if (command == "length") return nlohmann::json(values.size());
    if (command != "keys" && command != "values" && command != "entries") {
        return fail("unknown command " + std::string(command));
    }
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, value] : values.items()) {
        if (command == "keys") list.push_back(key);
        else if (command == "values") list.push_back(value);
        else list.push_back(nlohmann::json::array({key, value}));
    }
    return list;
}

}  // namespace tomewright::services
