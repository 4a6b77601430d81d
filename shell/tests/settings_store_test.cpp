/*
 * Checks SettingsStore, a JSON key-value store kept in one file in a per-user directory and driven
 * by commands. Each command names the store file by "path", and reads need a prior load. load
 * creates missing directories and an empty file, and moves a corrupt file aside. save writes the
 * values so they survive a restart, with a private folder and file. save_settings_file and
 * load_settings_file are also tested directly, including a writer killed at random points
 * mid-save.
 */
#include "services/settings_store.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "fixture_files.hpp"
#include "services/settings_file.hpp"
#include "temp_directory.hpp"

namespace tomewright::services {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Runs a command synchronously, as the store always answers at once.
CommandResult run(SettingsStore& store, std::string_view command, json args = json::object()) {
    // Every call names the default store file unless the args bring their own, which lets the
    // bad-path cases override it.
    if (!args.contains("path")) args["path"] = "settings.json";
    std::optional<CommandResult> answer;
    store.call(command, args, [&](CommandResult result) { answer.emplace(std::move(result)); });
    EXPECT_TRUE(answer.has_value()) << command;
    return answer ? std::move(*answer) : CommandResult(fail(std::string("no answer")));
}

// Returns the answer's value, or null json after recording a failure, so a test can go on
// comparing.
json value_of(SettingsStore& store, std::string_view command, json args = json::object()) {
    auto result = run(store, command, std::move(args));
    EXPECT_TRUE(result.has_value()) << command << ": " << (result ? "" : result.error());
    return result ? result.value() : json();
}

class SettingsStoreTest : public ::testing::Test {
protected:
    // The store directory sits two levels below a fresh temporary folder, so the first load must
    // create it.
    fs::path directory() const { return temp.path() / "data" / "app.tomewright.desktop"; }
    fs::path file() const { return directory() / "settings.json"; }
    testing::TempDirectory temp;
};

// Setting a key to null removes it rather than storing null. After the restart only ColorSchema
// remains on disk.
TEST_F(SettingsStoreTest, ValuesSurviveARestartAndNullRemovesAKey) {
    {
        SettingsStore store(directory());
        EXPECT_EQ(value_of(store, "load"), json(nullptr));
        EXPECT_EQ(json::parse(testing::read_file(file())), json::object()) << "load creates the file";
        EXPECT_EQ(value_of(store, "get", {{"key", "NeverWritten"}}), json(nullptr));
        value_of(store, "set", {{"key", "TomewrightAccessToken"}, {"value", "t0ken"}});
        value_of(store, "set", {{"key", "ColorSchema"}, {"value", "dark"}});
        value_of(store, "save");
    }
    // The directory is private: the file holds the user's token.
    struct stat info {};
    ASSERT_EQ(::stat(directory().c_str(), &info), 0);
    // The store folder must be 0700 and the file 0600.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(file().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    {
        SettingsStore store(directory());
        value_of(store, "load");
        EXPECT_EQ(value_of(store, "get", {{"key", "TomewrightAccessToken"}}), "t0ken");
        value_of(store, "set", {{"key", "TomewrightAccessToken"}, {"value", nullptr}});
        EXPECT_EQ(value_of(store, "has", {{"key", "TomewrightAccessToken"}}), false);
        value_of(store, "save");
    }
    SettingsStore store(directory());
    value_of(store, "load");
    EXPECT_EQ(value_of(store, "keys"), json::array({"ColorSchema"}));
    EXPECT_EQ(json::parse(testing::read_file(file())), (json{{"ColorSchema", "dark"}}));
}

