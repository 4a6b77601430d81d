/*
 * Tests the cthulhu7 rules both as plain functions and through the running service. The plain
 * tests check three things: the STR + SIZ table that gives the damage bonus and build, how a bonus
 * is appended to a weapon's damage, and which strings count as dice. The service tests create an
 * investigator as alice on the fixture's m_port and change it with PATCH bodies built by update.
 * They then read the derived record back and look up attacks in it with attack_named. Refused
 * requests are expected to leave the stored character exactly as it was.
 */
#include <nlohmann/json.hpp>

#include "character_calls.h"
#include "service_fixture.h"
#include "systems/cthulhu7/cthulhu7_rules.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;
namespace cthulhu7 = systems::cthulhu7;
using Cthulhu7Test = ServiceTest;

// Joins the cthulhu7 sheet prefix, the character's string "id" and tail. The default tail ".json"
// addresses the character itself, while "/items/load.json" addresses its item loader.
std::string path(const json& character, const std::string& tail = ".json") {
  return "/frontend/cthulhu7/characters/" + character["id"].get<std::string>() + tail;
}

// Wraps the changed fields under "character" in the PATCH body and returns the reply unchecked, so
// callers can assert 200 or 422 themselves.
HttpReply update(std::uint16_t port, const std::string& token, const json& character, const json& fields) {
  return call_as(port, token, "PATCH", path(character), json{{"character", fields}}.dump());
}

// Does a linear search by exact name and returns the first match. When no attack has that name it
// returns JSON null, so a following is_object() assertion fails with the attack list printed.
json attack_named(const json& record, const std::string& name) {
  for (const json& attack : record["attacks"]) {
    if (attack["name"] == name) return attack;
  }
  return nullptr;
}

// The cases come in pairs on either side of each step of the table: 64 and 65 straddle -2 and -1,
// 124 and 125 straddle 0 and +1D4, and so on up to 365. An off-by-one boundary in build_of would
// therefore flip one case of a pair. Build rises by one with each bonus step.
TEST(Cthulhu7Rules, StrengthPlusSizeGivesDamageBonusAndBuild) {
  const std::tuple<int, const char*, int> cases[] = {
      {2, "-2", -2},     {64, "-2", -2},    {65, "-1", -1},    {84, "-1", -1},    {85, "0", 0},
      {124, "0", 0},     {125, "+1D4", 1},  {164, "+1D4", 1},  {165, "+1D6", 2},  {204, "+1D6", 2},
      {205, "+2D6", 3},  {284, "+2D6", 3},  {285, "+3D6", 4},  {364, "+3D6", 4},  {365, "+4D6", 5},
  };
  for (auto [sum, bonus, build] : cases) {
    auto b = cthulhu7::build_of(sum);
    // Streaming the sum into the failure message names the case that broke.
    EXPECT_EQ(b.damage_bonus, bonus) << sum;
    EXPECT_EQ(b.build, build) << sum;
  }
  // A signed bonus is appended straight after the dice ("1D3" and "-1" give "1D3-1"), and a "0"
  // bonus leaves the dice unchanged.
  EXPECT_EQ(cthulhu7::with_damage_bonus("1D3", "-1"), "1D3-1");
  EXPECT_EQ(cthulhu7::with_damage_bonus("1D3", "+1D4"), "1D3+1D4");
  EXPECT_EQ(cthulhu7::with_damage_bonus("1D8", "0"), "1D8");
}

TEST(Cthulhu7Rules, DamageIsWrittenAsDice) {
  // Accepted forms: the die count may be omitted ("D6"), a lowercase d is allowed, terms are
  // joined by + or -, and a bare number counts as damage.
  for (const char* good : {"1D10", "1d6+2", "2D6+1D4", "D6", "1D10-1", "3"}) {
    EXPECT_TRUE(cthulhu7::is_dice_pattern(good)) << good;
  }
  // Refused forms: empty input, a dangling D or operator, a leading sign, spaces, doubled
  // operators, words, trailing text after a die, an x instead of D, and an oversized die such as
  // 1D10000.
  for (const char* bad : {"", "1D", "d", "1D6+", "+1D6", "1D6 + 2", "one", "1D6;rm", "1x6", "1D6++2", "1D10000"}) {
    EXPECT_FALSE(cthulhu7::is_dice_pattern(bad)) << bad;
  }
}

