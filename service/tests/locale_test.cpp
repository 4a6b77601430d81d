/*
 * Checks that the best supported locale is chosen from an Accept-Language header, and that message
 * templates fill in the member name.
 */
#include <gtest/gtest.h>

#include "i18n/locale.h"
#include "i18n/messages.h"

namespace tomewright::i18n {
namespace {

TEST(AcceptLanguage, PicksTheFirstOfOurLocalesByPreference) {
  struct Case {
    const char* header;
    std::optional<Locale> expected;
  };
  // Language matching ignores case, entries are ranked by q value rather than by order, q=0
  // excludes a language, an unreadable q value drops its entry, and a wildcard or only unsupported
  // languages yield no locale.
  const std::vector<Case> cases = {
      {"ru-RU,ru;q=0.9,en-US;q=0.8,en;q=0.7", Locale::ru},
      {"es", Locale::es},
      {"ES-mx", Locale::es},
      {"de-DE,de;q=0.9,es;q=0.8,ru;q=0.7", Locale::es},
      {"en;q=0.5, ru;q=0.8", Locale::ru},
      {"ru;q=0, en", Locale::en},
      {"*", std::nullopt},
      {"de, fr", std::nullopt},
      {"", std::nullopt},
      {"ru;q=abc, es;q=0.1", Locale::es},
      {",,;;q=,", std::nullopt},
      {"english, russian", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(locale_from_accept_language(c.header), c.expected) << c.header;
  }
}

TEST(Messages, FillTheMemberName) {
  // The member path is put into the message as given, dots included.
  EXPECT_EQ(message_text(Message::member_missing, Locale::en, "user.password"), "Missing field: user.password");
  EXPECT_EQ(message_text(Message::member_missing, Locale::ru, "user"), "Отсутствует поле: user");
}

}  // namespace
}  // namespace tomewright::i18n
