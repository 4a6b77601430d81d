/*
 * Tests decode_message on the bridge's wire format: a JSON object with a "command" of the form
 * service:command and an optional "args" object. The valid cases show that the last colon splits
 * service from command, and that missing or null args become an empty object. The parameterised
 * cases each pair a bad text with a fragment its error must contain.
 */
#include "bridge/message.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tomewright::bridge {
namespace {

TEST(BridgeMessage, DecodesCommandAndArguments) {
    auto message = decode_message(R"({"command":"store:set","args":{"path":"settings.json","key":"K","value":null}})");
    ASSERT_TRUE(message.has_value()) << message.error();
    EXPECT_EQ(message->service, "store");
    EXPECT_EQ(message->command, "set");
    EXPECT_EQ(message->args.at("key"), "K");
    EXPECT_TRUE(message->args.at("value").is_null());

    // The split is at the last colon, so "core:window:close" gives service "core:window"; three
    // parts pass, four do not.
    auto namespaced = decode_message(R"({"command":"core:window:close"})");
    ASSERT_TRUE(namespaced.has_value()) << namespaced.error();
    EXPECT_EQ(namespaced->service, "core:window");
    EXPECT_EQ(namespaced->command, "close");
    EXPECT_TRUE(namespaced->args.is_object() && namespaced->args.empty());

    auto null_args = decode_message(R"({"args":null,"command":"os:platform"})");
    ASSERT_TRUE(null_args.has_value());
    EXPECT_TRUE(null_args->args.is_object());
}

// One refused input; reason is matched as a substring of the error, not as the whole error.
struct Malformed {
    std::string text;
    std::string reason;  // a fragment of the message the page gets
};

class RefusesMessage : public ::testing::TestWithParam<Malformed> {};

TEST_P(RefusesMessage, WithAClearReason) {
    auto message = decode_message(GetParam().text);
    ASSERT_FALSE(message.has_value()) << GetParam().text;
    EXPECT_NE(message.error().find(GetParam().reason), std::string::npos) << message.error();
}

// Each entry covers one rule: invalid JSON including a byte that is not UTF-8, a non-object top
// level, a missing or non-string command, a bad command shape or upper case, a wrong args type, an
// extra member, command length, depth and total size. The 100000-bracket case must be refused for
// depth, not as a parse error.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusesMessage,
    ::testing::Values(
        Malformed{"", "not valid JSON"}, Malformed{"{", "not valid JSON"},
        Malformed{R"({"command":"os:platform",})", "not valid JSON"},
        Malformed{"{\"command\":\"os:\xff\"}", "not valid JSON"},  // not UTF-8
        Malformed{R"(["os:platform"])", "must be a JSON object"}, Malformed{"42", "must be a JSON object"},
        Malformed{R"({})", "string \"command\""}, Malformed{R"({"command":7})", "string \"command\""},
        Malformed{R"({"command":null})", "string \"command\""},
        Malformed{R"({"command":"platform"})", "<service>:<command>"},
        Malformed{R"({"command":"os:"})", "<service>:<command>"},
        Malformed{R"({"command":":platform"})", "<service>:<command>"},
        Malformed{R"({"command":"OS:Platform"})", "lower case"},
        Malformed{R"({"command":"a:b:c:d"})", "<service>:<command>"},
        Malformed{R"({"command":"os:plat form"})", "<service>:<command>"},
        Malformed{R"({"command":"os:platform\u0000"})", "<service>:<command>"},
        Malformed{R"({"command":"os:platform","args":[]})", "\"args\" must be an object"},
        Malformed{R"({"command":"os:platform","args":"x"})", "\"args\" must be an object"},
        Malformed{R"({"command":"os:platform","extra":1})", "unexpected member \"extra\""},
        Malformed{R"({"command":")" + std::string(200, 'a') + R"(:b"})", "1 to 128 characters"},
        Malformed{std::string(40, '[') + std::string(40, ']'), "nested too deeply"},
        Malformed{R"({"command":"os:platform","args":{"a":)" + std::string(100000, '[') + "}}", "nested too deeply"},
        Malformed{R"({"command":"store:set","args":{"value":")" + std::string(k_max_message_bytes, 'x') + "\"}}",
                  "larger than 1 MiB"}));

// The 1000 '[' characters sit inside a JSON string along with an escaped quote and one more
// bracket, so the depth limit must count only brackets outside strings.
TEST(BridgeMessage, BracketsInsideStringsDoNotCountAsNesting) {
    const std::string value(1000, '[');
    auto message = decode_message(R"({"command":"store:set","args":{"value":")" + value + R"(\"["}})");
    ASSERT_TRUE(message.has_value()) << message.error();
    EXPECT_EQ(message->args.at("value"), value + "\"[");
}

}  // namespace
}  // namespace tomewright::bridge