TEST_F(Cthulhu7Test, TypedNumbersAreParsedAndAnythingElseRefused) {
  std::string token = token_for("alice");
  json investigator = create_character(m_port, token, "cthulhu7", {{"name", "Harvey"}});
  ASSERT_TRUE(investigator.is_object());
  // A fresh investigator's STR + SIZ of 110 falls in the 85..124 row, which gives no bonus and
  // build 0.
  EXPECT_EQ(investigator["damage_bonus"], "0");  // 50 + 60
  EXPECT_EQ(investigator["build"], 0);

  // Numbers may come as strings, with leading space (" 40"), or as JSON numbers, and an empty
  // skill string is accepted. The new STR + SIZ of 80 falls in the 65..84 row, so the expected
  // bonus and build are both -1.
  HttpReply typed = update(m_port, token, investigator,
                           {{"abilities", {{"str", "40"}, {"siz", " 40"}, {"con", 55}}},
                            {"selected_skills", {{"spot_hidden", "10"}, {"listen", ""}}},
                            {"luck", "45"},
                            {"luck_max", 55}});
  ASSERT_EQ(typed.status, 200u) << typed.body;
  json record = typed.json()["character"];
  EXPECT_EQ(record["abilities"]["str"], 40);
  EXPECT_EQ(record["abilities"]["siz"], 40);
  EXPECT_EQ(record["damage_bonus"], "-1");
  EXPECT_EQ(record["build"], -1);
  EXPECT_EQ(record["luck"], 45);
  // Integer division: 95 / 10 truncates to 9.
  EXPECT_EQ(record["health_max"], 9);  // (55 + 40) / 10
  // The brawl attack picks up the new "-1" bonus, so its "1D3" becomes "1D3-1".
  EXPECT_EQ(attack_named(record, "Fighting (Brawl)")["damage"], "1D3-1");
  // Spot Hidden at 35 after 10 added points implies a base of 25. The flag is needed because
  // heavy_machinery is never set here; an EXPECT inside the loop would pass silently if that skill
  // were missing.
  bool machinery = false;
  for (const json& skill : record["skills"]) {
    if (skill["slug"] == "spot_hidden") EXPECT_EQ(skill["level"], 35);
    if (skill["slug"] == "heavy_machinery") machinery = skill["level"] == 1;
  }
  EXPECT_TRUE(machinery);

  // Each body carries exactly one bad field: trailing letters, a word, an array, a non-object
  // abilities, word skill points, a non-numeric additional-skill start, a space inside a number,
  // and a boolean. Each must be refused with 422 and an errors_list.
  const json refused[] = {
      {{"abilities", {{"str", "55abc"}}}},
      {{"abilities", {{"dex", "lots"}}}},
      {{"abilities", {{"pow", json::array()}}}},
      {{"abilities", "strong"}},
      {{"selected_skills", {{"climb", "ten"}}}},
      {{"additional_skills", {{"123", {{"name", "Whistling"}, {"start", "x"}}}}}},
      {{"luck", "5 5"}},
      {{"luck_max", true}},
  };
  for (const json& fields : refused) {
    HttpReply reply = update(m_port, token, investigator, fields);
    EXPECT_EQ(reply.status, 422u) << fields;
    EXPECT_TRUE(reply.json().contains("errors_list")) << reply.body;
  }
  // Reading back through the system-agnostic character path shows that no refused update was
  // partly applied, because STR is still 40.
  json after = call_as(m_port, token, "GET", "/frontend/characters/" + investigator["id"].get<std::string>() + ".json").json()["character"];
  EXPECT_EQ(after["abilities"]["str"], 40);
}

TEST_F(Cthulhu7Test, LoadedItemsAndWeapons) {
  std::string token = token_for("alice");
  json investigator = create_character(m_port, token, "cthulhu7", {{"name", "Harvey"}});
  ASSERT_TRUE(investigator.is_object());
  ASSERT_EQ(update(m_port, token, investigator, {{"abilities", {{"str", 80}, {"siz", 70}}}}).status, 200u);
  auto load = [&](const json& item) {
    return call_as(m_port, token, "POST", path(investigator, "/items/load.json"), json{{"item", item}}.dump());
  };
  json weapon = {{"name", "Wood axe"},
                 {"kind", "weapon"},
                 {"info",
                  {{"skill", "fighting_brawl"},
                   {"damage", "1D8+2"},
                   {"with_damage_bonus", true},
                   {"distance", ""},
                   {"attacks", "1"}}}};
  struct Refused {
    json item;
    unsigned status;
  };
  auto with = [&](const char* member, json value) {
    json item = weapon;
    item["info"][member] = std::move(value);
    return item;
  };
  const Refused refused[] = {
      {{{"name", ""}}, 422},
      {{{"name", std::string(101, 'a')}}, 422},
      {{{"name", 5}}, 400},
      {{{"kind", "item"}}, 400},  // no name
      {{{"name", "Lamp"}, {"kind", "armor"}}, 422},
      {with("skill", "astral_projection"), 422},
      {with("damage", "lots"), 422},
      {with("attacks", 0), 422},
      {with("attacks", "11"), 422},
      {with("with_damage_bonus", "yes"), 400},
      {{{"name", "Axe"}, {"kind", "weapon"}}, 400},  // no info
  };
  for (const Refused& r : refused) {
    HttpReply reply = load(r.item);
    EXPECT_EQ(reply.status, r.status) << r.item << reply.body;
  }
  EXPECT_EQ(call_as(m_port, token, "POST", path(investigator, "/items/load.json"), "{\"item\":").status, 400u);
  EXPECT_EQ(call_as(m_port, token_for("mallory"), "POST", path(investigator, "/items/load.json"),
                    json{{"item", weapon}}.dump())
                .status,
            404u);

  ASSERT_EQ(load({{"name", "Lantern"}, {"kind", "item"}}).status, 201u);
  json record = call_as(m_port, token, "GET", "/frontend/characters/" + investigator["id"].get<std::string>() + ".json").json()["character"];
  EXPECT_EQ(record["attacks"].size(), 1u);

  ASSERT_EQ(load(weapon).status, 201u);
  record = call_as(m_port, token, "GET", "/frontend/characters/" + investigator["id"].get<std::string>() + ".json").json()["character"];
  json axe = attack_named(record, "Wood axe");
  ASSERT_TRUE(axe.is_object()) << record["attacks"];
  EXPECT_EQ(axe["damage"], "1D8+2+1D4");  // STR + SIZ 150
  EXPECT_EQ(axe["slug"], "fighting_brawl");
  EXPECT_EQ(axe["attack_bonus"], 25);
  EXPECT_EQ(axe["attacks"], 1);
  EXPECT_EQ(axe["ready_to_use"], true);

  json items = call_as(m_port, token, "GET", path(investigator, "/items.json")).json()["items"];
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1]["states"]["hands"], 1);
  EXPECT_EQ(items[0]["states"]["backpack"], 1);
}

}  // namespace
}  // namespace tomewright::testing
