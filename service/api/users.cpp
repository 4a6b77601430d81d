// The signed-in user's own account: profile and password changes, removal,
// and the outside sign-ins linked to it.
#include <nlohmann/json.hpp>

#include <charconv>

#include "api/authentication.h"
#include "api/json_body.h"
#include "api/routes.h"
#include "api/users_reply.h"
#include "api/users_rules.h"
#include "crypto/passwords.h"
#include "crypto/tokens.h"
#include "http/reply.h"
#include "store/access_tokens.h"
#include "store/connection_pool.h"
#include "store/identities.h"
#include "store/users.h"
#include "systems/system.h"
#include "text/case_fold.h"
#include "text/utf8.h"

namespace tomewright::api {
namespace {

using nlohmann::json;
using i18n::Message;

// Translation variants beyond the interface locales, per game system.
bool is_translation_variant(std::string_view provider, std::string_view code) {
  if (i18n::parse_locale_code(code)) return true;
  return provider == "daggerheart" && code == "ru-DHM";
}

bool is_provider(std::string_view name) {
  for (std::string_view provider : systems::providers()) {
    if (provider == name) return true;
  }
  return false;
}

struct ProfileChange {
  store::UserChanges changes;
  std::optional<std::string> password;
  std::optional<std::string> current_password;
  std::vector<std::string> problems;  // 422: the values are wrong
};

// Reads `user` of the PATCH body. Every member is optional; a member of the
// wrong type is a 400, a value that breaks a rule a 422.
Result<ProfileChange, http::Response> read_profile_change(const http::Request& request,
                                                          const store::User& current) {
  using R = Result<ProfileChange, http::Response>;
  auto body = parse_object_body(request);
  if (!body) return R::fail(body.error());
  MemberReader reader(request.locale);
  const json* user = reader.object(&*body, "user", "user");
  auto username = reader.optional_string(user, "username", "user.username");
  auto locale = reader.optional_string(user, "locale", "user.locale");
  auto color_schema = reader.optional_string(user, "color_schema", "user.color_schema");
  auto password = reader.optional_string(user, "password", "user.password");
  std::optional<std::string> confirmation;
  std::optional<std::string> current_password;
  if (password) {
    confirmation = reader.string(user, "password_confirmation", "user.password_confirmation");
    current_password = reader.optional_string(user, "current_password", "user.current_password");
  }
  const json* provider_locales = nullptr;
  if (user && user->contains("provider_locales") && !(*user)["provider_locales"].is_null()) {
    provider_locales = reader.object(user, "provider_locales", "user.provider_locales");
  }
  if (!reader.ok()) return R::fail(reader.failure());

  ProfileChange change;
  auto problem = [&](Message m, std::string_view name = {}) {
    change.problems.push_back(i18n::message_text(m, request.locale, name));
  };
  if (username) {
    std::string trimmed(text::trim_ascii(*username));
    auto problems = username_problems(trimmed, request.locale);
    change.problems.insert(change.problems.end(), problems.begin(), problems.end());
    if (problems.empty() && trimmed != current.username) {
      change.changes.username_key = text::fold_case(trimmed);
      change.changes.username = std::move(trimmed);
    }
  }
  if (locale) {
    if (i18n::parse_locale_code(*locale)) {
      change.changes.locale = *locale;
    } else {
      problem(Message::locale_invalid);
    }
  }
  if (color_schema) {
    if (*color_schema == "light" || *color_schema == "dark") {
      change.changes.color_schema = *color_schema;
    } else {
      problem(Message::color_schema_invalid);
    }
  }
  if (provider_locales) {
    json variants = json::object();
    for (const auto& [provider, code] : provider_locales->items()) {
      if (!is_provider(provider)) {
        problem(Message::provider_locale_invalid, provider);
      } else if (!code.is_string() || !is_translation_variant(provider, code.get<std::string>())) {
        problem(Message::provider_locale_invalid, provider);
      } else {
        variants[provider] = code;
      }
    }
    change.changes.provider_locales = variants.dump();
  }
  if (password) {
    auto problems = password_problems(*password, *confirmation, request.locale);
    change.problems.insert(change.problems.end(), problems.begin(), problems.end());
    change.password = std::move(password);
    change.current_password = std::move(current_password);
  }
  return R::ok(std::move(change));
}

http::Response update_profile(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto change = read_profile_change(request, *user);
  if (!change) return change.error();
  if (!change->problems.empty()) return http::errors_reply(422, std::move(change->problems));

  auto taken = [&] { return http::errors_reply(422, Message::username_taken, request.locale); };
  if (change->changes.username_key && *change->changes.username_key != text::fold_case(user->username)) {
    auto db = context.store.acquire();
    if (store::username_key_taken(*db, *change->changes.username_key)) return taken();
  }
  if (change->password && !user->password_hash.empty()) {
    // A token alone must not be enough to take the account over: whoever
    // changes the password proves they know the current one (an account made
    // through Telegram that never had one sets its first without). The check
    // counts as a sign-in attempt, so it cannot be used to guess either.
    std::string name_key = text::fold_case(user->username);
    if (auto held_back = hold_back_password_check(*context.attempts, name_key, request)) return std::move(*held_back);
    if (!change->current_password || !crypto::verify_password(user->password_hash, *change->current_password)) {
      return http::errors_reply(422, Message::current_password_wrong, request.locale);
    }
    password_check_passed(*context.attempts, name_key, request);
  }
  if (change->password) {
    // Hash without holding a connection: it is the slow part.
    auto hash = crypto::hash_password(*change->password);
    if (!hash) return http::errors_reply(503, Message::internal_error, request.locale);
    change->changes.password_hash = std::move(*hash);
  }

  // The lease ends before the live connections are checked, which takes one of its own.
  std::optional<store::ConnectionPool::Lease> lease(context.store.acquire());
  auto& db = *lease;
  try {
    store::Transaction tx(*db);
    store::update_user(*db, user->id, change->changes);
    // Whoever knew the old password is signed out everywhere but here.
    if (change->password) {
      if (auto token = bearer_token(request)) {
        store::delete_other_access_tokens(*db, user->id, crypto::token_digest(*token));
      }
    }
    tx.commit();
  } catch (const store::StoreError& e) {
    if (e.is_unique_violation()) return taken();
    throw;
  }
  auto updated = store::find_user_by_id(*db, user->id);
  if (!updated) return http::errors_reply(500, Message::internal_error, request.locale);
  http::Response reply = http::json_reply(200, user_facts(context, *db, *updated));
  lease.reset();
  if (change->password) context.tokens_revoked(user->id);
  return reply;
}

http::Response delete_account(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  {
    auto db = context.store.acquire();
    store::Transaction tx(*db);
    store::delete_user(*db, user->id);
    tx.commit();
  }
  context.tokens_revoked(user->id);
  return http::json_reply(200, json::object());
}

http::Response list_identities(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  return http::json_reply(200, {{"identities", user_facts(context, *db, *user)["identities"]}});
}

std::optional<std::int64_t> parse_id(std::string_view text) {
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

http::Response delete_identity(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto id = parse_id(request.params.at("id"));
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  // An account made through Telegram has no password until its owner sets
  // one: unlinking its only identity would lock everyone out of it.
  if (user->password_hash.empty() && store::list_identities(*db, user->id).size() <= 1) {
    bool own = false;
    for (const auto& identity : store::list_identities(*db, user->id)) own = own || (id && identity.id == *id);
    if (own) return http::errors_reply(422, Message::identity_last_sign_in, request.locale);
  }
  // Someone else's identity is answered exactly like one that does not exist.
  if (!id || !store::delete_identity(*db, user->id, *id)) {
    return http::errors_reply(404, Message::not_found, request.locale);
  }
  tx.commit();
  return http::json_reply(200, json::object());
}

}  // namespace

void register_user_routes(http::Router& router, Context& context) {
  router.add("PATCH", "/frontend/users.json", [&context](http::Request& r) { return update_profile(context, r); });
  router.add("DELETE", "/frontend/users.json", [&context](http::Request& r) { return delete_account(context, r); });
  router.add("GET", "/frontend/users/identities.json",
             [&context](http::Request& r) { return list_identities(context, r); });
  router.add("DELETE", "/frontend/users/identities/{id}.json",
             [&context](http::Request& r) { return delete_identity(context, r); });
}

}  // namespace tomewright::api
