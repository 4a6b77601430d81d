// The smaller services: OS information, link opener, system bars, the
// credentials service over a fake store, and the order of registration.
#include <gtest/gtest.h>

#include <optional>

#include "app/shell_services.hpp"
#include "services/credentials_service.hpp"
#include "services/link_opener.hpp"
#include "services/os_info.hpp"
#include "services/system_bars.hpp"

namespace tomewright::services {
namespace {

using nlohmann::json;

// Runs one command and captures its answer, which works only for services that answer before call
// returns. A service that does not answer is recorded as a failure and yields a "no answer" error
// result.
CommandResult call(Service& service, std::string_view command, json args = json::object()) {
    std::optional<CommandResult> answer;
    service.call(command, args, [&](CommandResult result) { answer.emplace(std::move(result)); });
    EXPECT_TRUE(answer.has_value()) << command;
    return answer ? std::move(*answer) : CommandResult(fail(std::string("no answer")));
}

// Every query answers with no arguments. Platform, type, family and exe_extension are fixed for
// Linux, arch and version are non-empty, and locale may be null. Any argument or an unknown query
// is refused.
TEST(OsInfo, AnswersEveryQueryAndTheLinuxPlatformName) {
    OsInfo os;
    EXPECT_EQ(call(os, "platform").value(), "linux");
    EXPECT_EQ(call(os, "os_type").value(), "linux");
    EXPECT_EQ(call(os, "family").value(), "unix");
    EXPECT_EQ(call(os, "exe_extension").value(), "");
    EXPECT_FALSE(call(os, "arch").value().get<std::string>().empty());
    EXPECT_FALSE(call(os, "version").value().get<std::string>().empty());
    const auto locale = call(os, "locale");
    EXPECT_TRUE(locale.value().is_null() || locale.value().is_string());
    EXPECT_FALSE(call(os, "platform", {{"x", 1}}).has_value());
    EXPECT_FALSE(call(os, "hostname").has_value());
}

// language_REGION becomes language-REGION, with the codeset or modifier dropped. A bare language
// passes through. "C", "POSIX" and anything with stray characters give no tag.
TEST(OsInfo, LocaleTagsFromPosixLocales) {
    EXPECT_EQ(locale_tag_from("ru_RU.UTF-8"), "ru-RU");
    EXPECT_EQ(locale_tag_from("es_AR@euro"), "es-AR");
    EXPECT_EQ(locale_tag_from("en"), "en");
    EXPECT_EQ(locale_tag_from("C.UTF-8"), std::nullopt);
    EXPECT_EQ(locale_tag_from("POSIX"), std::nullopt);
    EXPECT_EQ(locale_tag_from("en_US;rm -rf"), std::nullopt);
}

// Records each address and path it receives. Opening always succeeds, while revealing always fails
// with a fixed message, so the test can see that failure passed through unchanged.
class RecordingOpener final : public SystemOpener {
public:
    Result<bool, std::string> open_address(const std::string& address) override {
        opened.push_back(address);
        return true;
    }
    Result<bool, std::string> reveal_item(const std::string& path) override {
        revealed.push_back(path);
        return fail(std::string("no file manager"));
    }
    std::vector<std::string> opened, revealed;
};

TEST(LinkOpener, OpensOnlyMailtoTelHttpAndHttps) {
    auto system = std::make_unique<RecordingOpener>();
    auto& recorded = *system;
    // The second argument matches intercepts_link_clicks in these tests: false gives false here,
    // and the registered opener answers true.
    LinkOpener opener(std::move(system), true);
    const std::vector<std::string> accepted{"https://example.org/a?b=c#d", "HTTP://example.org", "mailto:ann@example.org",
                                            "tel:+34600000000"};
    for (const auto& url : accepted) {
        EXPECT_TRUE(call(opener, "open_url", {{"url", url}}).has_value()) << url;
    }
    // Accepted addresses reach the system verbatim, in order; the upper-case "HTTP" scheme is not
    // rewritten.
    EXPECT_EQ(recorded.opened, accepted);

    // Each refusal is matched by a fragment of its reason. Other schemes, a missing host, an empty
    // mailto, spaces or control characters, an empty or over-8192-character address, a non-string
    // or missing "url" and any extra argument are all refused.
    const std::vector<std::pair<json, std::string>> refused{
        {{{"url", "file:///etc/passwd"}}, "only mailto, tel, http and https"},
        {{{"url", "javascript:alert(1)"}}, "only mailto"},
        {{{"url", "tomewright://app/"}}, "only mailto"},
        {{{"url", "--help"}}, "only mailto"},
        {{{"url", "https:example.org"}}, "no host"},
        {{{"url", "https:///path"}}, "no host"},
        {{{"url", "mailto:"}}, "empty after its scheme"},
        {{{"url", "https://example.org/a b"}}, "spaces or control characters"},
        {{{"url", "https://example.org/\n--x"}}, "spaces or control characters"},
        {{{"url", ""}}, "1 to 8192"},
        {{{"url", "https://e.org/" + std::string(9000, 'a')}}, "longer than"},
        {{{"url", 5}}, "\"url\" must be a string"},
        {json::object(), "\"url\" must be a string"},
        {{{"url", "https://example.org"}, {"with", "/bin/sh"}}, "unexpected argument \"with\""},
    };
    for (const auto& [args, reason] : refused) {
        auto result = call(opener, "open_url", args);
        ASSERT_FALSE(result.has_value()) << args.dump();
        EXPECT_NE(result.error().find(reason), std::string::npos) << args.dump() << " -> " << result.error();
    }
    // None of the refused addresses reached the system opener.
    EXPECT_EQ(recorded.opened.size(), accepted.size());
}

TEST(LinkOpener, RevealsOnlyExistingAbsolutePathsAndReportsTheSystemsFailure) {
    auto system = std::make_unique<RecordingOpener>();
    auto& recorded = *system;
    LinkOpener opener(std::move(system), false);
    EXPECT_FALSE(opener.intercepts_link_clicks());
    // A relative path and a path to nothing are refused before the system is asked. Only "/tmp" is
    // passed on, and its failure comes back as the system's own message.
    EXPECT_NE(call(opener, "reveal_item_in_dir", {{"path", "tmp"}}).error().find("absolute"), std::string::npos);
    EXPECT_NE(call(opener, "reveal_item_in_dir", {{"path", "/no/such/thing"}}).error().find("nothing that exists"),
              std::string::npos);
    EXPECT_TRUE(recorded.revealed.empty());
    EXPECT_EQ(call(opener, "reveal_item_in_dir", {{"path", "/tmp"}}).error(), "no file manager");
    EXPECT_EQ(recorded.revealed, std::vector<std::string>{"/tmp"});
    // open_path is not a command this service answers.
    EXPECT_FALSE(call(opener, "open_path", {{"path", "/tmp"}}).has_value());
}

// Arguments are checked first: a valid call gets the desktop refusal, while a bad color or an
// extra argument gets its own reason instead.
TEST(SystemBars, RefuseOnDesktopAfterCheckingTheCall) {
    SystemBars bars;
    for (const auto& [command, args] : std::vector<std::pair<std::string, json>>{
             {"bar_color", {{"color", "light"}}}, {"bar_color", {{"color", "dark"}}}, {"insets", json::object()},
             {"colors", json::object()}}) {
        EXPECT_NE(call(bars, command, args).error().find("no system bars on linux"), std::string::npos) << command;
    }
    EXPECT_NE(call(bars, "bar_color", {{"color", "purple"}}).error().find("\"light\" or \"dark\""), std::string::npos);
    EXPECT_NE(call(bars, "insets", {{"x", 1}}).error().find("unexpected"), std::string::npos);
}

// A store that answers later, as the real one does, or fails.
class FakeCredentialStore final : public CredentialStore {
public:
    // Each callback is kept for the test to fire later. set and clear share pending_done, so a
    // second call replaces the first one's callback.
    void get(Found found) override { pending_found = std::move(found); }
    void set(const Credentials& credentials, Done done) override {
        stored = credentials;
        pending_done = std::move(done);
    }
    void clear(Done done) override { pending_done = std::move(done); }
    Found pending_found;
    Done pending_done;
    std::optional<Credentials> stored;
};

// set answers only when the store finishes, and then with null. A found get answers with the
// username and password. A failing get answers null rather than an error. A failing clear is an
// error mentioning "unavailable".
TEST(CredentialsService, AnswersWhenTheStoreDoesAndYieldsNothingWhenItFails) {
    auto store = std::make_unique<FakeCredentialStore>();
    auto& fake = *store;
    CredentialsService service(std::move(store));
    std::vector<CommandResult> answers;
    const auto collect = [&](CommandResult result) { answers.push_back(std::move(result)); };

    service.call("set", {{"username", "ann"}, {"password", "s3cret"}}, collect);
    EXPECT_TRUE(answers.empty()) << "answered before the store finished";
    ASSERT_TRUE(fake.stored.has_value());
    EXPECT_EQ(fake.stored->password, "s3cret");
    fake.pending_done(std::nullopt);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].value(), json(nullptr));

