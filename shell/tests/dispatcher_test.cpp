/*
 * Tests the Dispatcher, which takes a raw page message together with the window label and page
 * address it came from. It checks the page's origin, the window's grant and the message's shape,
 * and only then calls the named service, answering through a Reply callback. FakeService is
 * registered under "os", records each command it receives and answers as its Behaviour says, so a
 * test can see whether a refused message ever reached it. Answers collects every result sent back,
 * so a test can check that one dispatch gives exactly one answer. origin_of is also tested on its
 * own.
 */
#include "bridge/dispatcher.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bridge/command_table.hpp"

namespace tomewright::bridge {
namespace {

// Records what it was asked and answers as told.
class FakeService final : public services::Service {
public:
    // echo answers with the command and its arguments; throw_error throws without answering;
    // answer_twice answers twice and then throws; never returns without answering at all.
    enum class Behaviour { echo, throw_error, answer_twice, never };
    explicit FakeService(Behaviour behaviour = Behaviour::echo) : m_behaviour(behaviour) {}
    std::string_view name() const override { return "os"; }
    // The command arrives without its service prefix: os:platform reaches this method as platform.
    void call(std::string_view command, const nlohmann::json& args, services::Reply reply) override {
        calls.push_back(std::string(command));
        switch (m_behaviour) {
            case Behaviour::echo: reply(nlohmann::json{{"command", command}, {"args", args}}); break;
            case Behaviour::throw_error: throw std::runtime_error("disk on fire");
            case Behaviour::answer_twice:
                reply(nlohmann::json("first"));
                reply(nlohmann::json("second"));
                throw std::runtime_error("and then fails");
            case Behaviour::never: break;
        }
    }
    // Holds the command names in the order they arrived; an empty list after a refusal shows the
    // dispatcher stopped before reaching the service.
    std::vector<std::string> calls;

private:
    Behaviour m_behaviour;
};

struct Answers {
    std::vector<services::CommandResult> results;
    // The callback captures this, so the Answers must outlive every dispatch that is given the
    // callback.
    services::Reply reply() {
        return [this](services::CommandResult result) { results.push_back(std::move(result)); };
    }
    // Also fails the test unless there is exactly one result. It returns an empty string when
    // there is not, or when that single result is a success, so that a find on it yields npos.
    std::string only_error() const {
        EXPECT_EQ(results.size(), 1u);
        return results.size() == 1 && !results[0] ? results[0].error() : std::string();
    }
};

class DispatcherTest : public ::testing::Test {
protected:
    // The registry takes ownership of the fake. The raw pointer is kept only to read calls
    // afterwards, and it remains valid while the registry holds the service.
    DispatcherTest() {
        auto fake = std::make_unique<FakeService>();
        service = fake.get();
        registry.add(std::move(fake));
    }
    void send(std::string_view page, std::string_view message, std::string_view window = "main") {
        dispatcher.dispatch({window, page}, message, answers.reply());
    }

