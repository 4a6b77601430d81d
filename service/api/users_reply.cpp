/*
 * Builds the JSON the client keeps about a user from the stored user row, its linked identities
 * and the service's account settings. session_facts is the same object with the access token
 * added.
 */
#include "api/users_reply.h"

#include "store/identities.h"

namespace tomewright::api {

using nlohmann::json;

json user_facts(const Context& context, store::Database& db, const store::User& user) {
  // Stored text that fails to parse, or that parses to anything but an object, becomes an empty
  // object, so the client always gets an object here.
  json provider_locales = json::parse(user.provider_locales, nullptr, /*allow_exceptions=*/false);
  if (!provider_locales.is_object()) provider_locales = json::object();

  json identities = json::array();
  for (const store::Identity& identity : store::list_identities(db, user.id)) {
    identities.push_back({{"id", identity.id}, {"provider", identity.provider}, {"uid", identity.uid}});
  }
  json oauth_links = json::object();
  for (const auto& [provider, address] : context.accounts.oauth_links) oauth_links[provider] = address;
  json oauth_credentials = json::object();
  // Telegram credentials appear only when a widget is configured; otherwise oauth_credentials
  // stays empty.
  if (const auto& widget = context.accounts.telegram_widget) {
    oauth_credentials["telegram"] = {{"bot_name", widget->bot_name}, {"redirect_url", widget->redirect_url}};
  }
  return {{"username", user.username},
          {"locale", user.locale},
          {"admin", user.admin},
          {"color_schema", user.color_schema},
          {"provider_locales", std::move(provider_locales)},
          {"identities", std::move(identities)},
          {"oauth_links", std::move(oauth_links)},
          {"oauth_credentials", std::move(oauth_credentials)}};
}

json session_facts(const Context& context, store::Database& db, const store::User& user, const std::string& token) {
  json facts = user_facts(context, db, user);
  facts["access_token"] = token;
  return facts;
}

}  // namespace tomewright::api
