// D&D features assembled from the catalogue: which appear, their limits, the
// player's state across rebuilds and rests, the effects the service applies,
// the beastform's temporary hit points, and the feature endpoint's access.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "blocks_fixture.h"
#include "api/feature_texts.h"
#include "systems/dnd/dnd_features.h"
#include "systems/dnd/dnd_health.h"
#include "systems/dnd/dnd_record.h"

namespace tomewright::systems::dnd {
namespace {

using nlohmann::json;

json hero(Edition edition, const std::string& main_class, json extra = json::object()) {
  json form = {{"name", "Hero"}, {"main_class", main_class}};
  if (extra.is_object()) form.update(extra);
  return create_record(edition, form, "en");
}

void set_class(json& record, Edition edition, const std::string& key, int level, const std::string& subclass = {}) {
  record["classes"][key] = level;
  record["subclasses"][key] = subclass.empty() ? json(nullptr) : json(subclass);
  recompute_record(record, edition);
}

json* feature(json& record, std::string_view slug) {
  for (json& entry : record["features"]) {
    if (entry["slug"] == slug) return &entry;
  }
  return nullptr;
}

TEST(DndFeatures, PresentByOriginClassLevelAndSubclass) {
  struct Case {
    Edition edition;
    const char* main_class;
    int level;
    const char* subclass;
    json form;
    std::vector<const char*> present;
    std::vector<const char*> absent;
  };
  const Case cases[] = {
      {Edition::dnd2024, "fighter", 1, "", {{"species", "orc"}},
       {"orc_adrenaline_rush", "fighter_second_wind", "fighter_fighting_style"},
       {"fighter_action_surge", "champion_improved_critical"}},
      {Edition::dnd2024, "fighter", 3, "", {}, {"fighter_action_surge"}, {"champion_improved_critical"}},
      {Edition::dnd2024, "fighter", 3, "champion", {}, {"champion_improved_critical"}, {"fighter_extra_attack"}},
      {Edition::dnd2024, "rogue", 3, "soulknife", {{"species", "elf"}, {"legacy", "drow"}},
       {"elf_darkvision", "drow_elven_lineage", "rogue_expertise", "soulknife_psionic_power"}, {"rogue_expertise_2"}},
      {Edition::dnd5, "cleric", 1, "life_domain", {{"race", "elf"}, {"subrace", "high_elf"}},
       {"elf_trance", "high_elf_cantrip", "life_domain_disciple_of_life"}, {"cleric_channel_divinity"}},
      {Edition::dnd5, "cleric", 1, "", {{"race", "dwarf"}}, {"dwarf_darkvision"},
       {"life_domain_disciple_of_life", "high_elf_cantrip"}},
      {Edition::dnd5, "wizard", 2, "school_of_divination", {}, {"wizard_arcane_recovery", "school_of_divination_portent"},
       {}},
  };
  for (const Case& c : cases) {
    json record = hero(c.edition, c.main_class, c.form);
    set_class(record, c.edition, c.main_class, c.level, c.subclass);
    std::string what = std::string(c.main_class) + " " + std::to_string(c.level) + " " + c.subclass;
    for (const char* slug : c.present) EXPECT_NE(feature(record, slug), nullptr) << what << ": " << slug;
    for (const char* slug : c.absent) EXPECT_EQ(feature(record, slug), nullptr) << what << ": " << slug;
  }
}

TEST(DndFeatures, EntriesAreFullRecordsInOriginThenLevelOrder) {
  json record = hero(Edition::dnd2024, "fighter", {{"species", "human"}, {"background", "soldier"}});
  set_class(record, Edition::dnd2024, "fighter", 5, "champion");
  std::vector<std::string> origins;
  std::vector<std::string> slugs;
  for (const json& entry : record["features"]) {
    for (const char* member : {"id", "slug", "title", "description", "kind", "value", "info", "used_count",
                               "limit_refresh", "price", "continious", "active", "origin", "origin_value"}) {
      EXPECT_TRUE(entry.contains(member)) << entry["slug"] << " lacks " << member;
    }
    EXPECT_TRUE(entry["id"].is_number_integer());
    if (origins.empty() || origins.back() != entry["origin"]) origins.push_back(entry["origin"]);
    slugs.push_back(entry["slug"]);
  }
  EXPECT_EQ(origins, (std::vector<std::string>{"species", "class", "subclass", "feat"}));
  auto at = [&](const char* slug) { return std::find(slugs.begin(), slugs.end(), slug) - slugs.begin(); };
  EXPECT_LT(at("fighter_second_wind"), at("fighter_action_surge"));
  EXPECT_LT(at("fighter_action_surge"), at("fighter_extra_attack"));
  EXPECT_LT(at("fighter_extra_attack"), at("champion_improved_critical"));
}

TEST(DndFeatures, LimitsFollowClassLevelAbilityAndProficiency) {
  struct Case {
    Edition edition;
    const char* main_class;
    int level;
    json abilities;
    const char* slug;
    int limit;
    const char* refresh;
  };
  const Case cases[] = {
      {Edition::dnd5, "barbarian", 1, {}, "barbarian_rage", 2, "long_rest"},
      {Edition::dnd5, "barbarian", 3, {}, "barbarian_rage", 3, "long_rest"},
      {Edition::dnd5, "barbarian", 6, {}, "barbarian_rage", 4, "long_rest"},
      {Edition::dnd5, "barbarian", 12, {}, "barbarian_rage", 5, "long_rest"},
      {Edition::dnd2024, "barbarian", 17, {}, "barbarian_rage", 6, "one_at_short_rest"},
      {Edition::dnd2024, "bard", 1, {{"cha", 8}}, "bard_bardic_inspiration", 1, "long_rest"},
      {Edition::dnd2024, "bard", 5, {{"cha", 16}}, "bard_bardic_inspiration", 3, "short_rest"},
      {Edition::dnd5, "monk", 7, {}, "monk_ki", 7, "short_rest"},
      {Edition::dnd2024, "monk", 5, {}, "monk_monks_focus", 5, "short_rest"},
      {Edition::dnd2024, "sorcerer", 4, {}, "sorcerer_font_of_magic", 4, "long_rest"},
      {Edition::dnd2024, "paladin", 3, {}, "paladin_lay_on_hands", 15, "long_rest"},
      {Edition::dnd5, "paladin", 1, {{"cha", 14}}, "paladin_divine_sense", 3, "long_rest"},
      {Edition::dnd2024, "cleric", 6, {}, "cleric_channel_divinity", 3, "one_at_short_rest"},
      {Edition::dnd5, "cleric", 6, {}, "cleric_channel_divinity", 2, "short_rest"},
      {Edition::dnd2024, "fighter", 4, {}, "fighter_second_wind", 3, "one_at_short_rest"},
      {Edition::dnd5, "fighter", 17, {}, "fighter_action_surge", 2, "short_rest"},
      {Edition::dnd2024, "druid", 2, {}, "druid_wild_shape", 2, "one_at_short_rest"},
      {Edition::dnd2024, "wizard", 1, {}, "wizard_arcane_recovery", 1, "long_rest"},
  };
  for (const Case& c : cases) {
    json record = hero(c.edition, c.main_class);
    for (const auto& [ability, score] : c.abilities.items()) record["abilities"][ability] = score;
    set_class(record, c.edition, c.main_class, c.level);
    const json* entry = feature(record, c.slug);
    ASSERT_NE(entry, nullptr) << c.slug << " at " << c.level;
    EXPECT_EQ((*entry)["limit"], c.limit) << c.slug << " at " << c.level;
    EXPECT_EQ((*entry)["limit_refresh"], c.refresh) << c.slug << " at " << c.level;
    EXPECT_EQ((*entry)["used_count"], 0) << c.slug;
  }
  // Proficiency-bound uses of a species trait grow with the character.
  json orc = hero(Edition::dnd2024, "fighter", {{"species", "orc"}});
  set_class(orc, Edition::dnd2024, "fighter", 9);
  EXPECT_EQ((*feature(orc, "orc_adrenaline_rush"))["limit"], 4);
}

TEST(DndFeatures, PlayerStateSurvivesRebuildsLevelsAndLeaving) {
  const Edition e = Edition::dnd2024;
  json record = hero(e, "fighter");
  set_class(record, e, "fighter", 2);
  json* style = feature(record, "fighter_fighting_style");
  json* wind = feature(record, "fighter_second_wind");
  ASSERT_TRUE(style && wind);
  json style_id = (*style)["id"];
  (*style)["value"] = "archery";
  (*wind)["used_count"] = 1;
  record["features"].push_back({{"id", 999}, {"slug", "my_trick"}, {"title", "My trick"}, {"kind", "text"}});
  recompute_record(record, e);
  set_class(record, e, "fighter", 4);
  EXPECT_EQ((*feature(record, "fighter_fighting_style"))["value"], "archery");
  EXPECT_EQ((*feature(record, "fighter_fighting_style"))["id"], style_id);
  EXPECT_EQ((*feature(record, "fighter_second_wind"))["used_count"], 1);
  EXPECT_EQ((*feature(record, "fighter_second_wind"))["limit"], 3);
  ASSERT_NE(feature(record, "my_trick"), nullptr);
  EXPECT_EQ((*feature(record, "my_trick"))["title"], "My trick");

  // A class taken away and given back brings the choice kept by slug.
  record["feature_choices"]["rogue_expertise"] = {{"value", {"stealth"}}};
  set_class(record, e, "rogue", 1);
  EXPECT_EQ((*feature(record, "rogue_expertise"))["value"], json({"stealth"}));
  record["classes"].erase("rogue");
  recompute_record(record, e);
  EXPECT_EQ(feature(record, "rogue_expertise"), nullptr);
  set_class(record, e, "rogue", 1);
  EXPECT_EQ((*feature(record, "rogue_expertise"))["value"], json({"stealth"}));

  // Spent uses never exceed a lowered limit.
  (*feature(record, "fighter_second_wind"))["used_count"] = 3;
  set_class(record, e, "fighter", 1);
  EXPECT_EQ((*feature(record, "fighter_second_wind"))["used_count"], 2);
}

TEST(DndFeatures, RestsRestoreByRefreshAndTheRebuildKeepsIt) {
  const Edition e = Edition::dnd5;
  json record = hero(e, "fighter");
  set_class(record, e, "fighter", 9);
  struct Spent {
    const char* slug;
    int used, after_short;
  };
  const Spent spent[] = {{"fighter_second_wind", 1, 0}, {"fighter_action_surge", 1, 0}, {"fighter_indomitable", 1, 1}};
  for (const Spent& s : spent) {
    (*feature(record, s.slug))["used_count"] = s.used;
    record["feature_choices"][s.slug] = {{"used_count", s.used}};
  }
  apply_rest(record, e, RestKind::short_rest, {}, nullptr);
  recompute_record(record, e);
  for (const Spent& s : spent) EXPECT_EQ((*feature(record, s.slug))["used_count"], s.after_short) << s.slug;
  apply_rest(record, e, RestKind::long_rest, {}, nullptr);
  recompute_record(record, e);
  EXPECT_EQ((*feature(record, "fighter_indomitable"))["used_count"], 0);

  // One use a short rest, all of them on a long one.
  json barbarian = hero(Edition::dnd2024, "barbarian");
  set_class(barbarian, Edition::dnd2024, "barbarian", 3);
  (*feature(barbarian, "barbarian_rage"))["used_count"] = 3;
  apply_rest(barbarian, Edition::dnd2024, RestKind::short_rest, {}, nullptr);
  recompute_record(barbarian, Edition::dnd2024);
  EXPECT_EQ((*feature(barbarian, "barbarian_rage"))["used_count"], 2);
}

int skill_field(const json& record, std::string_view slug, const char* member) {
  for (const json& skill : record["skills"]) {
    if (skill["slug"] == slug) return skill[member].get<int>();
  }
  return -100;
}

TEST(DndFeatures, ExpertiseDoublesProficiencyOfChosenProficientSkills) {
  for (Edition e : {Edition::dnd5, Edition::dnd2024}) {
    json record = hero(e, "rogue");
    record["selected_skills"] = e == Edition::dnd5 ? json{"stealth"} : json{{"stealth", 1}};
    recompute_record(record, e);
    int base = skill_field(record, "stealth", "modifier");
    int unproficient = skill_field(record, "arcana", "modifier");
    (*feature(record, "rogue_expertise"))["value"] = {"stealth", "arcana"};
    recompute_record(record, e);
    recompute_record(record, e);  // applied once, not once per save
    EXPECT_EQ(skill_field(record, "stealth", "modifier"), base + 2) << provider_of(e);
    EXPECT_EQ(skill_field(record, "arcana", "modifier"), unproficient) << provider_of(e);
    EXPECT_EQ(skill_field(record, "stealth", "level"), e == Edition::dnd5 ? 1 : 2) << provider_of(e);
    (*feature(record, "rogue_expertise"))["value"] = json::array();
    recompute_record(record, e);
    EXPECT_EQ(skill_field(record, "stealth", "modifier"), base) << provider_of(e);
    EXPECT_EQ(skill_field(record, "stealth", "level"), 1) << provider_of(e);
  }
}

TEST(DndFeatures, DefenseStyleAddsOneWhileArmoured) {
  json armour = {{"id", 1}, {"kind", "armor"}, {"info", {{"ac", 16}, {"max_dex", 0}, {"armor_skill", "heavy"}}}};
  struct Case {
    Edition edition;
    const char* style;
    bool armoured;
    int bonus;
  };
  for (Case c : {Case{Edition::dnd5, "defense", true, 1}, Case{Edition::dnd5, "defense", false, 0},
                 Case{Edition::dnd2024, "defense", true, 1}, Case{Edition::dnd2024, "archery", true, 0}}) {
    json record = hero(c.edition, "fighter");
    if (c.armoured) record["items_in_use"] = json::array({armour});
    recompute_record(record, c.edition);
    int before = record["armor_class"];
    (*feature(record, "fighter_fighting_style"))["value"] = c.style;
    recompute_record(record, c.edition);
    EXPECT_EQ(record["armor_class"], before + c.bonus) << c.style << " armoured " << c.armoured;
  }
}

TEST(DndFeatures, ChosenFeatsAreFeatFeatures) {
  json record = hero(Edition::dnd2024, "fighter", {{"background", "soldier"}});
  record["selected_talents"]["alert"] = 1;
  record["selected_feats"] = {"defense"};
  recompute_record(record, Edition::dnd2024);
  for (const char* slug : {"alert", "defense"}) {
    const json* entry = feature(record, slug);
    ASSERT_NE(entry, nullptr) << slug;
    EXPECT_EQ((*entry)["origin"], "feat");
    EXPECT_EQ((*entry)["origin_value"], slug);
  }
  json dnd5 = hero(Edition::dnd5, "fighter");
  EXPECT_EQ(feature(dnd5, "alert"), nullptr);
}

TEST(DndFeatures, ReadersGetTheirLanguage) {
  json record = hero(Edition::dnd2024, "fighter");
  json ru = record;
  api::localize_features(ru, "ru");
  json es = record;
  api::localize_features(es, "es");
  const json* stored = feature(record, "fighter_second_wind");
  EXPECT_EQ((*stored)["title"], "Second Wind");
  EXPECT_TRUE(stored->contains("catalogue_texts"));
  EXPECT_EQ((*feature(ru, "fighter_second_wind"))["title"], "Второе дыхание");
  EXPECT_EQ((*feature(es, "fighter_second_wind"))["title"], "Tomar aliento");
  EXPECT_NE((*feature(es, "fighter_second_wind"))["description"].get<std::string>().find("<p>"), std::string::npos);
  EXPECT_FALSE(feature(ru, "fighter_second_wind")->contains("catalogue_texts"));
  // Options stay key → localized text for the client to read.
  EXPECT_EQ((*feature(ru, "fighter_fighting_style"))["options"]["defense"]["ru"], "Оборона");
}

TEST(DndFeatures, TakingABeastformGrantsDruidLevelTemporaryHitPointsOnce) {
  const Edition e = Edition::dnd2024;
  json record = hero(e, "druid");
  set_class(record, e, "druid", 4);
  auto temp = [&] { return record["health"]["temp"].get<int>(); };
  record["beastform"] = "wolf";
  recompute_record(record, e);
  EXPECT_EQ(temp(), 4);
  record["health"]["temp"] = 1;  // some spent; later saves grant nothing
  recompute_record(record, e);
  EXPECT_EQ(temp(), 1);
  record["beastform"] = nullptr;
  recompute_record(record, e);
  record["health"]["temp"] = 9;  // more than the druid level is kept
  record["beastform"] = "boar";
  recompute_record(record, e);
  EXPECT_EQ(temp(), 9);
  record["beastform"] = nullptr;
  recompute_record(record, e);
  record["health"]["temp"] = 0;
  record["beastform"] = "boar";
  recompute_record(record, e);
  EXPECT_EQ(temp(), 4);
  // A fighter cannot take a beastform, so gains nothing.
  json fighter = hero(e, "fighter");
  fighter["beastform"] = "wolf";
  recompute_record(fighter, e);
  EXPECT_EQ(fighter["health"]["temp"], 0);
}

}  // namespace
}  // namespace tomewright::systems::dnd

