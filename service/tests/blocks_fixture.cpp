/*
 * Helpers of the blocks tests: characters are made through the service's HTTP API, campaigns are
 * written straight into the store, and item lists, the homebrew catalogue and character records
 * are read back over HTTP. Failures are reported with EXPECT, so a test keeps running and gets an
 * empty id or a null value instead of stopping.
 */
#include "blocks_fixture.h"

#include "store/campaigns.h"
#include "store/connection_pool.h"
#include "store/users.h"

namespace tomewright::testing {

using nlohmann::json;

std::string BlocksTest::character(const std::string& token, const std::string& provider, const std::string& name) {
  json created = create_character(m_port, token, provider, {{"name", name}});
  EXPECT_TRUE(created.is_object()) << provider;
  // Returns an empty string when creation failed, so the caller builds paths that name no
  // character.
  return created.is_object() ? created["id"].get<std::string>() : std::string();
}

// `owner` is a user key looked up in the store, not a token, so the user must already exist, for
// example through `token_for`.
std::string BlocksTest::campaign(const std::string& owner, const std::string& provider,
                                 const std::vector<std::string>& members) {
  auto db = m_service->store().acquire();
  auto user = store::find_user_by_key(*db, owner);
  EXPECT_TRUE(user.has_value()) << owner;
  // Shared by every test in the process: the ids run camp1, camp2 and so on, and two calls never
  // reuse an id even across tests.
  static int counter = 0;
  std::string id = "camp" + std::to_string(++counter);
  // With no such user the campaign is still inserted, with owner id 0, after the failed
  // expectation above.
  store::insert_campaign(*db, {id, user ? user->id : 0, provider, "Campaign " + id, ""});
  for (const auto& member : members) store::add_campaign_member(*db, id, member);
  return id;
}

json BlocksTest::items(const std::string& token, const std::string& base) {
  HttpReply reply = call(token, "GET", base + "/items.json");
  EXPECT_EQ(reply.status, 200u) << reply.body;
  return reply.json()["items"];
}

json BlocksTest::item_by_catalogue_id(const std::string& token, const std::string& base, const std::string& item_id) {
  for (const json& item : items(token, base)) {
    if (item["item_id"] == item_id) return item;
  }
  // Null when no listed item carries that catalogue id.
  return nullptr;
}

json BlocksTest::homebrew_catalogue(const std::string& token, const std::string& provider) {
  // Built by hand rather than through `call` so the shared `k_query` can be joined with
  // `&homebrew=1` in the target.
  HttpCall call{.method = "GET", .target = "/frontend/" + provider + "/items.json" + k_query + "&homebrew=1"};
  call.headers.emplace_back("Authorization", "Bearer " + token);
  return send(m_port, call).json()["items"];
}

json BlocksTest::record(const std::string& token, const std::string& id) {
  return call(token, "GET", "/frontend/characters/" + id + ".json").json()["character"];
}

}  // namespace tomewright::testing
