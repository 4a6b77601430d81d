// Sign-up, sign-in, sign-out and the signed-in user's facts.
#include <nlohmann/json.hpp>

#include "api/authentication.h"
#include "api/json_body.h"
#include "api/routes.h"
#include "api/users_creation.h"
#include "api/users_reply.h"
#include "api/users_rules.h"
#include "crypto/passwords.h"
#include "crypto/tokens.h"
#include "http/reply.h"
#include "store/access_tokens.h"
#include "store/connection_pool.h"
#include "store/users.h"
#include "text/case_fold.h"
#include "text/utf8.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;

// The platform only labels a token (which device signed in); longer or odd
// values are not worth keeping.
constexpr std::size_t k_max_platform = 32;

struct Credentials {
  std::string username;  // trimmed
  std::string password;
  std::optional<std::string> confirmation;
  std::optional<std::string> platform;
};

// Reads {"user": {...}, "platform": ...}; a 400 reply for a body of the wrong shape.
Result<Credentials, http::Response> read_credentials(const http::Request& request, bool with_confirmation) {
  using R = Result<Credentials, http::Response>;
  auto body = parse_object_body(request);
  if (!body) return R::fail(body.error());
  MemberReader reader(request.locale);
  const json* user = reader.object(&*body, "user", "user");
  auto username = reader.string(user, "username", "user.username");
  auto password = reader.string(user, "password", "user.password");
  std::optional<std::string> confirmation;
  if (with_confirmation) confirmation = reader.string(user, "password_confirmation", "user.password_confirmation");
  auto platform = reader.optional_string(&*body, "platform", "platform");
  if (!reader.ok()) return R::fail(reader.failure());

  Credentials credentials;
  credentials.username = std::string(text::trim_ascii(*username));
  credentials.password = std::move(*password);
  credentials.confirmation = std::move(confirmation);
  if (platform && !platform->empty() && platform->size() <= k_max_platform &&
      !text::has_disallowed_name_characters(*platform)) {
    credentials.platform = std::move(platform);
  }
  return R::ok(std::move(credentials));
}

std::vector<std::string> signup_problems(const Credentials& c, i18n::Locale locale) {
  std::vector<std::string> problems = username_problems(c.username, locale);
  for (std::string& problem : password_problems(c.password, c.confirmation.value_or(std::string()), locale)) {
    problems.push_back(std::move(problem));
  }
  return problems;
}

http::Response signup(Context& context, http::Request& request) {
  auto credentials = read_credentials(request, true);
  if (!credentials) return credentials.error();
  auto problems = signup_problems(*credentials, request.locale);
  if (!problems.empty()) return http::errors_reply(422, std::move(problems));

  // Counted before the slow hash; a name that turns out taken gives it back.
  AttemptLimits& attempts = *context.attempts;
  if (auto wait = attempts.sign_up_per_address.take(request.peer_address)) {
    return too_many_attempts(*wait, request.locale);
  }
  if (auto wait = attempts.sign_up_per_address_hourly.take(request.peer_address)) {
    attempts.sign_up_per_address.give_back(request.peer_address);
    return too_many_attempts(*wait, request.locale);
  }
  auto not_made = [&] {
    attempts.sign_up_per_address.give_back(request.peer_address);
    attempts.sign_up_per_address_hourly.give_back(request.peer_address);
  };

  store::NewUser fresh;
  fresh.username = credentials->username;
  fresh.username_key = text::fold_case(credentials->username);
  // The person signing up reads the language their system asks for.
  fresh.locale = std::string(i18n::locale_code(request.locale));

  auto taken = [&] {
    not_made();
    return http::errors_reply(422, Message::username_taken, request.locale);
  };
  {
    // Cheap early answer for a taken name; the unique index below decides.
    auto db = context.store.acquire();
    if (store::username_key_taken(*db, fresh.username_key)) return taken();
  }

  // Hash without holding a connection: it is the slow part.
  auto hash = crypto::hash_password(credentials->password);
  if (!hash) {
    not_made();
    return http::errors_reply(503, Message::internal_error, request.locale);
  }
  fresh.password_hash = std::move(*hash);

  const std::string token = crypto::generate_access_token();
  auto db = context.store.acquire();
  try {
    store::Transaction tx(*db);
    std::int64_t id = insert_account(*db, fresh);
    store::insert_access_token(*db, id, crypto::token_digest(token), credentials->platform);
    tx.commit();
    auto user = store::find_user_by_id(*db, id);
    if (!user) return http::errors_reply(500, Message::internal_error, request.locale);
    return http::json_reply(201, session_facts(context, *db, *user, token));
  } catch (const store::StoreError& e) {
    if (e.is_unique_violation()) return taken();
    throw;
  }
}

http::Response signin(Context& context, http::Request& request) {
  auto credentials = read_credentials(request, false);
  if (!credentials) return credentials.error();
  // One message whatever went wrong, and in the request's language rather
  // than the account's: neither may tell whether the user name exists.
  auto wrong = [&] { return http::errors_reply(422, Message::wrong_credentials, request.locale); };

  // Every attempt is counted before the password is checked, so that guesses
  // sent all at once are counted too; a right password gives it back. While
  // a name is held back even its right password is refused: otherwise the
  // answer would still tell a guesser when they are right.
  std::string name_key = text::fold_case(credentials->username);
  auto held_back = hold_back_password_check(*context.attempts, name_key, request);
  if (held_back) return std::move(*held_back);

  std::optional<store::User> user;
  {
    auto db = context.store.acquire();
    user = store::find_user_by_key(*db, name_key);
  }
  if (!user) {
    crypto::spend_verification_time(credentials->password);
    return wrong();
  }
  if (!crypto::verify_password(user->password_hash, credentials->password)) return wrong();
  password_check_passed(*context.attempts, name_key, request);

  const std::string token = crypto::generate_access_token();
  auto db = context.store.acquire();
  store::insert_access_token(*db, user->id, crypto::token_digest(token), credentials->platform);
  return http::json_reply(200, session_facts(context, *db, *user, token));
}

// The token stops working with the very next request, on every thread, and
// the live connections opened with it close.
http::Response signout(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto token = bearer_token(request);
  {
    auto db = context.store.acquire();
    if (token) store::delete_access_token(*db, crypto::token_digest(*token));
  }
  context.tokens_revoked(user->id);
  return http::json_reply(200, json::object());
}

http::Response user_info(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  return http::json_reply(200, user_facts(context, *db, *user));
}

}  // namespace

void register_account_routes(http::Router& router, Context& context) {
  router.add("POST", "/frontend/signup.json", [&context](http::Request& r) { return signup(context, r); });
  router.add("POST", "/frontend/signin.json", [&context](http::Request& r) { return signin(context, r); });
  router.add("DELETE", "/frontend/signin.json", [&context](http::Request& r) { return signout(context, r); });
  router.add("GET", "/frontend/users/info.json", [&context](http::Request& r) { return user_info(context, r); });
}

}  // namespace tomewright::api
