/*
 * Checks the command permission model. Manifests list each service's commands and default set, and
 * capabilities grant a window a list of permissions. is_granted, is_command_granted,
 * granted_commands and count_granted read that model. The first two tests pin the shell's real
 * table for the main window. The rest build small tables of their own to show nested sets, deny
 * beating allow, names outside any manifest and a cycle of sets.
 */
#include "bridge/permissions.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "bridge/command_table.hpp"

namespace tomewright::bridge {
namespace {

// Flattens the real grants for one window into "service:command" strings so the whole grant can be
// compared as one set.
std::set<std::string> granted_to(std::string_view window) {
    std::set<std::string> names;
    for (const auto& granted : granted_commands()) {
        if (granted.window == window) names.insert(std::string(granted.service) + ":" + std::string(granted.command));
    }
    return names;
}

TEST(CommandTable, GrantsTheMainWindowExactlyTheDefaultSets) {
    const std::set<std::string> expected{
        "bars:bar_color",    "bars:colors",        "bars:insets",       "core:app:identifier", "core:app:name",
        "core:app:version",  "core:window:label",  "core:window:title", "credentials:clear",   "credentials:get",
        "credentials:set",   "opener:open_url",    "opener:reveal_item_in_dir",                "os:arch",
        "os:exe_extension",  "os:family",          "os:locale",         "os:os_type",          "os:platform",
        "os:version",        "store:clear",        "store:delete",      "store:entries",       "store:get",
        "store:get_store",   "store:has",          "store:keys",        "store:length",        "store:load",
        "store:reload",      "store:reset",        "store:save",        "store:set",           "store:values"};
    // Any extra or missing grant fails here. A window label with no capability gets nothing at
    // all.
    EXPECT_EQ(granted_to("main"), expected);
    EXPECT_TRUE(granted_to("other").empty());
    // Commands left out of the default sets stay ungranted even for the main window, and a known
    // command is not granted to an unknown window.
    EXPECT_FALSE(is_command_granted("main", "core:window", "close"));
    EXPECT_FALSE(is_command_granted("main", "opener", "open_path"));
    EXPECT_FALSE(is_command_granted("settings", "store", "get"));
    EXPECT_TRUE(is_command_granted("main", "store", "get"));
}

TEST(CommandTable, CoreDefaultNamesTheNineCoreSets) {
    const auto manifests = shell_manifests();
    // The core manifest is found by its service name; its default set must name exactly the nine
    // core:*:default sets.
    const auto core = std::find_if(manifests.begin(), manifests.end(), [](const Manifest& m) { return m.service == "core"; });
    ASSERT_NE(core, manifests.end());
    const std::set<std::string_view> sets(core->default_set.begin(), core->default_set.end());
    EXPECT_EQ(sets, (std::set<std::string_view>{"core:app:default", "core:event:default", "core:image:default",
                                                "core:menu:default", "core:path:default", "core:resources:default",
                                                "core:tray:default", "core:webview:default", "core:window:default"}));
    // Every service publishes an allow- and a deny- permission per command by
    // construction; a default set may only name commands its service has.
    for (const auto& manifest : manifests) {
        // Entries ending in ":default" pull in another set and are skipped; the rest are allow- or
        // deny- entries.
        for (const auto entry : manifest.default_set) {
            if (entry.ends_with(":default")) continue;
            // The command is what follows the first '-'. An entry with no '-' makes find return
            // npos, so npos + 1 wraps to 0 and the whole entry is looked up as a command.
            const auto command = entry.substr(entry.find('-') + 1);
            EXPECT_NE(std::find(manifest.commands.begin(), manifest.commands.end(), command), manifest.commands.end())
                << manifest.service << " " << entry;
        }
    }
}

// A small world of its own, to show how sets nest and that deny wins.
constexpr std::array<std::string_view, 3> k_commands{"read", "write", "erase"};
// The "files" service allows all three of its commands by default. "bundle" has no commands and
// its default pulls in files:default.
constexpr std::array<std::string_view, 3> k_default{"allow-read", "allow-write", "allow-erase"};
constexpr std::array<std::string_view, 2> k_outer_default{"files:default", "deny-nothing"};
// A Manifest here is built from a service name, its commands and its default set.
constexpr std::array<Manifest, 2> k_manifests{{{"files", k_commands, k_default}, {"bundle", {}, k_outer_default}}};

// Window "a" reaches allow-read, allow-write and allow-erase through bundle:default, and then a
// later deny-erase removes erase. Window "b" denies erase before allowing it and still loses it.
// It names no read or write, so it gets nothing. That leaves count_granted at 2 (a's read and
// write), which is checked at compile time.
TEST(Permissions, DenyBeatsAllowWhateverTheOrder) {
    static constexpr std::array<std::string_view, 2> deny_after{"bundle:default", "files:deny-erase"};
    static constexpr std::array<std::string_view, 2> deny_before{"files:deny-erase", "files:allow-erase"};
    static constexpr std::array<Capability, 2> capabilities{{{"a", deny_after}, {"b", deny_before}}};
    for (const auto window : {"a", "b"}) {
        EXPECT_FALSE(is_granted(k_manifests, capabilities, window, "files", "erase")) << window;
    }
    EXPECT_TRUE(is_granted(k_manifests, capabilities, "a", "files", "read"));
    EXPECT_TRUE(is_granted(k_manifests, capabilities, "a", "files", "write"));
    EXPECT_FALSE(is_granted(k_manifests, capabilities, "b", "files", "read"));
    static_assert(count_granted(k_manifests, capabilities) == 2);
}

TEST(Permissions, NothingOutsideTheManifestsIsGranted) {
    // allow-format names a command "files" does not have, and "disk" has no manifest, so only
    // files:read may come of this list.
    static constexpr std::array<std::string_view, 3> permissions{"files:allow-format", "disk:allow-read", "files:allow-read"};
    static constexpr std::array<Capability, 1> capabilities{{{"main", permissions}}};
    EXPECT_FALSE(is_granted(k_manifests, capabilities, "main", "files", "format"));
    EXPECT_FALSE(is_granted(k_manifests, capabilities, "main", "disk", "read"));
    EXPECT_TRUE(is_granted(k_manifests, capabilities, "main", "files", "read"));
    EXPECT_FALSE(is_granted(k_manifests, capabilities, "main", "files", "write"));
}

// ping:default leads to pong:default, which leads back to ping:default. Resolution must still
// finish and keep the files:allow-read met on the way. "files" has an empty default here, so
// nothing else is granted.
TEST(Permissions, ACycleOfSetsEndsInsteadOfLooping) {
    static constexpr std::array<std::string_view, 1> ping_default{"pong:default"};
    static constexpr std::array<std::string_view, 2> pong_default{"ping:default", "files:allow-read"};
    static constexpr std::array<Manifest, 3> manifests{
        {{"files", k_commands, {}}, {"ping", {}, ping_default}, {"pong", {}, pong_default}}};
    static constexpr std::array<std::string_view, 1> permissions{"ping:default"};
    static constexpr std::array<Capability, 1> capabilities{{{"main", permissions}}};
    EXPECT_TRUE(is_granted(manifests, capabilities, "main", "files", "read"));
    EXPECT_FALSE(is_granted(manifests, capabilities, "main", "files", "write"));
}

}  // namespace
}  // namespace tomewright::bridge