namespace tomewright::testing {
namespace {

using nlohmann::json;
using DndFeaturesServiceTest = BlocksTest;

json feature_of(const json& record, std::string_view slug) {
  for (const json& entry : record["features"]) {
    if (entry["slug"] == slug) return entry;
  }
  return nullptr;
}

TEST_F(DndFeaturesServiceTest, FeatureChangesReachTheOwnersCharacterOnly) {
  std::string alice = token_for("alice");
  std::string bob = token_for("bob");
  std::string id = character(alice, "dnd2024");
  json wind = feature_of(record(alice, id), "fighter_second_wind");
  ASSERT_TRUE(wind.is_object());
  std::string path = "/frontend/dnd2024/characters/" + id + "/feats/" + std::to_string(wind["id"].get<std::int64_t>()) + ".json";
  json spend = {{"character_feat", {{"used_count", 1}}}};
  EXPECT_EQ(call(bob, "PATCH", path, spend).status, 404u);
  EXPECT_EQ(call("", "PATCH", path, spend).status, 401u);
  EXPECT_EQ(feature_of(record(alice, id), "fighter_second_wind")["used_count"], 0);
  ASSERT_EQ(call(alice, "PATCH", path, spend).status, 200u);
  json after = record(alice, id);
  EXPECT_EQ(feature_of(after, "fighter_second_wind")["used_count"], 1);
  // The reader gets plain text, not the stored texts of every language.
  EXPECT_TRUE(feature_of(after, "fighter_second_wind")["title"].is_string());
  EXPECT_FALSE(feature_of(after, "fighter_second_wind").contains("catalogue_texts"));

  ASSERT_EQ(call(alice, "POST", "/frontend/dnd2024/characters/" + id + "/rest.json",
                 {{"value", "short_rest"}, {"options", {{"d10", 0}}}, {"make_rolls", false}})
                .status,
            200u);
  EXPECT_EQ(feature_of(record(alice, id), "fighter_second_wind")["used_count"], 0);
}

TEST_F(DndFeaturesServiceTest, ChoosingABeastformThroughAnUpdateGivesTemporaryHitPoints) {
  std::string token = token_for("carol");
  json druid = create_character(m_port, token, "dnd2024", {{"name", "Oak"}, {"main_class", "druid"}});
  ASSERT_TRUE(druid.is_object());
  std::string id = druid["id"].get<std::string>();
  std::string path = "/frontend/dnd2024/characters/" + id + ".json";
  ASSERT_EQ(call(token, "PATCH", path, {{"character", {{"classes", {{"druid", 3}}}, {"subclasses", {{"druid", "circle_of_the_land"}}}}},
                                                  {"only_head", true}}).status, 200u);
  auto reply = call(token, "PATCH", path, {{"character", {{"beastform", "wolf"}}}});
  ASSERT_EQ(reply.status, 200u);
  EXPECT_EQ(reply.json()["character"]["health"]["temp"], 3);
  reply = call(token, "PATCH", path, {{"character", {{"name", "Oak the Wolf"}}}});
  EXPECT_EQ(reply.json()["character"]["health"]["temp"], 3);
}

}  // namespace
}  // namespace tomewright::testing
