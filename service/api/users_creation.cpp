/*
 * Inserts a new account and then its welcome notification, both through the caller's database
 * handle, and returns the new user's id.
 */
#include "api/users_creation.h"

#include "i18n/messages.h"
#include "store/notifications.h"

namespace tomewright::api {

std::int64_t insert_account(store::Database& db, const store::NewUser& fresh) {
  std::int64_t id = store::insert_user(db, fresh);
  // The notification text is fixed now in this locale, and an unrecognised locale code gets
  // English.
  i18n::Locale locale = i18n::parse_locale_code(fresh.locale).value_or(i18n::Locale::en);
  store::insert_notification(db, id, i18n::message_text(i18n::Message::welcome_title, locale),
                             i18n::message_text(i18n::Message::welcome_text, locale));
  return id;
}

}  // namespace tomewright::api
