/*
 * Checks a proposed user name or password against the length limits and character rules and
 * returns translated messages. An empty list means the value passes.
 */
#include "api/users_rules.h"

#include "i18n/messages.h"
#include "text/utf8.h"

namespace tomewright::api {

using i18n::Message;

// Returns at most one message, from the first rule that fails. Lengths count code points, so a
// name of 50 accented letters passes and one of 51 does not.
std::vector<std::string> username_problems(std::string_view username, i18n::Locale locale) {
  // JSON strings are valid UTF-8 by the time they get here.
  std::size_t length = text::code_point_count(username).value_or(0);
  if (length == 0) return {i18n::message_text(Message::username_blank, locale)};
  if (length > k_max_username) return {i18n::message_text(Message::username_too_long, locale)};
  if (text::has_disallowed_name_characters(username)) {
    return {i18n::message_text(Message::username_invalid_characters, locale)};
  }
  return {};
}

std::vector<std::string> password_problems(std::string_view password, std::string_view confirmation,
                                           i18n::Locale locale) {
  // Unlike the name check, every failing rule adds its message: a nine-character password with a
  // different confirmation yields two.
  std::vector<std::string> problems;
  std::size_t length = text::code_point_count(password).value_or(0);
  if (length < k_min_password) problems.push_back(i18n::message_text(Message::password_too_short, locale));
  if (length > k_max_password) problems.push_back(i18n::message_text(Message::password_too_long, locale));
  if (confirmation != password) {
    problems.push_back(i18n::message_text(Message::password_confirmation_mismatch, locale));
  }
  return problems;
}

}  // namespace tomewright::api
