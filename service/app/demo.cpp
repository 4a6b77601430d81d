/*
 * Makes sure a demo account exists at startup. The account always gets a new random password, its
 * existing sessions are dropped, and on first use it gets one ready-made character of every
 * registered game system. All writes share one transaction, which is committed only after every
 * step succeeds; any exception comes back as its message text. The plain password is returned once
 * so it can be printed, and only its hash is stored.
 */
#include "app/demo.h"

#include <nlohmann/json.hpp>

#include "crypto/passwords.h"
#include "crypto/record_ids.h"
#include "crypto/tokens.h"
#include "store/characters.h"
#include "store/connection_pool.h"
#include "store/users.h"
#include "systems/system.h"
#include "text/case_fold.h"

namespace tomewright::app {
namespace {

constexpr const char* k_demo_user = "demo";

// A finished first-level character of each system, so every sheet has
// something to show without going through its guide.
nlohmann::json demo_form(std::string_view provider) {
  // Every form names the character after its system, as in 'Demo dnd5', and skips the guide; a
  // provider not matched below gets nothing more.
  nlohmann::json form = {{"name", "Demo " + std::string(provider)}, {"skip_guide", true}};
  if (provider == "dnd5" || provider == "dnd2024") {
    form["abilities"] = {{"str", 15}, {"dex", 14}, {"con", 13}, {"int", 12}, {"wis", 10}, {"cha", 8}};
  } else if (provider == "pathfinder2") {
    form.update({{"race", "elf"}, {"subrace", "woodland_elf"}, {"background", "scholar"}, {"main_class", "wizard"},
                 {"subclass", "battle_magic"}});
  } else if (provider == "daggerheart") {
    form.update({{"heritage", "elf"}, {"community", "loreborne"}, {"main_class", "wizard"},
                 {"subclass", "school_of_knowledge"}});
  } else if (provider == "dc20") {
    form.update({{"main_class", "barbarian"}, {"ancestry_feats", {{"human", {"attribute_increase", "determination"}}}}});
  } else if (provider == "fallout") {
    form["origin"] = "dweller";
  } else if (provider == "cosmere") {
    form.update({{"ancestry", "human"}, {"cultures", {"alethi"}}, {"path", "warrior"}});
  }
  return form;
}

}  // namespace

Result<DemoAccount, std::string> ensure_demo_account(store::ConnectionPool& pool) {
  using R = Result<DemoAccount, std::string>;
  // Random, so no two installations share a demo password.
  std::string password = crypto::generate_access_token().substr(0, 16);
  // Hashing runs before a connection is taken from the pool.
  auto hash = crypto::hash_password(password);
  if (!hash) return R::fail("cannot hash the password");
  try {
    auto db = pool.acquire();
    store::Transaction tx(*db);
    auto user = store::find_user_by_key(*db, text::fold_case(k_demo_user));
    std::int64_t user_id = 0;
    if (user) {
      user_id = user->id;
      db->prepare("UPDATE users SET password_hash = ?2 WHERE id = ?1").bind(1, user_id).bind(2, *hash).run();
      // The old password no longer works; neither should sessions opened with it.
      db->prepare("DELETE FROM access_tokens WHERE user_id = ?1").bind(1, user_id).run();
    } else {
      // The account is created with store::insert_user directly, so it gets no welcome
      // notification, unlike accounts made through insert_account.
      store::NewUser fresh;
      fresh.username = k_demo_user;
      fresh.username_key = text::fold_case(k_demo_user);
      fresh.password_hash = *hash;
      fresh.locale = "en";
      user_id = store::insert_user(*db, fresh);
    }
    // Characters are seeded only while the account has none, so later starts never add duplicates,
    // and keeping any one character stops the refill.
    if (store::list_characters(*db, user_id).empty()) {
      for (std::string_view provider : systems::providers()) {
        const systems::GameSystem* system = systems::find_system(provider);
        // A provider with no registered system is skipped rather than failing the start.
        if (!system) continue;
        store::CharacterRow row;
        row.id = crypto::generate_record_id();
        row.user_id = user_id;
        row.provider = std::string(provider);
        row.record = system->create(demo_form(provider), "en").dump();
        store::insert_character(*db, row);
      }
    }
    tx.commit();
  } catch (const std::exception& e) {
    return R::fail(e.what());
  }
  return R::ok({k_demo_user, password});
}

}  // namespace tomewright::app