// get_store is null until a load and is then the file name. keys, values and entries come back in
// key order ("a" before "b" though "b" was set first). delete answers whether the key was there.
TEST_F(SettingsStoreTest, AnswersTheWholeCommandSet) {
    SettingsStore store(directory());
    EXPECT_EQ(value_of(store, "get_store"), json(nullptr));
    value_of(store, "load");
    EXPECT_EQ(value_of(store, "get_store"), "settings.json");
    value_of(store, "set", {{"key", "b"}, {"value", "2"}});
    value_of(store, "set", {{"key", "a"}, {"value", json{{"nested", true}}}});
    EXPECT_EQ(value_of(store, "length"), 2);
    EXPECT_EQ(value_of(store, "keys"), json::array({"a", "b"}));
    EXPECT_EQ(value_of(store, "values"), json::array({json{{"nested", true}}, "2"}));
    EXPECT_EQ(value_of(store, "entries"), json::parse(R"([["a",{"nested":true}],["b","2"]])"));
    EXPECT_EQ(value_of(store, "delete", {{"key", "b"}}), true);
    EXPECT_EQ(value_of(store, "delete", {{"key", "b"}}), false);
    // load on an open store keeps what is not saved yet; reload goes back to disk.
    value_of(store, "load");
    EXPECT_EQ(value_of(store, "length"), 1);
    value_of(store, "reload");
    // Nothing was saved, so reload finds an empty file and drops the one unsaved key that load
    // kept.
    EXPECT_EQ(value_of(store, "length"), 0);
    value_of(store, "set", {{"key", "a"}, {"value", "1"}});
    value_of(store, "clear");
    EXPECT_EQ(value_of(store, "length"), 0);
    value_of(store, "set", {{"key", "a"}, {"value", "1"}});
    value_of(store, "reset");
    EXPECT_EQ(value_of(store, "entries"), json::array());
}

TEST_F(SettingsStoreTest, RefusesBadCallsWithAReason) {
    SettingsStore store(directory());
    // Reads before load are refused with "not loaded".
    EXPECT_NE(run(store, "get", {{"key", "a"}}).error().find("not loaded"), std::string::npos);
    value_of(store, "load");
    // The path must be a plain, non-hidden, non-empty file name with no separator or NUL and
    // within a length limit. Keys must be strings within a limit, and unknown arguments are
    // refused.
    const std::vector<std::pair<json, std::string>> cases{
        {{{"path", 7}}, "\"path\" must be a string"},
        {{{"path", "../settings.json"}}, "not a store file name"},
        {{{"path", "/etc/passwd"}}, "not a store file name"},
        {{{"path", ".hidden"}}, "not a store file name"},
        {{{"path", ""}}, "not a store file name"},
        {{{"path", std::string("a\0b", 3)}}, "not a store file name"},
        {{{"path", std::string(300, 'a')}}, "longer than"},
        {{{"key", 1}}, "\"key\" must be a string"},
        {{{"key", std::string(2000, 'k')}}, "longer than"},
        {{{"key", "a"}, {"extra", 1}}, "unexpected argument \"extra\""},
    };
    for (const auto& [args, reason] : cases) {
        auto result = run(store, "get", args);
        ASSERT_FALSE(result.has_value()) << args.dump();
        EXPECT_NE(result.error().find(reason), std::string::npos) << args.dump() << " -> " << result.error();
    }
    EXPECT_NE(run(store, "set", {{"key", "a"}}).error().find("\"value\" is missing"), std::string::npos);
    EXPECT_NE(run(store, "compact").error().find("unknown command"), std::string::npos);
    // None of the refused paths wrote a file beside the store directory.
    EXPECT_FALSE(fs::exists(temp.path() / "data" / "settings.json"));
}

TEST_F(SettingsStoreTest, ACorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Truncated JSON, a top-level array, a top-level string, an empty file and bytes that are not
    // valid UTF-8 all count as corrupt.
    for (const std::string content : {"{\"ColorSchema\": \"dar", "[1,2,3]", "\"text\"", "", "\xff\xfe{}"}) {
        fs::remove_all(directory());
        fs::create_directories(directory());
        { std::ofstream(file(), std::ios::binary) << content; }

        SettingsStore store(directory());
        ASSERT_TRUE(run(store, "load").has_value());
        EXPECT_EQ(value_of(store, "length"), 0);
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(directory())) {
            if (entry.path().filename().string().starts_with("settings.json.corrupt-")) aside.push_back(entry.path());
        }
        // Exactly one copy is set aside under a "settings.json.corrupt-" name with the original
        // bytes, and the file is replaced by an empty object.
        ASSERT_EQ(aside.size(), 1u) << content;
        EXPECT_EQ(testing::read_file(aside[0]), content);
        EXPECT_EQ(json::parse(testing::read_file(file())), json::object());

        // After recovery the store saves normally over the fresh file.
        value_of(store, "set", {{"key", "a"}, {"value", "1"}});
        value_of(store, "save");
        EXPECT_EQ(json::parse(testing::read_file(file())), (json{{"a", "1"}}));
    }
}

