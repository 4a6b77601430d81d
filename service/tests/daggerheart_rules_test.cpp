/*
 * Checks the Daggerheart game system's rules engine with GoogleTest, using JSON records built
 * through the system's create, recompute and check_update entry points. The small helpers at the
 * top build characters, apply changes and then recompute, or pull out only the refusal message.
 * Each test drives one rule family: derived numbers, bonuses, attacks, stances, leveling slots,
 * multiclassing, domain cards, companions and beastforms. The checks confirm that a bad change is
 * refused with a specific message, while an odd member value is tolerated without an exception.
 * The last test sends PATCH requests through a running service and checks that refused changes
 * come back as HTTP 422.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <string>

#include "character_calls.h"
#include "service_fixture.h"
#include "systems/daggerheart/daggerheart_cards.h"
#include "systems/daggerheart/daggerheart_rules.h"
#include "systems/system.h"

namespace tomewright::systems::daggerheart {
namespace {

using nlohmann::json;
using i18n::Message;

// Every test reaches the rules through this registry lookup, so they all share one system object
// and keep no state of their own.
const GameSystem& dh() { return *find_system("daggerheart"); }

// Fills in a name only when the form lacks one, so a test can still override it; the record comes
// back already computed for the "en" locale.
json created(json form) {
  if (!form.contains("name")) form["name"] = "Hero";
  return dh().create(form, "en");
}

// Changes overwrite whole top-level members, not merged nested fields, before the record is
// recomputed, so a test can put a raw value in any member and see what recompute does with it.
json recomputed(json record, const json& changes) {
  for (const auto& [key, value] : changes.items()) record[key] = value;
  dh().recompute(record);
  return record;
}

// Builds an item of kind "armor" with equipment state 1, carrying a base score and a pair of
// threshold bonuses that recompute adds to the character's level-based thresholds.
json armor(int score, int major, int severe) {
  return {{"id", 1}, {"name", "Armor"}, {"kind", "armor"},
          {"info", {{"base_score", score}, {"bonuses", {{"thresholds", {{"major", major}, {"severe", severe}}}}}}},
          {"states", {{"equipment", 1}}}};
}

// Builds a melee weapon with a flat damage bonus of 1; the hands state, 1 by default, is what
// decides whether the resulting attack is ready to use.
json weapon(const char* trait, const char* die, int hands = 1) {
  return {{"id", 2}, {"name", "Broadsword"}, {"kind", "primary weapon"},
          {"info", {{"trait", trait}, {"range", "melee"}, {"damage", die}, {"damage_bonus", 1}, {"damage_type", "physical"}}},
          {"states", {{"hands", hands}}}};
}

// Drops everything else in the refusal but its message, so the tests can compare against an
// expected Message or std::nullopt.
std::optional<Message> refused(const json& stored, json sent) {
  auto refusal = dh().check_update(stored, sent);
  return refusal ? std::optional<Message>(refusal->message) : std::nullopt;
}

// The table shows a pattern: with no armor, the major threshold equals the level and severe is
// twice the level, and domain cards are level + 1 plus any domain_cards leveling. For example,
// ranger at level 4 has 4/8 and 4 + 1 + 1 = 6 cards.
TEST(DaggerheartRules, NumbersByClassAndLevel) {
  struct Case {
    const char* klass;
    int level;
    json leveling;
    int evasion, health, stress, proficiency, major, severe, tier, cards;
  };
  // Tier and proficiency rise together across levels 1, 2–4, 5–7 and 8–10. The seraph at level 8
  // reaches proficiency 5 because its leveling proficiency box adds one to the tier value of 4.
  const Case cases[] = {
      {"bard", 1, json::object(), 10, 5, 6, 1, 1, 2, 1, 2},
      {"druid", 2, json::object(), 10, 6, 6, 2, 2, 4, 2, 3},
      {"guardian", 5, json::object(), 9, 7, 6, 3, 5, 10, 3, 6},
      {"ranger", 4, {{"evasion", 1}, {"health", 2}, {"stress", 1}, {"domain_cards", 1}}, 13, 8, 7, 2, 4, 8, 2, 6},
      {"rogue", 7, json::object(), 12, 6, 6, 3, 7, 14, 3, 8},
      {"seraph", 8, {{"proficiency", 1}}, 9, 7, 6, 5, 8, 16, 4, 9},
      {"sorcerer", 3, json::object(), 10, 6, 6, 2, 3, 6, 2, 4},
      {"warrior", 10, json::object(), 11, 6, 6, 4, 10, 20, 4, 11},
      {"wizard", 1, json::object(), 11, 5, 6, 1, 1, 2, 1, 2},
  };
  for (const Case& c : cases) {
    // Level and leveling are applied after creation, so each row checks the recompute path and not
    // only create.
    json r = recomputed(created({{"main_class", c.klass}}), {{"level", c.level}, {"leveling", c.leveling}});
    SCOPED_TRACE(std::string(c.klass) + " " + std::to_string(c.level));
    EXPECT_EQ(r["evasion"], c.evasion);
    EXPECT_EQ(r["health_max"], c.health);
    EXPECT_EQ(r["stress_max"], c.stress);
    EXPECT_EQ(r["proficiency"], c.proficiency);
    EXPECT_EQ(r["damage_thresholds"], json({{"major", c.major}, {"severe", c.severe}}));
    EXPECT_EQ(r["tier"], c.tier);
    EXPECT_EQ(r["domain_cards_max"], c.cards);
    // Hope does not depend on class or level here: every row expects 6 slots with 2 marked.
    EXPECT_EQ(r["hope_max"], 6);
    EXPECT_EQ(r["hope_marked"], 2);
  }
}

// Each ancestry row changes exactly one number against the warrior base named below. A mixed
// heritage takes its features from heritage_features: endurance and nimble give 7 hit points and
// evasion 12.
TEST(DaggerheartRules, AncestryAndSubclassFeaturesChangeTheNumbers) {
  struct Case {
    json form;
    int evasion, health, stress, major;
  };
  // Warrior at level 1: evasion 11, 6 hit points, 6 stress, major threshold 1.
  const Case cases[] = {
      {{{"heritage", "giant"}}, 11, 7, 6, 1},
      {{{"heritage", "simiah"}}, 12, 6, 6, 1},
      {{{"heritage", "human"}}, 11, 6, 7, 1},
      {{{"heritage", "galapa"}}, 11, 6, 6, 2},  // Shell adds the proficiency
      {{{"heritage_name", "Mixed"}, {"heritage_features", {"endurance", "nimble"}}}, 12, 7, 6, 1},
  };
  for (const Case& c : cases) {
    json form = c.form;
    form["main_class"] = "warrior";
    json r = created(form);
    SCOPED_TRACE(c.form.dump());
    EXPECT_EQ(r["evasion"], c.evasion);
    EXPECT_EQ(r["health_max"], c.health);
    EXPECT_EQ(r["stress_max"], c.stress);
    EXPECT_EQ(r["damage_thresholds"]["major"], c.major);
  }
  // Stalwart moves both thresholds up by one from the level-1 base of 1 and 2. Vengeance adds a
  // stress slot and School of War adds a hit point to the wizard's 5.
  EXPECT_EQ(created({{"main_class", "guardian"}, {"subclass", "stalwart"}})["damage_thresholds"],
            json({{"major", 2}, {"severe", 3}}));
  EXPECT_EQ(created({{"main_class", "guardian"}, {"subclass", "vengeance"}})["stress_max"], 7);
  EXPECT_EQ(created({{"main_class", "wizard"}, {"subclass", "school_of_war"}})["health_max"], 6);
}

TEST(DaggerheartRules, ArmourHopeAndMarkedTracks) {
  // At level 3, armor thresholds of 5 and 11 become 8 and 14, so the level is added on top of the
  // armor's own values, and the armor score also sets the number of armor slots.
  json r = recomputed(created({{"main_class", "warrior"}}), {{"level", 3}, {"items_in_use", {armor(3, 5, 11)}}});
  EXPECT_EQ(r["armor_score"], 3);
  EXPECT_EQ(r["armor_slots"], 3);
  EXPECT_EQ(r["damage_thresholds"], json({{"major", 8}, {"severe", 14}}));

  // Even a +20 bonus on top of the base score of 3 stops at 12, so the armor score has an upper
  // limit.
  json capped = recomputed(r, {{"active_bonuses", {{{"value", {{"armor_score", 20}}}}}}});
  EXPECT_EQ(capped["armor_score"], 12);

  // Each scar removes one Hope slot, 6 − 2 = 4, and the marked tracks are clamped into range: Hope
  // 6 drops to 4, health 99 to the warrior's 6 and spent armor slots −4 rise to 0.
  json scarred = recomputed(r, {{"scars", {{{"id", 1}, {"name", "a"}}, {{"id", 2}, {"name", "b"}}}},
                                {"hope_marked", 6}, {"health_marked", 99}, {"spent_armor_slots", -4}});
  EXPECT_EQ(scarred["hope_max"], 4);
  EXPECT_EQ(scarred["scarred_hope"], 2);
  EXPECT_EQ(scarred["hope_marked"], 4);
  EXPECT_EQ(scarred["health_marked"], 6);
  EXPECT_EQ(scarred["spent_armor_slots"], 0);

  // Light in the Dark gives a Hope slot, but only to a master who may keep the companion.
  const json lit = {{"leveling", {{"light", 1}}}};
  // A warrior has no companion, so the Light training on the companion leaves Hope at the base 6.
  EXPECT_EQ(recomputed(r, {{"companion", lit}})["hope_max"], 6);
  json ranger = recomputed(created({{"main_class", "ranger"}, {"subclass", "beastbound"}}), {{"level", 3}});
  ASSERT_TRUE(ranger["can_have_companion"].get<bool>());
  EXPECT_EQ(recomputed(ranger, {{"companion", lit}})["hope_max"], 7);
  // Light gives one slot however many boxes are marked: 5 boxes still give 7, not 11.
  EXPECT_EQ(recomputed(ranger, {{"companion", {{"leveling", {{"light", 5}}}}}})["hope_max"], 7);
}

// The bonus editor stores traits and thresholds in nested maps and the rest
// under their own keys; dynamic rows name a source the service resolves.
TEST(DaggerheartRules, BonusesAreReadWhereTheEditorWritesThem) {
  // Bard at level 2 with no armor: thresholds 2/4, health 5, stress 6, proficiency 2, armor score
  // 0. The bonus below is checked against these numbers.
  json base = recomputed(created({{"main_class", "bard"}}), {{"level", 2}, {"items_in_use", {weapon("pre", "d8")}}});
  json bonus = {{"value",
                 {{"traits", {{"str", 1}, {"pre", 2}}},
                  {"thresholds", {{"major", 2}, {"severe", 3}}},
                  {"health", 1},
                  {"stress", 2},
                  {"hope", 1},
                  {"armor_score", 1},
                  {"attack", 1},
                  {"proficiency", 1}}},
                {"dynamic_value", {{"evasion", "proficiency"}}}};
  json r = recomputed(base, {{"active_bonuses", {bonus}}});
  EXPECT_EQ(r["modified_traits"]["str"], base["modified_traits"]["str"].get<int>() + 1);
  EXPECT_EQ(r["modified_traits"]["pre"], base["modified_traits"]["pre"].get<int>() + 2);
  // The bonus adds 2 and 3 to the level-2 thresholds of 2 and 4.
  EXPECT_EQ(r["damage_thresholds"], json({{"major", 4}, {"severe", 7}}));
  EXPECT_EQ(r["health_max"], 6);
  EXPECT_EQ(r["stress_max"], 8);
  EXPECT_EQ(r["hope_max"], 7);
  EXPECT_EQ(r["armor_score"], 1);
  EXPECT_EQ(r["proficiency"], 3);
  // Bard evasion is 10, and the dynamic row adds the current proficiency, which is 2 + 1 = 3 after
  // the static proficiency bonus, so the static bonuses must be applied before the dynamic row is
  // resolved.
  EXPECT_EQ(r["evasion"], 10 + 3);  // the dynamic row reads the proficiency after its own bonus
  ASSERT_EQ(r["attacks"].size(), 1u);
  // The "attack" bonus adds one on top of the weapon trait's modified value, which here includes
  // the +2 from the same bonus.
  EXPECT_EQ(r["attacks"][0]["attack_bonus"], r["modified_traits"]["pre"].get<int>() + 1);
  // The number of damage dice equals the final proficiency: 3 dice of the weapon's d8.
  EXPECT_EQ(r["attacks"][0]["damage"], "3d8");
}

// Warrior level 5 gives proficiency 3, so the d10 weapon rolls 3d10, and attacks keep the order of
// items_in_use.
TEST(DaggerheartRules, WeaponAttacksRollProficiencyDice) {
  json r = recomputed(created({{"main_class", "warrior"}}),
                      {{"level", 5}, {"items_in_use", {weapon("agi", "d10"), weapon("str", "d6", 0)}}});
  ASSERT_EQ(r["attacks"].size(), 2u);
  json sword = r["attacks"][0];
  EXPECT_EQ(sword["damage"], "3d10");
  EXPECT_EQ(sword["damage_bonus"], 1);
  EXPECT_EQ(sword["attack_bonus"], r["modified_traits"]["agi"]);
  EXPECT_EQ(sword["trait"], "agi");
  EXPECT_EQ(sword["distance"], "melee");
  EXPECT_EQ(sword["ready_to_use"], true);
  // The second weapon has hands set to 0, so its attack is listed but not ready to use.
  EXPECT_EQ(r["attacks"][1]["ready_to_use"], false);
}

TEST(DaggerheartRules, RecordMembersTheSheetKeeps) {
  json r = created({{"main_class", "bard"}});
  EXPECT_EQ(r["advantage_dice"], "d6");
  EXPECT_TRUE(r["rally_dice"].is_null());
  // The sheet's chosen rally die survives every recompute.
  EXPECT_EQ(recomputed(r, {{"rally_dice", 8}})["rally_dice"], 8);
  // A die size of 7 is not kept: the rally die turns null instead of causing a refusal in
  // recompute, while check_update refuses 10 and accepts null.
  EXPECT_TRUE(recomputed(r, {{"rally_dice", 7}})["rally_dice"].is_null());
  // An advantage die given as a bare number comes back as a die string.
  EXPECT_EQ(recomputed(r, {{"advantage_dice", 8}})["advantage_dice"], "d8");
  EXPECT_EQ(refused(r, {{"rally_dice", 10}}), Message::dh_rules_rally_invalid);
  EXPECT_EQ(refused(r, {{"rally_dice", nullptr}}), std::nullopt);
}

TEST(DaggerheartRules, StancesComeFromWhatGrantsThem) {
  json plain = created({{"main_class", "warrior"}, {"subclass", "call_of_the_brave"}});
  EXPECT_FALSE(plain["can_have_stances"].get<bool>());
  // The stance is checked against can_have_stances, so a selection without the mechanic leaves
  // stance null.
  json not_allowed = recomputed(plain, {{"selected_stances", {"steady"}}, {"stance", "steady"}});
  EXPECT_TRUE(not_allowed["stance"].is_null());
  EXPECT_EQ(not_allowed["evasion"], 11);  // an inactive stance changes nothing

  // Homebrew data nests a subclass under the system and its class, and its "stances" mechanic
  // alone is enough for can_have_stances.
  json homebrew = {{"daggerheart", {{"subclasses", {{"warrior", {{"iron_form", {{"name", {{"en", "Iron Form"}}}, {"mechanics", {"stances"}}}}}}}}}}};
  json r = dh().create_for_user({{"name", "S"}, {"main_class", "warrior"}, {"subclass", "iron_form"}}, "en", homebrew);
  EXPECT_TRUE(r["can_have_stances"].get<bool>());
  // A stance must already be among the selected stances, and a selected stance must be a known
  // name.
  EXPECT_EQ(refused(r, {{"stance", "steady"}}), Message::dh_rules_stance_invalid);
  EXPECT_EQ(refused(r, {{"selected_stances", {"nope"}}}), Message::dh_rules_stance_invalid);
  // Sending the selection and the active stance together is accepted, so the new selection is used
  // when the stance is checked.
  json steady = recomputed(r, {{"selected_stances", {"steady"}}, {"stance", "steady"}});
  EXPECT_EQ(steady["stance"], "steady");
  EXPECT_EQ(steady["evasion"], 10);  // the warrior's 11, less one
  // Re-sending the active stance is accepted because the stored record already lists it as
  // selected.
  EXPECT_EQ(refused(steady, {{"stance", "steady"}}), std::nullopt);
  json precise = recomputed(steady, {{"selected_stances", {"precise"}}, {"stance", "precise"},
                                     {"items_in_use", {weapon("agi", "d8")}}});
  // Precise does not cost the steady stance's evasion point, so evasion goes back to 11, and it
  // adds one to the attack bonus.
  EXPECT_EQ(precise["evasion"], 11);
  EXPECT_EQ(precise["attacks"][0]["attack_bonus"], precise["modified_traits"]["agi"].get<int>() + 1);
}

TEST(DaggerheartRules, LevelAboveTenIsRefusedNotClamped) {
  json r = created({{"main_class", "bard"}});
  // Levels are refused when they are out of 1–10 and also when they are not an integer, so
  // strings, fractions and null all give the same message.
  for (json level : {json(11), json(0), json(-2), json("5"), json(5.5), json(nullptr)}) {
    EXPECT_EQ(refused(r, {{"level", level}}), Message::dh_rules_level_invalid) << level.dump();
  }
  EXPECT_EQ(refused(r, {{"level", 10}}), std::nullopt);
}

// A troubadour bard at level 1 is the base. Each case sends only the changed members and expects
// the first refusal the rules raise, or none.
TEST(DaggerheartRules, LevelUpChoicesFollowTheSlotsAndBoxes) {
  const json base = created({{"main_class", "bard"}, {"subclass", "troubadour"}});
  struct Case {
    const char* what;
    json sent;
    std::optional<Message> expected;
  };
  // Slots are two per level above 1: level 3 gives 4, so health 2 + stress 2 fit and one more
  // evasion box goes over. At level 5 there are 8 slots, while proficiency at 2 plus four pairs at
  // 2 comes to 10.
  const Case cases[] = {
      {"two slots per level", {{"level", 3}, {"leveling", {{"health", 2}, {"stress", 2}}}}, std::nullopt},
      {"more slots than levels give", {{"level", 3}, {"leveling", {{"health", 2}, {"stress", 2}, {"evasion", 1}}}},
       Message::dh_rules_slots_exceeded},
      {"tier 2 has two hit point boxes", {{"level", 4}, {"leveling", {{"health", 3}}}}, Message::dh_rules_boxes_exceeded},
      {"one evasion box at tier 2", {{"level", 4}, {"leveling", {{"evasion", 2}}}}, Message::dh_rules_boxes_exceeded},
      {"no proficiency boxes before tier 3", {{"level", 4}, {"leveling", {{"proficiency", 1}}}},
       Message::dh_rules_boxes_exceeded},
      {"proficiency costs two slots", {{"level", 5}, {"leveling", {{"proficiency", 1}, {"health", 2}, {"stress", 2}, {"evasion", 2}, {"experience", 2}}}},
       Message::dh_rules_slots_exceeded},
      {"subclass and multiclass share tier − 2", {{"level", 5}, {"leveling", {{"subclass", 1}, {"multiclass", 1}}}},
       Message::dh_rules_late_options},
      {"three trait boxes per tier", {{"level", 4}, {"leveling", {{"traits", {{"2", 4}}}}}}, Message::dh_rules_boxes_exceeded},
      {"traits of a tier not reached", {{"level", 4}, {"leveling", {{"traits", {{"3", 1}}}}}}, Message::dh_rules_traits_invalid},
      {"two traits per box", {{"level", 2}, {"leveling", {{"traits", {{"2", 1}}}, {"selected_traits", {{"2", {"agi", "str", "fin"}}}}}}},
       Message::dh_rules_traits_invalid},
      {"a trait once per tier", {{"level", 2}, {"leveling", {{"traits", {{"2", 1}}}, {"selected_traits", {{"2", {"agi", "agi"}}}}}}},
       Message::dh_rules_traits_invalid},
      {"traits chosen", {{"level", 2}, {"leveling", {{"traits", {{"2", 1}}}, {"selected_traits", {{"2", {"agi", "str"}}}}}}},
       std::nullopt},
      {"mastery rank at most 3", {{"level", 10}, {"leveling", {{"subclass", 2}}}, {"subclasses_mastery", {{"troubadour", 4}}}},
       Message::dh_rules_mastery_invalid},
      {"an upgrade needs its box", {{"level", 5}, {"subclasses_mastery", {{"troubadour", 2}}}}, Message::dh_rules_upgrades_exceeded},
      {"an upgrade with its box", {{"level", 5}, {"leveling", {{"subclass", 1}}}, {"subclasses_mastery", {{"troubadour", 2}}}},
       std::nullopt},
      {"a class needs its multiclass boxes", {{"level", 5}, {"classes", {{"bard", 4}, {"wizard", 1}}}},
       Message::dh_rules_multiclass_exceeded},
      {"a new class needs its subclass and domain",
       {{"level", 5}, {"leveling", {{"multiclass", 1}}}, {"classes", {{"bard", 4}, {"wizard", 1}}}},
       Message::dh_rules_multiclass_incomplete},
      {"the domain must be the new class's",
       {{"level", 5}, {"leveling", {{"multiclass", 1}}}, {"classes", {{"bard", 4}, {"wizard", 1}}},
        {"subclasses", {{"bard", "troubadour"}, {"wizard", "school_of_war"}}}, {"domains", {{"wizard", "blade"}}}},
       Message::dh_rules_multiclass_incomplete},
      {"multiclass with all its choices",
       {{"level", 5}, {"leveling", {{"multiclass", 1}}}, {"classes", {{"bard", 4}, {"wizard", 1}}},
        {"subclasses", {{"bard", "troubadour"}, {"wizard", "school_of_war"}}}, {"domains", {{"wizard", "splendor"}}},
        {"subclasses_mastery", {{"troubadour", 1}, {"school_of_war", 1}}}},
       std::nullopt},
      {"a leveling of the wrong type", {{"leveling", "lots"}}, Message::member_wrong_type},
  };
  // Each case uses the same stored base, so no case depends on the one before it.
  for (const Case& c : cases) EXPECT_EQ(refused(base, c.sent), c.expected) << c.what;
}

// Shows what recompute adds to the record once a multiclass update of the kind accepted above is
// applied.
TEST(DaggerheartRules, MulticlassAddsClassSubclassAndDomain) {
  json r = recomputed(created({{"main_class", "bard"}, {"subclass", "troubadour"}}),
                      {{"level", 5}, {"leveling", {{"multiclass", 1}}}, {"classes", {{"bard", 4}, {"wizard", 1}}},
                       {"subclasses", {{"bard", "troubadour"}, {"wizard", "school_of_war"}}},
                       {"domains", {{"wizard", "splendor"}}}});
  EXPECT_EQ(r["classes"], json({{"bard", 4}, {"wizard", 1}}));
  // The domains are the bard's two plus the one chosen for the wizard, listed in sorted order.
  EXPECT_EQ(r["selected_domains"], json({"codex", "grace", "splendor"}));
  EXPECT_EQ(r["health_max"], 6);  // the bard's 5 and School of War's extra slot
  bool wizard_feature = false;
  for (const json& f : r["features"]) wizard_feature = wizard_feature || f["origin_value"] == "wizard";
  EXPECT_TRUE(wizard_feature);
}

// The features list carries catalogue text for every entry, and ancestry, community, class and
// subclass are the only origins on a fresh character.
TEST(DaggerheartRules, FeaturesComeFromOriginsClassesAndLoadout) {
  json r = created({{"heritage", "elf"}, {"community", "loreborne"}, {"main_class", "ranger"}, {"subclass", "beastbound"}});
  std::set<std::string> origins;
  for (const json& f : r["features"]) {
    origins.insert(f["origin"].get<std::string>());
    EXPECT_TRUE(f.contains("catalogue_texts")) << f.dump();
  }
  EXPECT_EQ(origins, (std::set<std::string>{"ancestry", "community", "class", "subclass"}));

  // A card in the loadout shows as a feature, a card in the vault does not; the player's use count is kept.
  json cards = recomputed(r, {{k_domain_cards, {{{"id", 1}, {"slug", "rune-ward"}, {"ready_to_use", true}},
                                                {{"id", 2}, {"slug", "unleash-chaos"}, {"ready_to_use", false}}}}});
  // The use count is kept through ready_to_use: only the card marked true in the loadout adds a
  // domain_card feature.
  int from_cards = 0;
  for (json& f : cards["features"]) {
    if (f["origin"] == "domain_card") {
      ++from_cards;
      EXPECT_EQ(f["slug"], "rune-ward");
    }
  }
  EXPECT_EQ(from_cards, 1);
  // A feature the player wrote with origin "character" survives a recompute with no changes,
  // unchanged and at the end of the list.
  json personal = {{"id", 5}, {"title", "Mine"}, {"description", "x"}, {"origin", "character"}};
  cards["features"].push_back(personal);
  EXPECT_EQ(recomputed(cards, json::object())["features"].back(), personal);
}

TEST(DaggerheartRules, DomainCardLimits) {
  // Wizard at level 2 can hold level + 1 = 3 cards, taken from its two domains.
  json r = recomputed(created({{"main_class", "wizard"}}), {{"level", 2}});  // codex and splendor, 3 cards
  auto card = [](const char* slug, const char* domain, int level) {
    return json{{"slug", slug}, {"origin_value", domain}, {"conditions", {{"level", level}}}};
  };
  // Builds a record owning count cards with the first ready cards in the loadout, so card counts
  // and loadout size can be varied apart from each other.
  auto owning = [&](int count, int ready) {
    json owned = json::array();
    for (int i = 0; i < count; ++i) owned.push_back({{"slug", "c" + std::to_string(i)}, {"ready_to_use", i < ready}});
    json out = r;
    out[k_domain_cards] = owned;
    return out;
  };
  struct Case {
    const char* what;
    json record;
    json card;
    std::optional<Message> expected;
  };
  json multiclass = r;
  multiclass["domains"] = {{"bard", "grace"}};
  // The domain may come from a multiclass domains entry, the card level may not exceed the
  // character level, a slug may be owned only once, and a card without a slug is unknown.
  const Case cases[] = {
      {"a card of the class's domain", r, card("new", "codex", 2), std::nullopt},
      {"another domain", r, card("new", "blade", 1), Message::dh_rules_card_domain},
      {"the multiclass domain counts", multiclass, card("new", "grace", 1), std::nullopt},
      {"above the level", r, card("new", "codex", 3), Message::dh_rules_card_level},
      {"owned already", owning(1, 1), card("c0", "codex", 1), Message::dh_rules_card_owned},
      {"no cards left", owning(3, 3), card("new", "codex", 1), Message::dh_rules_card_limit},
      {"no slug", r, json::object(), Message::dh_rules_card_unknown},
  };
  for (const Case& c : cases) EXPECT_EQ(card_refusal(c.record, c.card), c.expected) << c.what;

  // Four ready cards still leave room in the loadout, while five ready out of six fill it.
  EXPECT_TRUE(joins_loadout(owning(4, 4)));
  EXPECT_FALSE(joins_loadout(owning(6, 5)));
  json full = owning(6, 5);
  // With the loadout full, only moving a card into it is refused. Taking a loaded card out, or
  // re-sending it as ready, is accepted.
  EXPECT_EQ(loadout_refusal(full, full[k_domain_cards][5], true), Message::dh_rules_loadout_full);
  EXPECT_EQ(loadout_refusal(full, full[k_domain_cards][0], false), std::nullopt);
  EXPECT_EQ(loadout_refusal(full, full[k_domain_cards][0], true), std::nullopt);
}

TEST(DaggerheartRules, CompanionNumbersAndTraining) {
  json companion = {{"leveling", {{"aware", 2}, {"resilient", 1}, {"vicious", 1}}}, {"damage", "d8"}, {"distance", "melee"}};
  // Level 5 allows 5 − 1 = 4 training boxes, and aware 2, resilient 1 and vicious 1 use all four.
  // Two aware boxes take evasion to 14, and resilient takes stress to 4.
  CompanionNumbers n = companion_numbers(companion, 5);
  EXPECT_EQ(n.evasion, 14);
  EXPECT_EQ(n.stress_max, 4);
  EXPECT_EQ(n.training_allowed, 4);
  EXPECT_EQ(n.training_marked, 4);
  // An evasion bonus that adds "level" is resolved against the level passed in, so 14 + 5 = 19.
  companion["active_bonuses"] = {{{"value", {{"evasion", {{"type", "add"}, {"value", "level"}}}}}}};
  EXPECT_EQ(companion_numbers(companion, 5).evasion, 19);

  struct Case {
    const char* what;
    json companion;
    int level;
    std::optional<Message> expected;
  };
  // Training is limited by level − 1 boxes and by options that allow a single box. A larger die or
  // a longer range each needs one vicious box, so one box can't cover both, and a die outside the
  // scale is a type error, not a training refusal.
  const Case cases[] = {
      {"within the level", {{"leveling", {{"aware", 1}, {"light", 1}}}}, 3, std::nullopt},
      {"more boxes than levels", {{"leveling", {{"aware", 1}, {"light", 1}}}}, 2, Message::dh_rules_companion_training},
      {"a one-box option", {{"leveling", {{"light", 2}}}}, 10, Message::dh_rules_companion_training},
      {"an unknown option", {{"leveling", {{"flying", 1}}}}, 10, Message::dh_rules_companion_training},
      {"a bigger die needs Vicious", {{"damage", "d8"}}, 10, Message::dh_rules_companion_attack},
      {"die and range share Vicious", {{"leveling", {{"vicious", 1}}}, {"damage", "d8"}, {"distance", "very close"}}, 10,
       Message::dh_rules_companion_attack},
      {"a die off the scale", {{"damage", "d20"}}, 10, Message::member_wrong_type},
  };
  for (const Case& c : cases) {
    auto refusal = companion_refusal(c.companion, c.level);
    EXPECT_EQ(refusal ? std::optional<Message>(refusal->message) : std::nullopt, c.expected) << c.what;
  }
}

TEST(DaggerheartRules, BeastformsByTier) {
  json druid = created({{"main_class", "druid"}, {"subclass", "warden_of_renewal"}});
  ASSERT_TRUE(druid["can_have_beastform"].get<bool>());
  // Agile Scout adds one agility and two evasion to the druid's 10, replaces the weapon attacks
  // with a single 1d4, and adds a beastform feature.
  json scout = recomputed(druid, {{"beastform", "agile_scout"}});
  EXPECT_EQ(scout["modified_traits"]["agi"], druid["modified_traits"]["agi"].get<int>() + 1);
  EXPECT_EQ(scout["evasion"], 12);
  ASSERT_EQ(scout["attacks"].size(), 1u);
  EXPECT_EQ(scout["attacks"][0]["damage"], "1d4");
  bool form_feature = false;
  for (const json& f : scout["features"]) form_feature = form_feature || f["origin"] == "beastform";
  EXPECT_TRUE(form_feature);

  json tier3 = recomputed(druid, {{"level", 5}});
  json tier4 = recomputed(druid, {{"level", 8}});
  // The legendary beast builds on a tier-1 base beast named in "beast" and adds its own bonuses on
  // top of it.
  json legendary = recomputed(tier3, {{"beastform", "legendary_beast"}, {"beast", "agile_scout"}});
  EXPECT_EQ(legendary["modified_traits"]["agi"], tier3["modified_traits"]["agi"].get<int>() + 2);
  // Evasion is the druid's 10, plus Agile Scout's 2, plus Legendary Beast's 2.
  EXPECT_EQ(legendary["evasion"], 10 + 2 + 2);
  // At level 5, proficiency 3 sets the number of dice for the base beast's d4, and the upgrade
  // sets the flat bonus to 6.
  EXPECT_EQ(legendary["attacks"][0]["damage"], "3d4");
  EXPECT_EQ(legendary["attacks"][0]["damage_bonus"], 6);

  json two = {{"agile_scout", {{"adv", {"sneak"}}, {"features", {"agile"}}}}, {"armored_sentry", json::object()}};
  json three = two;
  three["pack_predator"] = json::object();
  struct Case {
    const char* what;
    json stored;
    json sent;
    std::optional<Message> expected;
  };
  // Forms are limited by tier and class. A base beast is allowed only with an upgraded form and
  // must be of tier 1. Legendary hybrid takes two forms even at tier 4, and mythic hybrid takes
  // three. Advantages chosen for a hybrid must belong to their form and stay within the hybrid's
  // count.
  const Case cases[] = {
      {"a form of the tier", druid, {{"beastform", "agile_scout"}}, std::nullopt},
      {"a form above the tier", druid, {{"beastform", "armored_sentry"}}, Message::dh_rules_beastform_unavailable},
      {"an unknown form", druid, {{"beastform", "dragon"}}, Message::dh_rules_beastform_unavailable},
      {"no beastform for others", created({{"main_class", "bard"}}), {{"beastform", "agile_scout"}},
       Message::dh_rules_beastform_unavailable},
      {"a base beast of tier 1", tier3, {{"beastform", "legendary_beast"}, {"beast", "agile_scout"}}, std::nullopt},
      {"a base beast too strong", tier3, {{"beastform", "legendary_beast"}, {"beast", "armored_sentry"}},
       Message::dh_rules_beast_invalid},
      {"a beast without an upgraded form", druid, {{"beastform", "agile_scout"}, {"beast", "agile_scout"}},
       Message::dh_rules_beast_invalid},
      {"two forms at tier 3", tier3, {{"beastform", "legendary_hybrid"}, {"hybrid", two}}, std::nullopt},
      {"three forms at tier 3", tier3, {{"beastform", "legendary_hybrid"}, {"hybrid", three}}, Message::dh_rules_hybrid_forms},
      {"three forms at tier 4 are still too many for a legendary hybrid", tier4,
       {{"beastform", "legendary_hybrid"}, {"hybrid", three}}, Message::dh_rules_hybrid_forms},
      {"three forms for a mythic hybrid", tier4, {{"beastform", "mythic_hybrid"}, {"hybrid", three}}, std::nullopt},
      {"an advantage the form lacks", tier3,
       {{"beastform", "legendary_hybrid"}, {"hybrid", {{"agile_scout", {{"adv", {"swim"}}}}}}}, Message::dh_rules_hybrid_choices},
      {"more advantages than the hybrid picks", tier3,
       {{"beastform", "legendary_hybrid"},
        {"hybrid", {{"agile_scout", {{"adv", {"deceive", "locate", "sneak"}}}}, {"nimble_grazer", {{"adv", {"leap", "sprint"}}}}}}},
       Message::dh_rules_hybrid_choices},
  };
  for (const Case& c : cases) EXPECT_EQ(refused(c.stored, c.sent), c.expected) << c.what;

  // Another form drops the old beast and hybrid.
  json changed = {{"beastform", "agile_scout"}};
  // check_update may write into the sent changes: switching form clears beast to null and hybrid
  // to an empty object.
  ASSERT_FALSE(dh().check_update(legendary, changed));
  EXPECT_TRUE(changed["beast"].is_null());
  EXPECT_EQ(changed["hybrid"], json::object());
}

TEST(DaggerheartRules, OddMemberValuesNeverFail) {
  const json base = recomputed(created({{"main_class", "druid"}, {"subclass", "warden_of_renewal"}}), {{"level", 5}});
  // The odd values cover null, a string, a negative number, a huge float, a mixed array, a nested
  // object and a boolean, so every member meets each JSON type.
  const json odd[] = {nullptr, "x", -1, 1e300, json::array({1, "a"}), json::object({{"x", json::array()}}), true};
  for (const char* member : {"level", "traits", "leveling", "classes", "subclasses", "subclasses_mastery", "domains",
                             "scars", "experience", "rally_dice", "advantage_dice", "stance", "selected_stances",
                             "beastform", "beast", "hybrid", "transformation", "transformations", "items_in_use",
                             "active_bonuses", "features", k_domain_cards, "heritage_features", "hope_marked",
                             "main_class", "selected_domains", "homebrew_mechanics"}) {
    for (const json& value : odd) {
      json record = base;
      record[member] = value;
      EXPECT_NO_THROW(dh().recompute(record)) << member << " = " << value.dump();
      json sent = {{member, value}};
      EXPECT_NO_THROW(dh().check_update(base, sent)) << member << " = " << value.dump();
      json nested = base;
      // The same odd value is put under leveling, under its trait boxes and as the tier-2 trait
      // selection, so the nested leveling readers are tested too.
      nested["leveling"] = {{member, value}, {"traits", {{member, value}}}, {"selected_traits", {{"2", value}}}};
      EXPECT_NO_THROW(dh().recompute(nested)) << member;
      EXPECT_NO_THROW(leveling_refusal(nested)) << member;
      EXPECT_NO_THROW(beastform_refusal(record)) << member;
      EXPECT_NO_THROW(card_refusal(record, {{"slug", value}, {"origin_value", value}, {"conditions", value}}));
      EXPECT_NO_THROW(companion_refusal({{member, value}, {"leveling", {{"aware", value}}}, {"damage", value}}, 3));
    }
  }
}

// Runs the service from the fixture, so the tests can send HTTP requests to m_port with a user's
// token.
class DaggerheartRulesService : public testing::ServiceTest {};

TEST_F(DaggerheartRulesService, RefusalsOverTheWireLeaveTheRecord) {
  std::string token = token_for("alice");
  json dh = testing::create_character(m_port, token, "daggerheart", {{"name", "D"}, {"main_class", "bard"}});
  ASSERT_TRUE(dh.is_object());
  std::string path = "/frontend/daggerheart/characters/" + dh["id"].get<std::string>() + ".json";
  auto patch = [&](const json& character) {
    return testing::call_as(m_port, token, "PATCH", path, json{{"character", character}}.dump());
  };
  // Each of these breaks a rule checked above: a level over 10, three hit point boxes at tier 1
  // and a rally die of 12. Each must give 422 with a non-empty error list.
  for (json sent : {json{{"level", 11}}, json{{"level", 2}, {"leveling", {{"health", 3}}}}, json{{"rally_dice", 12}}}) {
    auto reply = patch(sent);
    EXPECT_EQ(reply.status, 422u) << sent.dump() << reply.body;
    EXPECT_FALSE(reply.errors().empty()) << sent.dump();
  }
  // An accepted patch comes back with the recomputed record, not only the sent members.
  auto saved = patch({{"level", 3}, {"leveling", {{"health", 2}, {"evasion", 1}}}, {"rally_dice", 6}});
  ASSERT_EQ(saved.status, 200u) << saved.body;
  json character = saved.json()["character"];
  EXPECT_EQ(character["level"], 3);
  // The bard's 5 hit points plus two boxes make 7, and its 10 evasion plus one box makes 11.
  EXPECT_EQ(character["health_max"], 7);
  EXPECT_EQ(character["evasion"], 11);
  EXPECT_EQ(character["rally_dice"], 6);
  EXPECT_FALSE(character["features"].empty());

  // Over HTTP, an odd value is tolerated if the reply is either success or a refusal; a 500 or any
  // other status fails the test.
  const json odd[] = {nullptr, "x", -1, 1e300, json::array({1}), json::object({{"x", json::array()}})};
  for (const char* member : {"level", "traits", "leveling", "classes", "subclasses_mastery", "domains", "rally_dice",
                             "stance", "selected_stances", "beastform", "hybrid", "scars", "features", "domain_cards"}) {
    for (const json& value : odd) {
      for (bool head : {false, true}) {
        // The request is sent with only_head set both ways, so each member and value is sent
        // twice.
        auto reply = testing::call_as(m_port, token, "PATCH", path,
                                      json{{"character", {{member, value}}}, {"only_head", head}}.dump());
        EXPECT_TRUE(reply.status == 200u || reply.status == 422u) << member << " = " << value.dump() << ": " << reply.status;
      }
    }
  }
  // After all the odd patches, the character still loads through the generic characters endpoint.
  EXPECT_EQ(testing::call_as(m_port, token, "GET", "/frontend/characters/" + dh["id"].get<std::string>() + ".json").status,
            200u);
}

}  // namespace
}  // namespace tomewright::systems::daggerheart
