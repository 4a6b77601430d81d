/*
 * Finds the signed-in user from a bearer token. bearer_token pulls the token text out of the
 * Authorization header and rejects anything without a token's shape. authenticate then looks up
 * the token's digest, then the user by id, and any miss along the way gives the same 401. On
 * success the request's locale is switched to the user's stored one.
 */
#include "api/authentication.h"

#include "crypto/tokens.h"
#include "http/reply.h"
#include "store/access_tokens.h"
#include "store/connection_pool.h"

namespace tomewright::api {

// The scheme match ignores case and includes the trailing space, so "Bearer" alone or "Bearerabc"
// is rejected. Spaces on both sides of the token are then stripped.
std::optional<std::string_view> bearer_token(const http::Request& request) {
  auto header = request.headers.find("Authorization");
  if (!header) return std::nullopt;
  std::string_view value = *header;
  constexpr std::string_view scheme = "bearer ";
  if (value.size() < scheme.size() || !http::iequals(value.substr(0, scheme.size()), scheme)) return std::nullopt;
  value.remove_prefix(scheme.size());
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
  // The client sends "Bearer null" when signed out; the shape check turns
  // that and any junk away without a database look-up.
  if (!crypto::looks_like_access_token(value)) return std::nullopt;
  return value;
}

// The store is searched by crypto::token_digest of the token, not by the token text. The 401
// replies use the request's locale as it arrived, because the switch to the user's locale happens
// only on success.
Result<store::User, http::Response> authenticate(Context& context, http::Request& request) {
  using R = Result<store::User, http::Response>;
  auto unauthorized = [&] { return R::fail(http::errors_reply(401, i18n::Message::unauthorized, request.locale)); };

  auto token = bearer_token(request);
  if (!token) return unauthorized();

  // One pooled connection serves both look-ups.
  auto db = context.store.acquire();
  auto user_id = store::find_token_user(*db, crypto::token_digest(*token));
  if (!user_id) return unauthorized();
  auto user = store::find_user_by_id(*db, *user_id);
  if (!user) return unauthorized();
  // A stored locale that does not parse leaves the request's locale unchanged.
  if (auto locale = i18n::parse_locale_code(user->locale)) request.locale = *locale;
  return R::ok(std::move(*user));
}

}  // namespace tomewright::api
