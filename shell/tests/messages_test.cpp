/*
 * Tests the user-facing message helpers and launch option parsing: choosing a language from a
 * locale name, the translated text for each message id, the one-line diagnostic format, what fatal
 * prints before it aborts, and which command-line arguments are acted on.
 */
#include "app/messages.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/fatal.hpp"
#include "app/launch_options.hpp"

namespace tomewright::app {
namespace {

TEST(Messages, LanguageComesFromTheLocaleName) {
    // Only the language code before _, . or @ decides the language. "rus" falls to English because
    // the code must be exactly ru, and an empty locale, C and POSIX also fall back to English.
    const std::pair<const char*, Language> cases[] = {
        {"ru_RU.UTF-8", Language::russian}, {"ru", Language::russian},       {"es_AR@euro", Language::spanish},
        {"es_ES.UTF-8", Language::spanish}, {"en_US.UTF-8", Language::english}, {"C", Language::english},
        {"POSIX", Language::english},       {"", Language::english},        {"rus", Language::english},
    };
    for (const auto& [locale, expected] : cases) {
        EXPECT_EQ(language_from_locale(locale), expected) << locale;
    }
}

// Each translation must be non-empty and differ from the English text, so English left
// untranslated shows up here.
TEST(Messages, EveryMessageExistsInEachLanguage) {
    for (auto id : {MessageId::configuration_failed, MessageId::thread_failed, MessageId::running_failed,
                    MessageId::no_display, MessageId::web_view_failed}) {
        const auto en = message_text(id, Language::english);
        const auto ru = message_text(id, Language::russian);
        const auto es = message_text(id, Language::spanish);
        EXPECT_FALSE(en.empty() || ru.empty() || es.empty());
        EXPECT_NE(en, ru);
        EXPECT_NE(en, es);
    }
    EXPECT_EQ(message_text(MessageId::thread_failed, Language::english), "unable to create thread with 8MiB stack");
}

TEST(Messages, DiagnosticIsExactlyOneLine) {
    // Each line-break character in the detail becomes a space, so \r\n turns into the two spaces
    // in "second  third".
    const auto line = diagnostic_line("building failed", "first\nsecond\r\nthird");
    EXPECT_EQ(line, "tomewright: building failed: first second  third\n");
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
    EXPECT_EQ(diagnostic_line("plain"), "tomewright: plain\n");
}

TEST(MessagesDeathTest, FatalWritesItsLineAndAborts) {
    // EXPECT_DEATH runs the call in a child process and matches the pattern against what it wrote
    // to standard error.
    EXPECT_DEATH(fatal("running the application failed", "no display"),
                 "tomewright: running the application failed: no display");
}

// Only the exact argument --automation sets the flag, in any position. Unknown arguments are
// ignored, and --automation=1 or -automation do not count.
TEST(LaunchOptions, OnlyAutomationIsInterpreted) {
    const char* plain[] = {"tomewright"};
    EXPECT_FALSE(parse_launch_options(1, plain).automation);
    const char* automated[] = {"tomewright", "--unknown", "--automation", "extra"};
    EXPECT_TRUE(parse_launch_options(4, automated).automation);
    const char* lookalike[] = {"tomewright", "--automation=1", "-automation"};
    EXPECT_FALSE(parse_launch_options(3, lookalike).automation);
}

}  // namespace
}  // namespace tomewright::app
