// The Telegram Mini App sign-in: init data signed by Telegram in, a token out.
#include <nlohmann/json.hpp>

#include <chrono>

#include "api/json_body.h"
#include "api/routes.h"
#include "api/telegram_init_data.h"
#include "api/users_creation.h"
#include "api/users_reply.h"
#include "api/users_rules.h"
#include "crypto/tokens.h"
#include "http/reply.h"
#include "store/access_tokens.h"
#include "store/connection_pool.h"
#include "store/identities.h"
#include "store/users.h"
#include "text/case_fold.h"
#include "text/utf8.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;

constexpr std::string_view k_provider = "telegram";

// A name for a new account from what Telegram tells: the Telegram user name,
// else the first name, else "telegram" and the id; made unique with the id.
std::vector<std::string> name_candidates(const TelegramUser& person) {
  std::vector<std::string> names;
  for (const std::string& wish : {person.username, person.first_name}) {
    std::string trimmed(text::trim_ascii(wish));
    if (!trimmed.empty() && username_problems(trimmed, i18n::Locale::en).empty()) {
      names.push_back(trimmed);
      std::string numbered = trimmed + "_" + person.id;
      if (username_problems(numbered, i18n::Locale::en).empty()) names.push_back(std::move(numbered));
    }
  }
  names.push_back("telegram_" + person.id);
  return names;
}

std::string account_locale(const TelegramUser& person) {
  // Telegram sends IETF tags such as "ru" or "es-419"; the language part decides.
  std::string language = person.language_code.substr(0, person.language_code.find('-'));
  return i18n::parse_locale_code(language) ? language : std::string("en");
}

// The account linked to this Telegram user, made on the first sign-in.
std::int64_t find_or_create_account(store::Database& db, const TelegramUser& person) {
  store::Transaction tx(db);
  if (auto existing = store::find_identity_user(db, k_provider, person.id)) return *existing;
  store::NewUser fresh;
  fresh.locale = account_locale(person);
  // No password until the person sets one on the password page: an empty
  // hash matches none.
  for (const std::string& name : name_candidates(person)) {
    std::string key = text::fold_case(name);
    if (store::username_key_taken(db, key)) continue;
    fresh.username = name;
    fresh.username_key = std::move(key);
    break;
  }
  if (fresh.username.empty()) {
    // Every candidate is taken (someone chose "telegram_<id>" by hand).
    fresh.username = "telegram_" + person.id + "_" + crypto::generate_access_token().substr(0, 6);
    fresh.username_key = text::fold_case(fresh.username);
  }
  std::int64_t id = insert_account(db, fresh);
  store::insert_identity(db, id, k_provider, person.id);
  tx.commit();
  return id;
}

http::Response telegram_signin(Context& context, http::Request& request) {
  auto body = parse_object_body(request);
  if (!body) return body.error();
  MemberReader reader(request.locale);
  auto check_string = reader.string(&*body, "check_string", "check_string");
  auto hash = reader.string(&*body, "hash", "hash");
  if (!reader.ok()) return reader.failure();

  const AccountSettings& settings = context.accounts;
  if (settings.telegram_bot_token.empty()) {
    return http::errors_reply(422, Message::telegram_unavailable, request.locale);
  }
  const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
  auto person = verify_init_data(*check_string, *hash, settings.telegram_bot_token, now,
                                 settings.telegram_max_age_seconds);
  if (!person) {
    return http::errors_reply(
        422, person.error() == InitDataProblem::expired ? Message::telegram_expired : Message::telegram_invalid,
        request.locale);
  }

  auto db = context.store.acquire();
  std::int64_t user_id = 0;
  try {
    user_id = find_or_create_account(*db, *person);
  } catch (const store::StoreError& e) {
    // Two first sign-ins at once: the other one made the account.
    if (!e.is_unique_violation()) throw;
    auto existing = store::find_identity_user(*db, k_provider, person->id);
    if (!existing) throw;
    user_id = *existing;
  }
  auto user = store::find_user_by_id(*db, user_id);
  if (!user) return http::errors_reply(500, Message::internal_error, request.locale);
  const std::string token = crypto::generate_access_token();
  store::insert_access_token(*db, user->id, crypto::token_digest(token), std::string_view("telegram"));
  return http::json_reply(200, session_facts(context, *db, *user, token));
}

}  // namespace

void register_telegram_routes(http::Router& router, Context& context) {
  router.add("POST", "/frontend/auth.json", [&context](http::Request& r) { return telegram_signin(context, r); });
}

}  // namespace tomewright::api