    service.call("get", json::object(), collect);
    fake.pending_found(Credentials{"ann", "s3cret"}, std::nullopt);
    EXPECT_EQ(answers[1].value(), (json{{"username", "ann"}, {"password", "s3cret"}}));

    service.call("get", json::object(), collect);
    fake.pending_found(std::nullopt, std::string("no keyring"));
    EXPECT_EQ(answers[2].value(), json(nullptr));

    service.call("clear", json::object(), collect);
    fake.pending_done(std::string("no keyring"));
    EXPECT_NE(answers[3].error().find("unavailable"), std::string::npos);

    // Missing password, non-string username, a 5000-character password and an extra argument are
    // all answered at once with an error. The answer comes before any store callback could run.
    for (const auto& args : {json{{"username", "ann"}}, json{{"username", 1}, {"password", "x"}},
                             json{{"username", "ann"}, {"password", std::string(5000, 'p')}},
                             json{{"username", "a"}, {"password", "b"}, {"remember", true}}}) {
        answers.clear();
        service.call("set", args, collect);
        ASSERT_EQ(answers.size(), 1u) << args.dump();
        EXPECT_FALSE(answers[0].has_value()) << args.dump();
    }
}

TEST(ShellServices, RegistersEveryServiceOnceBeforeAnyWindow) {
    ServiceRegistry registry;
    app::register_shell_services(registry, {std::make_unique<RecordingOpener>(), std::make_unique<FakeCredentialStore>()});
    // The registry keeps registration order, and each name appears once.
    EXPECT_EQ(registry.names(), (std::vector<std::string_view>{"core:app", "core:window", "os", "opener", "store",
                                                                "bars", "credentials"}));
    // The opener is looked up by name and cast to reach intercepts_link_clicks, which the shell's
    // registration turns on.
    auto* opener = dynamic_cast<LinkOpener*>(registry.find("opener"));
    ASSERT_NE(opener, nullptr);
    EXPECT_TRUE(opener->intercepts_link_clicks());
    EXPECT_EQ(call(*registry.find("core:app"), "version").value(), "0.4.36");
    EXPECT_EQ(call(*registry.find("core:window"), "title").value(), "Tomewright");
}

}  // namespace
}  // namespace tomewright::services
