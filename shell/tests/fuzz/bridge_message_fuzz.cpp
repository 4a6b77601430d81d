// Feeds arbitrary page messages through decoding and the whole dispatch path
// with the real services (side effects stubbed: no program is started and no
// keyring is touched; the store writes into a temporary folder).

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "bridge/command_table.hpp"
#include "bridge/dispatcher.hpp"
#include "bridge/message.hpp"
#include "services/core_services.hpp"
#include "services/credentials_service.hpp"
#include "services/link_opener.hpp"
#include "services/os_info.hpp"
#include "services/settings_store.hpp"
#include "services/system_bars.hpp"

using namespace tomewright;

namespace {

// Reports success for every address and item without opening anything, so link commands run
// through to completion.
class NoOpener final : public services::SystemOpener {
public:
    Result<bool, std::string> open_address(const std::string&) override { return true; }
    Result<bool, std::string> reveal_item(const std::string&) override { return true; }
};

// Looking up and saving credentials both report that no keyring exists, while clearing succeeds.
class NoKeyring final : public services::CredentialStore {
public:
    void get(Found found) override { found(std::nullopt, std::string("no keyring")); }
    void set(const services::Credentials&, Done done) override { done(std::string("no keyring")); }
    void clear(Done done) override { done(std::nullopt); }
};

// The store's folder, removed when the run ends.
struct ScratchDirectory {
    // If mkdtemp fails, the path stays empty and the destructor removes nothing.
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tomewright-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// Function-local statics build the registry once, on the first input, and keep it for every later
// input. scratch finishes construction first, so it is destroyed after the registry at exit.
services::ServiceRegistry& registry() {
    static ScratchDirectory scratch;
    static services::ServiceRegistry instance = [] {
        // Without a scratch folder, the store is pointed at a folder that does not exist instead
        // of at an empty path.
        const std::filesystem::path directory = scratch.path.empty() ? "/nonexistent" : scratch.path;
        services::ServiceRegistry made;
        made.add(std::make_unique<services::CoreApp>("Tomewright", "0.4.36", "app.tomewright.fuzz"));
        made.add(std::make_unique<services::CoreWindow>("main", "Tomewright"));
        made.add(std::make_unique<services::OsInfo>());
        made.add(std::make_unique<services::LinkOpener>(std::make_unique<NoOpener>(), true));
        made.add(std::make_unique<services::SettingsStore>(directory));
        made.add(std::make_unique<services::SystemBars>());
        made.add(std::make_unique<services::CredentialsService>(std::make_unique<NoKeyring>()));
        return made;
    }();
    return instance;
}

}  // namespace

// Each input is checked twice: by decode_message on its own, and then through a full dispatch from
// the main window on the app origin.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    auto message = bridge::decode_message(text);
    if (message) {
        // What decodes is well formed by the naming rules and has object arguments.
        if (!message->args.is_object()) __builtin_trap();
        // Joining service and command again with a colon must give a name the splitter accepts.
        if (!bridge::split_command_name(message->service + ":" + message->command)) __builtin_trap();
    } else if (message.error().empty()) {
        __builtin_trap();
    }

    static const bridge::Dispatcher dispatcher(registry(), "tomewright://app", bridge::is_command_granted);
    int answers = 0;
    // Every failed answer must carry a non-empty error, and each dispatch must answer exactly once
    // before dispatch returns.
    dispatcher.dispatch({"main", "tomewright://app/"}, text, [&](services::CommandResult result) {
        ++answers;
        if (!result && result.error().empty()) __builtin_trap();
    });
    if (answers != 1) __builtin_trap();
    return 0;
}
