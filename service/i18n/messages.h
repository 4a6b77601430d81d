#pragma once

#include <string>
#include <string_view>

#include "i18n/locale.h"

namespace tomewright::i18n {

// Every text the service shows a user. The table in messages.cpp holds each in
// English, Russian and Spanish.
enum class Message {
  not_found,
  method_not_allowed,
  bad_request,
  body_too_large,
  malformed_json,
  body_not_object,
  member_missing,     // {{name}}
  member_wrong_type,  // {{name}}
  username_blank,
  username_too_long,
  username_invalid_characters,
  username_taken,
  password_too_short,
  password_too_long,
  password_confirmation_mismatch,
  wrong_credentials,
  unauthorized,
  internal_error,
};

std::string_view message_template(Message message, Locale locale);

// The message with "{{name}}" replaced by `name` (member names are not translated).
std::string message_text(Message message, Locale locale, std::string_view name = {});

}  // namespace tomewright::i18n