TEST_F(SettingsStoreTest, AStoreThatCannotBeReadIsAnErrorAndIsLeftAlone) {
    fs::create_directories(file());  // a folder where the file should be
    SettingsStore store(directory());
    // A folder at the file's path makes load fail, and the folder is neither moved nor replaced.
    EXPECT_FALSE(run(store, "load").has_value());
    EXPECT_TRUE(fs::is_directory(file()));

    // An empty directory path is reported as having no per-user data directory.
    SettingsStore nowhere{fs::path()};
    EXPECT_NE(run(nowhere, "load").error().find("no per-user data directory"), std::string::npos);
}

// The same table drives the client's fake bridge, so the fake answers as this
// store does. A save is made to fail by putting a folder where the file goes.
TEST_F(SettingsStoreTest, AnswersTheCasesTheClientsFakeIsCheckedAgainst) {
    // Each case seeds the file with save_settings_file, runs its steps and compares the file
    // afterwards with "fileAfter".
    const json table = json::parse(testing::read_file(TOMEWRIGHT_STORE_CASES));
    for (const auto& each : table.at("cases")) {
        const std::string name = each.at("name");
        fs::remove_all(directory());
        fs::create_directories(directory());
        ASSERT_TRUE(save_settings_file(file(), each.at("file")).has_value()) << name;
        SettingsStore store(directory());
        for (const auto& step : each.at("steps")) {
            const std::string command = step.at("command");
            const json args = step.value("args", json::object());
            // For a step marked to fail, the real file is parked as kept.json and a non-empty
            // folder takes its place. The step must then fail, and afterwards the file is restored
            // so later steps see it unchanged.
            if (step.value("fails", false)) {
                const fs::path kept = directory() / "kept.json";
                fs::rename(file(), kept);
                fs::create_directories(file() / "blocker");
                EXPECT_FALSE(run(store, command, args).has_value()) << name << ": " << command;
                fs::remove_all(file());
                fs::rename(kept, file());
                continue;
            }
            // A step without "result" must answer null.
            EXPECT_EQ(value_of(store, command, args), step.value("result", json(nullptr))) << name << ": " << step.dump();
        }
        EXPECT_EQ(json::parse(testing::read_file(file())), each.at("fileAfter")) << name;
    }
}

// Kills a process that saves in a loop at random moments: whatever instant
// the kill lands on, the file is valid JSON holding one complete value.
TEST_F(SettingsStoreTest, AWriterKilledMidWriteNeverLeavesABrokenFile) {
    fs::create_directories(directory());
    // 64 KiB of padding makes each save long enough to be caught midway.
    const std::string big(64 * 1024, 'x');  // a write takes long enough to be interrupted
    ASSERT_TRUE(save_settings_file(file(), json{{"generation", 0}, {"padding", big}}).has_value());
    // A fixed seed makes the kill delays the same on every run.
    std::mt19937 random(20240611);
    int last_seen = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves ever higher generations, starting after the last one seen. It exits
            // with 3 only if a save fails, so any ending other than the kill means the writer
            // broke on its own.
            for (int generation = last_seen + 1;; ++generation) {
                if (!save_settings_file(file(), json{{"generation", generation}, {"padding", big}})) ::_exit(3);
            }
        }
        // Kills the child after a random 200 to 5000 microseconds.
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(200, 5000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own";

        auto loaded = load_settings_file(file());
        ASSERT_TRUE(loaded.has_value()) << loaded.error();
        // Nothing may have been moved aside as corrupt: the file is whole whatever moment the kill
        // hit.
        ASSERT_TRUE(loaded->moved_aside.empty()) << "round " << round << ": the file was broken";
        const int generation = loaded->values.at("generation").get<int>();
        // The generation never goes backwards, and the padding is always complete.
        EXPECT_GE(generation, last_seen);
        EXPECT_EQ(loaded->values.at("padding"), big);
        last_seen = generation;
    }
    // At least one child must have finished a save, or the test proved nothing.
    EXPECT_GT(last_seen, 0) << "no write ever completed";
}

}  // namespace
}  // namespace tomewright::services