    services::ServiceRegistry registry;
    FakeService* service = nullptr;
    // Members are built in declaration order, so the registry exists before the dispatcher binds
    // to it; the origin given here is the only one these tests accept.
    Dispatcher dispatcher{registry, "tomewright://app", is_command_granted};
    Answers answers;
};

TEST_F(DispatcherTest, PassesAGrantedCommandFromTheAppToItsService) {
    send("tomewright://app/characters/42?tab=2", R"({"command":"os:platform","args":{"x":1}})");
    ASSERT_EQ(answers.results.size(), 1u);
    ASSERT_TRUE(answers.results[0].has_value());
    EXPECT_EQ(answers.results[0].value(), (nlohmann::json{{"command", "platform"}, {"args", {{"x", 1}}}}));
}

TEST_F(DispatcherTest, RefusesEveryOtherOrigin) {
    // The lookalike pages cover another scheme, another host, a host with a suffix, user info
    // placed before another host, addresses with no authority, and the origin text buried inside a
    // file path.
    for (const char* page : {"http://127.0.0.1:8765/", "https://app/", "tomewright://evil/", "tomewright://app.evil/",
                             "tomewright://app@evil/", "about:blank", "", "tomewright:app", "data:text/html,x",
                             "file:///tmp/tomewright://app/"}) {
        answers.results.clear();
        send(page, R"({"command":"os:platform"})");
        EXPECT_NE(answers.only_error().find("only from its own pages"), std::string::npos) << page;
    }
    EXPECT_TRUE(service->calls.empty());
}

TEST_F(DispatcherTest, AcceptsTheOriginWhateverTheCaseOfSchemeAndHost) {
    send("TomeWright://APP/", R"({"command":"os:platform"})");
    ASSERT_EQ(answers.results.size(), 1u);
    EXPECT_TRUE(answers.results[0].has_value());
}

// The cases are: a command that is never granted; a granted command sent from the settings window,
// which lacks that grant; truncated JSON; and a granted command whose service is not registered.
// An empty calls list shows that none of them reached the fake.
TEST_F(DispatcherTest, RefusesUngrantedCommandsOtherWindowsAndMalformedMessages) {
    send("tomewright://app/", R"({"command":"core:window:close"})");
    EXPECT_NE(answers.only_error().find("core:window:close is not allowed"), std::string::npos);
    answers.results.clear();
    send("tomewright://app/", R"({"command":"os:platform"})", "settings");
    EXPECT_NE(answers.only_error().find("os:platform is not allowed"), std::string::npos);
    answers.results.clear();
    send("tomewright://app/", R"({"command":"os:platform")");
    EXPECT_NE(answers.only_error().find("malformed message"), std::string::npos);
    answers.results.clear();
    // Granted, but nobody registered it.
    send("tomewright://app/", R"({"command":"store:get"})");
    EXPECT_NE(answers.only_error().find("not available"), std::string::npos);
    EXPECT_TRUE(service->calls.empty());
}

// A thrown exception becomes an error of the form "os:platform failed: " followed by its message.
// Once the service has answered, its second answer and its later exception are both dropped, so
// the first answer stands.
TEST(Dispatcher, AnswersExactlyOnceWhateverTheServiceDoes) {
    for (auto behaviour : {FakeService::Behaviour::throw_error, FakeService::Behaviour::answer_twice}) {
        services::ServiceRegistry registry;
        registry.add(std::make_unique<FakeService>(behaviour));
        Dispatcher dispatcher(registry, "tomewright://app", is_command_granted);
        Answers answers;
        dispatcher.dispatch({"main", "tomewright://app/"}, R"({"command":"os:platform"})", answers.reply());
        ASSERT_EQ(answers.results.size(), 1u);
        if (behaviour == FakeService::Behaviour::throw_error) {
            EXPECT_EQ(answers.results[0].error(), "os:platform failed: disk on fire");
        } else {
            EXPECT_EQ(answers.results[0].value(), "first");
        }
    }
}

// origin_of lower-cases scheme and host, drops user info, path, query and fragment, and keeps the
// port. It returns an empty string when there is no authority, an empty host or an empty scheme.
TEST(Origin, IsSchemeAndAuthority) {
    EXPECT_EQ(origin_of("tomewright://app/"), "tomewright://app");
    EXPECT_EQ(origin_of("http://127.0.0.1:5173/x?y#z"), "http://127.0.0.1:5173");
    EXPECT_EQ(origin_of("HTTP://Example.ORG"), "http://example.org");
    EXPECT_EQ(origin_of("https://user:pw@host/"), "https://host");
    EXPECT_EQ(origin_of("mailto:a@b"), "");
    EXPECT_EQ(origin_of("https:///path"), "");
    EXPECT_EQ(origin_of("://host/"), "");
}

}  // namespace
}  // namespace tomewright::bridge
