// The Pathfinder 2 sheet's own endpoints: rest, spells, feats and companions.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <tuple>

#include "character_calls.h"
#include "service_fixture.h"
#include "test_images.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;

// A request that must fail with a message for the user.
struct Refusal {
  // method and target make the request line, body is sent exactly as written, and status is the
  // exact code the reply must carry.
  std::string method, target, body;
  unsigned status;
};

// Signs one user in before each test and sends every call with that user's token unless another
// token is passed.
class Pathfinder2EndpointsTest : public ServiceTest {
protected:
  // The base fixture's SetUp runs first because token_for talks to the service on m_port.
  void SetUp() override {
    ServiceTest::SetUp();
    m_token = token_for("alice");
  }

  // Fills "name" with "Hero" only when the form has none, and records a non-object reply as a test
  // failure while still returning it.
  json make(json form) {
    form["name"] = form.value("name", "Hero");
    json character = create_character(m_port, m_token, "pathfinder2", std::move(form));
    EXPECT_TRUE(character.is_object());
    return character;
  }

  // Most tests use this wizard: a dwarf with the battle_magic subclass and the barrister
  // background.
  json wizard() {
    return make({{"race", "dwarf"}, {"main_class", "wizard"}, {"subclass", "battle_magic"}, {"background", "barrister"}});
  }

  // An empty token means the fixture's own user; passing another user's token makes the call as
  // that user.
  HttpReply call(const std::string& method, const std::string& path, const std::string& body = {},
                 const std::string& token = {}) {
    return call_as(m_port, token.empty() ? m_token : token, method, path, body);
  }

  // Reads the stored record through the shared characters route rather than the system-specific
  // one, and unwraps its "character" member.
  json fetch(const json& character) {
    return call("GET", "/frontend/characters/" + character["id"].get<std::string>() + ".json").json()["character"];
  }

  // The only_head flag makes the service store the sent members as they are, which lets tests
  // plant health, spent slots or hero points directly and also plant malformed members.
  HttpReply head_update(const json& character, json fields) {
    return call("PATCH", "/frontend/pathfinder2/characters/" + character["id"].get<std::string>() + ".json",
                json{{"character", std::move(fields)}, {"only_head", true}}.dump());
  }

  // For a 413 reply only the status is checked; every other refusal must also carry at least one
  // error message.
  void expect_refusals(const std::vector<Refusal>& refusals) {
    for (const Refusal& r : refusals) {
      HttpReply reply = call(r.method, r.target, r.body);
      // The body is cut to 80 characters in the failure message because some cases send megabytes.
      EXPECT_EQ(reply.status, r.status) << r.method << ' ' << r.target << ' ' << r.body.substr(0, 80) << ": " << reply.body;
      if (reply.status != 413) {
        EXPECT_FALSE(reply.errors().empty()) << r.target << ' ' << r.body.substr(0, 80);
      }
    }
  }

  std::string m_token;
};

// Builds a system-specific route: tail "/rest.json" on id "5" gives
// "/frontend/pathfinder2/characters/5/rest.json".
std::string path(const json& character, const std::string& tail) {
  return "/frontend/pathfinder2/characters/" + character["id"].get<std::string>() + tail;
}

TEST_F(Pathfinder2EndpointsTest, RestComesFromTheRecordAndRefreshesTheDay) {
  json hero = wizard();
  // Learns one rank-1 spell so that the rest can be seen resetting its used count.
  json learned = call("POST", path(hero, "/spells.json"),
                      json{{"spell_id", "force-barrage"}, {"spell", {{"level", 1}, {"kind", "default"}}}}.dump())
                     .json()["spell"];
  ASSERT_TRUE(learned.is_object());
  std::string spell_id = learned["id"];
  ASSERT_EQ(call("PATCH", path(hero, "/spells/" + spell_id + ".json"),
                 json{{"spell", {{"level", 1}, {"selected_count", 1}, {"used_count", 1}, {"ready_to_use", true}}}}.dump())
                .status,
            200u);
  // Finds the arcane bond feature by its slug in the created record; dump() puts its id into the
  // path as written in JSON.
  json bond = nullptr;
  const json created = fetch(hero);
  for (const json& feature : created["features"]) {
    if (feature["slug"] == "wizard-arcane-bond") bond = feature;
  }
  ASSERT_TRUE(bond.is_object());
  const std::string bond_path = path(hero, "/feats/" + bond["id"].dump() + ".json");
  ASSERT_EQ(call("PATCH", bond_path, R"({"character_feat": {"used_count": 1}})").status, 200u);
  // Plants a worn-down state before resting: 1 current hit point, spent rank-1 and focus slots,
  // and 2 hero points.
  ASSERT_EQ(head_update(hero, {{"health", {{"current", 1}, {"max", 999}, {"temp", 0}}},
                               {"spent_spell_slots", {{"1", 1}, {"focus", 1}}},
                               {"hero_points", 2}})
                .status,
            200u);
  json before = fetch(hero);
  // max is read back from the record after the planted update, not taken from the 999 that was
  // sent.
  int max = before["health"]["max"];
  // Expected regain is max(1, Con modifier) × level; Con 2 at level 1 regains 2, so current goes
  // from 1 to 3 unless the maximum is lower, and Con -1 still regains 1 per level.
  int regained = std::max(1, before["modified_abilities"]["con"].get<int>()) * before["level"].get<int>();

  // What the client says about Constitution and the maximum changes nothing.
  HttpReply reply = call("POST", path(hero, "/rest.json"), R"({"constitution": 30, "health_limit": 500})");
  // The expected numbers come from the record read before the rest, so a rest that used the sent
  // constitution or health_limit would miss them.
  ASSERT_EQ(reply.status, 200u) << reply.body;
  json after = reply.json()["character"];
  EXPECT_EQ(after["health"]["current"], std::min(max, 1 + regained));
  EXPECT_EQ(after["health"]["max"], max);
  // Resting empties spent_spell_slots, keeps the hero points and sets the arcane bond's used_count
  // back to 0.
  EXPECT_EQ(after["spent_spell_slots"], json::object());
  EXPECT_EQ(after["hero_points"], 2);
  for (const json& feature : after["features"]) {
    if (feature["slug"] == "wizard-arcane-bond") {
      EXPECT_EQ(feature["used_count"], 0);
    }
  }
  json spells = call("GET", path(hero, "/spells.json")).json()["spells"];
  ASSERT_EQ(spells.size(), 1u);
  // The prepared copy stays selected while its used count returns to 0.
  EXPECT_EQ(spells[0]["value"]["1"], json({{"selected_count", 1}, {"used_count", 0}}));

  // A second rest stops at the maximum.
  for (int i = 0; i < 25; ++i) call("POST", path(hero, "/rest.json"), "{}");
  // Each rest adds at least 1 point per level, so after 25 more rests current must equal max and
  // never exceed it.
  EXPECT_EQ(fetch(hero)["health"]["current"], max);

  json other_system = create_character(m_port, m_token, "dnd5", {{"name", "D"}});
  json someone_else = create_character(m_port, token_for("bob"), "pathfinder2", {{"name", "B"}});
  // A malformed or non-object body draws 400, a character of another system or of another user
  // draws 404 as if it did not exist, and a 3 MiB body draws 413.
  expect_refusals({{"POST", path(hero, "/rest.json"), "{", 400},
                   {"POST", path(hero, "/rest.json"), "[1]", 400},
                   {"POST", path(other_system, "/rest.json"), "{}", 404},
                   {"POST", path(someone_else, "/rest.json"), "{}", 404},
                   {"POST", path(hero, "/rest.json"), std::string(3 * 1024 * 1024, ' '), 413}});
  // No token at all draws 401, not 404.
  EXPECT_EQ(call_as(m_port, "", "POST", path(hero, "/rest.json"), "{}").status, 401u);
}

TEST_F(Pathfinder2EndpointsTest, SpellCatalogueIsLocalisedAndBoundedByRank) {
  // The client joins its own query to one the path already has with "&".
  // A user's language is the one they signed up in.
  const std::string russian = sign_up("boris", "correct horse battery", {{"Accept-Language", "ru"}}).json()["access_token"];
  // The platform and version parameters follow the test's own query, joined by "&" only when that
  // query is non-empty; "max_level=1" becomes "?max_level=1&platform=web&version=…", and an empty
  // query still gives a well-formed target.
  auto catalogue = [&](const std::string& query, const std::string& token = {}) {
    HttpCall call{.target = "/frontend/pathfinder2/spells.json?" + query + (query.empty() ? "" : "&") +
                            "platform=web&version=0.4.36"};
    call.headers = {{"Authorization", "Bearer " + (token.empty() ? m_token : token)}};
    return send(m_port, call);
  };
  // With max_level=1 every entry's info.level must be at most 1, titles and traits must be
  // strings, and at least one entry must carry focus_for.
  HttpReply reply = catalogue("max_level=1");
  ASSERT_EQ(reply.status, 200u) << reply.body;
  json spells = reply.json()["spells"];
  ASSERT_FALSE(spells.empty());
  bool focus = false;
  for (const json& spell : spells) {
    EXPECT_LE(spell["info"]["level"].get<int>(), 1) << spell["id"];
    EXPECT_TRUE(spell["title"].is_string()) << spell["id"];
    for (const json& trait : spell["origin_values"]) EXPECT_TRUE(trait.is_string()) << spell["id"];
    focus = focus || spell.contains("focus_for");
  }
  EXPECT_TRUE(focus);
  auto blast = std::find_if(spells.begin(), spells.end(), [](const json& s) { return s["id"] == "caustic-blast"; });
  ASSERT_NE(blast, spells.end());
  // Descriptions come as HTML, and enhancements are listed with names.
  EXPECT_NE((*blast)["description"].get<std::string>().find("<strong>"), std::string::npos);
  EXPECT_TRUE((*blast)["info"]["enhancements"][0]["name"].is_string());

  // The second user signed up with Accept-Language ru, so their catalogue comes in that language;
  // max_level=0 keeps only cantrips, and the first title is compared with its localised text.
  json cantrips = catalogue("max_level=0", russian).json()["spells"];
  ASSERT_FALSE(cantrips.empty());
  EXPECT_EQ(cantrips[0]["title"], "Едкий взрыв");
  // Without max_level the listing is longer than the rank-1 one, so leaving the bound out means no
  // bound.
  EXPECT_GT(call("GET", "/frontend/pathfinder2/spells.json").json()["spells"].size(), spells.size());

  // A negative rank, rank 11, non-numeric, empty and fractional values are each refused with 422
  // and an error message.
  for (const char* bad : {"-1", "11", "x", "", "1.5"}) {
    HttpReply refused = catalogue(std::string("max_level=") + bad);
    EXPECT_EQ(refused.status, 422u) << bad;
    EXPECT_FALSE(refused.errors().empty()) << bad;
  }
}

TEST_F(Pathfinder2EndpointsTest, LearnPrepareCastAndForgetSpells) {
  json hero = wizard();
  json record = fetch(hero);
  // The wizard's record marks spells_info.prepare, and the rank-1 slot count read here bounds the
  // preparation checks below.
  ASSERT_TRUE(record["spells_info"].is_object());
  ASSERT_TRUE(record["spells_info"]["prepare"].get<bool>());
  int slots = record["spells_info"]["spells_slots"]["1"];

  auto learn = [&](const std::string& id, json spell) {
    return call("POST", path(hero, "/spells.json"), json{{"spell_id", id}, {"spell", std::move(spell)}}.dump());
  };
  // Cantrips are learned at level 0, and prepared_by may be sent as null.
  HttpReply cantrip = learn("daze", {{"level", 0}, {"kind", "default"}, {"prepared_by", nullptr}});
  ASSERT_EQ(cantrip.status, 201u) << cantrip.body;
  HttpReply first = learn("force-barrage", {{"level", 1}, {"kind", "default"}});
  ASSERT_EQ(first.status, 201u) << first.body;
  json spell = first.json()["spell"];
  EXPECT_EQ(spell["kind"], "default");
  EXPECT_TRUE(spell["prepared_by"].is_null());
  EXPECT_FALSE(spell["ready_to_use"].get<bool>());  // a prepared caster learns into the book
  // Until the spell is prepared at a rank, value holds only the signature flag.
  EXPECT_EQ(spell["value"], json({{"signature", false}}));
  EXPECT_EQ(spell["spell"]["id"], "force-barrage");
  // A focus spell is learned without a level; the additional spell is learned so that the slot
  // rule can be checked against it below.
  EXPECT_EQ(learn("force-bolt", {{"kind", "focus"}}).status, 201u);
  EXPECT_EQ(learn("fear", {{"level", 1}, {"kind", "additional"}}).status, 201u);

  // Preparing fills the rank's slots; one copy more is refused.
  const std::string change = path(hero, "/spells/" + spell["id"].get<std::string>() + ".json");
  auto prepare = [&](int count) {
    return call("PATCH", change, json{{"spell", {{"ready_to_use", true}, {"level", 1}, {"selected_count", count}}}}.dump());
  };
  // Selecting exactly the rank's slot count succeeds and stores the counts under the key "1".
  HttpReply prepared = prepare(slots);
  ASSERT_EQ(prepared.status, 200u) << prepared.body;
  EXPECT_EQ(prepared.json()["spell"]["value"]["1"], json({{"selected_count", slots}, {"used_count", 0}}));
  HttpReply over = prepare(slots + 1);
  EXPECT_EQ(over.status, 422u);
  EXPECT_EQ(over.errors(), std::vector<std::string>{"No available spell slots"});
  // Additional spells are not bound by the slots.
  json listed = call("GET", path(hero, "/spells.json")).json()["spells"];
  auto additional = std::find_if(listed.begin(), listed.end(), [](const json& s) { return s["kind"] == "additional"; });
  ASSERT_NE(additional, listed.end());
  // Selecting one copy of the additional spell succeeds even though rank 1's slots are already
  // full.
  EXPECT_EQ(call("PATCH", path(hero, "/spells/" + (*additional)["id"].get<std::string>() + ".json"),
                 json{{"spell", {{"level", 1}, {"selected_count", 1}}}}.dump())
                .status,
            200u);

  // Casting: a used count above the prepared copies is clamped, not stored as sent.
  HttpReply cast = call("PATCH", change, R"({"spell": {"level": 1, "used_count": 9}})");
  ASSERT_EQ(cast.status, 200u) << cast.body;
  EXPECT_EQ(cast.json()["spell"]["value"]["1"]["used_count"], slots);
  EXPECT_EQ(call("PATCH", change, R"({"spell": {"level": 1, "used_count": -3}})").json()["spell"]["value"]["1"]["used_count"], 0);
  // A wizard has no signature spells.
  EXPECT_EQ(call("PATCH", change, R"({"spell": {"signature": true}})").status, 422u);

  json other_system = create_character(m_port, m_token, "dnd5", {{"name", "D"}});
  json someone_else = create_character(m_port, token_for("bob"), "pathfinder2", {{"name", "B"}, {"main_class", "wizard"}});
  const std::string learn_path = path(hero, "/spells.json");
  // Each case must be refused on its own: a missing, unknown or non-string spell_id, a spell
  // member that is not an object, a level sent as a string or out of range, an unknown or
  // non-string kind or prepared_by, ranks the spell or character do not allow, a repeated cantrip,
  // focus or default spells the class may not take, broken JSON, an oversized body, and updates
  // without level, with bad counts or at rank 2.
  expect_refusals({
      {"POST", learn_path, R"({"spell_id": "no-such-spell"})", 422},
      {"POST", learn_path, R"({"spell": {"level": 1}})", 422},
      {"POST", learn_path, R"({"spell_id": 7})", 422},
      {"POST", learn_path, R"({"spell_id": "fear", "spell": "default"})", 422},
      {"POST", learn_path, R"({"spell_id": "fear", "spell": {"level": "1"}})", 422},
      {"POST", learn_path, R"({"spell_id": "fear", "spell": {"level": 11}})", 422},
      {"POST", learn_path, R"({"spell_id": "fear", "spell": {"kind": "secret"}})", 422},
      {"POST", learn_path, R"({"spell_id": "fear", "spell": {"kind": ["default"]}})", 422},
      {"POST", learn_path, R"({"spell_id": "fear", "spell": {"prepared_by": "bard"}})", 422},
      {"POST", learn_path, R"({"spell_id": "fireball", "spell": {"level": 3}})", 422},
      {"POST", learn_path, R"({"spell_id": "fear", "spell": {"level": 3}})", 422},
      {"POST", learn_path, R"({"spell_id": "fear", "spell": {"level": 0}})", 422},
      {"POST", learn_path, R"({"spell_id": "daze", "spell": {"level": 1}})", 422},
      {"POST", learn_path, R"({"spell_id": "daze", "spell": {"level": 0}})", 422},
      {"POST", learn_path, R"({"spell_id": "courageous-anthem", "spell": {"kind": "focus"}})", 422},
      {"POST", learn_path, R"({"spell_id": "charming-push", "spell": {"kind": "default"}})", 422},
      {"POST", learn_path, "{", 400},
      {"POST", learn_path, std::string(3 * 1024 * 1024, ' '), 413},
      {"PATCH", change, R"({"level": 1})", 422},
      {"PATCH", change, R"({"spell": {"selected_count": 1}})", 422},
      {"PATCH", change, R"({"spell": {"level": 1, "selected_count": "2"}})", 422},
      {"PATCH", change, R"({"spell": {"level": 1, "selected_count": -1}})", 422},
      {"PATCH", change, R"({"spell": {"ready_to_use": "yes"}})", 422},
      {"PATCH", change, R"({"spell": {"level": 2, "selected_count": 1}})", 422},
      {"PATCH", path(hero, "/spells/unknown.json"), R"({"spell": {"ready_to_use": true}})", 404},
      {"DELETE", path(hero, "/spells/unknown.json"), "", 404},
      {"GET", path(other_system, "/spells.json"), "", 404},
      {"GET", path(someone_else, "/spells.json"), "", 404},
      {"POST", path(someone_else, "/spells.json"), R"({"spell_id": "fear"})", 404},
  });

  // Forgetting removes only the force-barrage entry, which leaves the cantrip, the focus spell and
  // the additional spell: 3 of 4.
  ASSERT_EQ(call("DELETE", change).status, 200u);
  EXPECT_EQ(call("GET", path(hero, "/spells.json")).json()["spells"].size(), 3u);
}

TEST_F(Pathfinder2EndpointsTest, SpontaneousCastersKnowSpellsAtARankAndMayMarkSignatures) {
  json bard = make({{"race", "dwarf"}, {"main_class", "bard"}, {"background", "barrister"}});
  json record = fetch(bard);
  ASSERT_TRUE(record["spells_info"].is_object());
  ASSERT_TRUE(record["can_have_signature_spells"].get<bool>());
  // A spontaneous caster's spell is ready at once, with one selected copy at the rank it was
  // learned at.
  HttpReply learned = call("POST", path(bard, "/spells.json"), R"({"spell_id": "fear", "spell": {"level": 1}})");
  ASSERT_EQ(learned.status, 201u) << learned.body;
  json spell = learned.json()["spell"];
  EXPECT_TRUE(spell["ready_to_use"].get<bool>());
  EXPECT_EQ(spell["value"], json({{"1", {{"selected_count", 1}, {"used_count", 0}}}, {"signature", false}}));
  // Marking a signature succeeds for a class whose record has can_have_signature_spells.
  HttpReply marked = call("PATCH", path(bard, "/spells/" + spell["id"].get<std::string>() + ".json"),
                          R"({"spell": {"signature": true}})");
  ASSERT_EQ(marked.status, 200u) << marked.body;
  EXPECT_EQ(marked.json()["spell"]["value"]["signature"], true);
  // Innate spells need no spellcasting of the class's own.
  json fighter = make({{"race", "dwarf"}, {"main_class", "fighter"}});
  // A fighter may take an innate spell, but the same spell sent with no kind is refused with 422.
  HttpReply innate = call("POST", path(fighter, "/spells.json"), R"({"spell_id": "daze", "spell": {"kind": "innate"}})");
  EXPECT_EQ(innate.status, 201u) << innate.body;
  EXPECT_EQ(call("POST", path(fighter, "/spells.json"), R"({"spell_id": "daze"})").status, 422u);
}

TEST_F(Pathfinder2EndpointsTest, FeatsAreCheckedChosenAndRemoved) {
  json hero = wizard();
  // The listing carries tag labels, the character's chosen feats (empty on a new character) and
  // the catalogue with conditions, info and HTML descriptions.
  HttpReply listed = call("GET", path(hero, "/talents.json"));
  ASSERT_EQ(listed.status, 200u) << listed.body;
  json talents = listed.json();
  EXPECT_EQ(talents["tags"]["general"], "General");
  EXPECT_TRUE(talents["character_feats"].empty());
  auto lore = std::find_if(talents["feats"].begin(), talents["feats"].end(), [](const json& f) { return f["id"] == "dwarf_lore"; });
  ASSERT_NE(lore, talents["feats"].end());
  EXPECT_EQ((*lore)["conditions"]["level"], 1);
  EXPECT_EQ((*lore)["info"]["multiple"], false);
  EXPECT_NE((*lore)["description"].get<std::string>().find("<p>"), std::string::npos);

  // Choosing a feat answers 200, not 201, and the chosen entry gets a digits-only id that the
  // delete route takes.
  HttpReply chosen = call("POST", path(hero, "/talents.json"), R"({"feat": {"id": "dwarf_lore", "type": "ancestry", "level": 1}})");
  ASSERT_EQ(chosen.status, 200u) << chosen.body;
  json feats = call("GET", path(hero, "/talents.json")).json()["character_feats"];
  ASSERT_EQ(feats.size(), 1u);
  EXPECT_EQ(feats[0]["type"], "ancestry");
  EXPECT_EQ(feats[0]["level"], 1);
  EXPECT_EQ(feats[0]["feat"]["id"], "dwarf_lore");
  std::string chosen_id = feats[0]["id"];
  EXPECT_TRUE(std::all_of(chosen_id.begin(), chosen_id.end(), [](char c) { return c >= '0' && c <= '9'; })) << chosen_id;
  // The choice is also kept on the character record under selected_feats, keyed by feat_id.
  json stored = fetch(hero)["selected_feats"];
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0]["feat_id"], "dwarf_lore");
  EXPECT_EQ(call("POST", path(hero, "/talents.json"), R"({"feat": {"id": "toughness", "type": "additional", "level": 1}})").status,
            200u);

  const std::string choose = path(hero, "/talents.json");
  json someone_else = create_character(m_port, token_for("bob"), "pathfinder2", {{"name", "B"}});
  // Broken JSON draws 400, and another user's character or an unknown chosen id draws 404; the
  // other cases are a wrong type for the feat, an unknown id, and level 0, a string level, a
  // missing level or a missing feat object.
  expect_refusals({
      {"POST", choose, R"({"feat": {"id": "rock_runner", "type": "ancestry", "level": 1}})", 422},    // slot filled
      {"POST", choose, R"({"feat": {"id": "toughness", "type": "additional", "level": 1}})", 422},     // taken once
      {"POST", choose, R"({"feat": {"id": "counterspell", "type": "class", "level": 1}})", 422},       // no wizard slot
      {"POST", choose, R"({"feat": {"id": "cantrip_expansion", "type": "additional", "level": 2}})", 422},  // above level
      {"POST", choose, R"({"feat": {"id": "enhanced_familiar", "type": "additional", "level": 1}})", 422},  // needs 2
      {"POST", choose, R"({"feat": {"id": "dwarf_lore", "type": "heritage", "level": 1}})", 422},
      {"POST", choose, R"({"feat": {"id": "no_such_feat", "type": "additional", "level": 1}})", 422},
      {"POST", choose, R"({"feat": {"id": "fleet", "type": "additional", "level": 0}})", 422},
      {"POST", choose, R"({"feat": {"id": "fleet", "type": "additional", "level": "1"}})", 422},
      {"POST", choose, R"({"feat": {"id": "fleet", "type": "additional"}})", 422},
      {"POST", choose, R"({"feat": "fleet"})", 422},
      {"POST", choose, R"({})", 422},
      {"POST", choose, "nope", 400},
      {"POST", path(someone_else, "/talents.json"), R"({"feat": {"id": "fleet", "type": "additional", "level": 1}})", 404},
      {"DELETE", path(hero, "/talents/12345.json"), "", 404},
  });

  // Deleting the ancestry choice leaves only toughness and frees the ancestry slot it held.
  ASSERT_EQ(call("DELETE", path(hero, "/talents/" + chosen_id + ".json")).status, 200u);
  feats = call("GET", path(hero, "/talents.json")).json()["character_feats"];
  ASSERT_EQ(feats.size(), 1u);
  EXPECT_EQ(feats[0]["feat"]["id"], "toughness");
  // The freed slot takes another feat.
  EXPECT_EQ(call("POST", choose, R"({"feat": {"id": "rock_runner", "type": "ancestry", "level": 1}})").status, 200u);
}

TEST_F(Pathfinder2EndpointsTest, AnimalCompanionNumbersCreationAndMaturing) {
  json druid = make({{"race", "dwarf"}, {"main_class", "druid"}, {"subclass", "animal"}});
  // Before any animal exists, GET answers 404 with a JSON error list rather than an empty animal.
  ASSERT_TRUE(fetch(druid)["can_have_animal"].get<bool>());
  const std::string animals = path(druid, "/animals.json");
  HttpReply none = call("GET", animals);
  EXPECT_EQ(none.status, 404u);
  EXPECT_TRUE(none.json().contains("errors"));
  EXPECT_FALSE(none.errors().empty());

  // Creation needs a non-empty name and a known string kind, and a caption must be a string when
  // given; maturing or patching before creation is 404, and this druid's companions route refuses
  // a familiar.
  expect_refusals({
      {"POST", animals, R"({"name": "Fang"})", 422},
      {"POST", animals, R"({"name": "Fang", "kind": "dragon"})", 422},
      {"POST", animals, R"({"name": "Fang", "kind": 3})", 422},
      {"POST", animals, R"({"name": "", "kind": "wolf"})", 422},
      {"POST", animals, R"({"kind": "wolf"})", 422},
      {"POST", animals, R"({"name": "Fang", "kind": "wolf", "caption": 5})", 422},
      {"POST", animals, "{", 400},
      {"POST", path(druid, "/animals/upgrade.json"), "", 404},
      {"PATCH", animals, R"({"animal": {"data": {"health": 1}}})", 404},
      {"POST", path(druid, "/companions.json"), R"({"name": "Tom", "kind": "familiar"})", 422},
  });

  HttpReply created = call("POST", animals, R"({"name": "Fang", "caption": "", "kind": "wolf"})");
  ASSERT_EQ(created.status, 201u) << created.body;
  json wolf = created.json()["animal"];
  // Level 1: 6 + (6 + Con 2) hit points; AC 10 + Dex 3 + trained 3; jaws are finesse.
  EXPECT_EQ(wolf["health_max"], 14);
  EXPECT_EQ(wolf["health"], 14);
  EXPECT_EQ(wolf["armor_class"], 16);
  EXPECT_EQ(wolf["age"], "young");
  EXPECT_EQ(wolf["size"], "small");
  EXPECT_EQ(wolf["saving_throws_value"], json({{"fortitude", 5}, {"reflex", 6}, {"will", 4}}));
  EXPECT_EQ(wolf["perception"], 4);
  ASSERT_EQ(wolf["attacks"].size(), 1u);
  EXPECT_EQ(wolf["attacks"][0]["attack_bonus"], 6);
  EXPECT_EQ(wolf["attacks"][0]["damage"], "1d8");
  EXPECT_EQ(wolf["attacks"][0]["damage_bonus"], 2);
  json skills = json::array();
  for (const json& skill : wolf["skills"]) skills.push_back(skill["slug"]);
  EXPECT_EQ(skills, json({"acrobatics", "athletics", "survival"}));
  // A character keeps one animal companion, so a second creation is refused.
  EXPECT_EQ(call("POST", animals, R"({"name": "Second", "kind": "bear"})").status, 422u);

  // Sets health to 5 with 3 temporary points; a later 900 is cut to health_max 14, and health is
  // then set back to 5 so that maturing has damage to carry.
  HttpReply hurt = call("PATCH", animals, R"({"animal": {"data": {"health": 5, "health_temp": 3}}, "only_head": true})");
  ASSERT_EQ(hurt.status, 200u) << hurt.body;
  EXPECT_EQ(call("PATCH", animals, R"({"animal": {"data": {"health": 900}}})").json()["animal"]["health"], 14);
  ASSERT_EQ(call("PATCH", animals, R"({"animal": {"data": {"health": 5}}})").status, 200u);

  // Maturing raises health_max by 1, from 14 to 15, and current health by the same 1, from 5 to 6.
  HttpReply grown = call("POST", path(druid, "/animals/upgrade.json"));
  ASSERT_EQ(grown.status, 200u) << grown.body;
  json mature = grown.json()["animal"];
  EXPECT_EQ(mature["age"], "mature");
  EXPECT_EQ(mature["size"], "medium");
  EXPECT_EQ(mature["speed"], 50);
  EXPECT_EQ(mature["health_max"], 15);
  EXPECT_EQ(mature["health"], 6);  // damage taken stays taken
  EXPECT_EQ(mature["attacks"][0]["damage"], "2d8");
  EXPECT_EQ(mature["attacks"][0]["damage_bonus"], 3);
  EXPECT_EQ(mature["saving_throws_value"]["fortitude"], 3 + 5);  // Con 3, expert
  // A mature companion cannot be matured again.
  EXPECT_EQ(call("POST", path(druid, "/animals/upgrade.json")).status, 422u);
  // Derived numbers follow the master: a rest's recompute keeps the companion.
  ASSERT_EQ(call("POST", path(druid, "/rest.json"), "{}").status, 200u);
  EXPECT_EQ(call("GET", animals).json()["animal"]["age"], "mature");

  // After the delete both the read and a second delete answer 404.
  ASSERT_EQ(call("DELETE", animals).status, 200u);
  EXPECT_EQ(call("GET", animals).status, 404u);
  EXPECT_EQ(call("DELETE", animals).status, 404u);
}

TEST_F(Pathfinder2EndpointsTest, FamiliarsFeatsAvatarsAndRefusals) {
  json witch = make({{"race", "dwarf"}, {"main_class", "witch"}, {"subclass", "starless_shadow"}});
  json record = fetch(witch);
  ASSERT_TRUE(record["can_have_familiar"].get<bool>());
  const std::string companions = path(witch, "/companions.json");
  // No kind is sent, and the reply wraps the companion as "pet" where the animal route used
  // "animal".
  HttpReply created = call("POST", companions, R"({"name": "Nyx", "caption": ""})");
  ASSERT_EQ(created.status, 201u) << created.body;
  json familiar = created.json()["pet"];
  EXPECT_EQ(familiar["data"]["kind"], "familiar");  // the kind a witch gets unasked
  EXPECT_EQ(familiar["health_max"], 5);
  // AC and saving throws match the master's record, and health_max is 5 for this level-1 witch.
  EXPECT_EQ(familiar["armor_class"], record["armor_class"]);
  EXPECT_EQ(familiar["saving_throws_value"], record["saving_throws_value"]);
  EXPECT_EQ(familiar["selected_feats"], json::array());
  // A second familiar is refused.
  EXPECT_EQ(call("POST", companions, R"({"name": "Again", "kind": "familiar"})").status, 422u);

  // The familiar abilities are listed on a route that is not tied to any character, and their
  // descriptions start as HTML.
  HttpReply feats = call("GET", "/frontend/pathfinder2/pet_feats.json");
  ASSERT_EQ(feats.status, 200u);
  ASSERT_FALSE(feats.json()["feats"].empty());
  EXPECT_TRUE(feats.json()["feats"][0]["description"].get<std::string>().starts_with("<"));

  // A level-1 witch's familiar takes three abilities: two, and one from the patron.
  HttpReply chosen = call("PATCH", companions,
                          R"({"pet": {"data": {"selected_feats": ["amphibious", "darkvision", "hardy-pet"]}}})");
  ASSERT_EQ(chosen.status, 200u) << chosen.body;
  EXPECT_EQ(chosen.json()["pet"]["selected_feats"], json({"amphibious", "darkvision", "hardy-pet"}));
  // The refused cases are four abilities (one more than allowed), a repeated ability, an unknown
  // id, a list that is not an array of strings, a string health, an empty name, a non-bool
  // only_head, fields outside data, an "animal" wrapper on this route, broken JSON (400), and the
  // animal routes for a witch.
  expect_refusals({
      {"PATCH", companions, R"({"pet": {"data": {"selected_feats": ["amphibious", "darkvision", "tough", "scent"]}}})", 422},
      {"PATCH", companions, R"({"pet": {"data": {"selected_feats": ["amphibious", "amphibious"]}}})", 422},
      {"PATCH", companions, R"({"pet": {"data": {"selected_feats": ["no-such-ability"]}}})", 422},
      {"PATCH", companions, R"({"pet": {"data": {"selected_feats": "amphibious"}}})", 422},
      {"PATCH", companions, R"({"pet": {"data": {"selected_feats": [1]}}})", 422},
      {"PATCH", companions, R"({"pet": {"data": {"health": "3"}}})", 422},
      {"PATCH", companions, R"({"pet": {"data": {"name": ""}}})", 422},
      {"PATCH", companions, R"({"pet": {"data": {"health": 1}}, "only_head": "yes"})", 422},
      {"PATCH", companions, R"({"pet": {"health": 1}})", 422},
      {"PATCH", companions, R"({"animal": {"data": {"health": 1}}})", 422},
      {"PATCH", companions, "[", 400},
      {"POST", path(witch, "/animals.json"), R"({"name": "Fang", "kind": "wolf"})", 422},
      {"GET", path(witch, "/animals.json"), "", 404},
  });
  // Health -4 is stored as 0, while the 2 temporary points are kept.
  HttpReply hit = call("PATCH", companions, R"({"pet": {"data": {"health": -4, "health_temp": 2}}, "only_head": true})");
  ASSERT_EQ(hit.status, 200u);
  json shown = call("GET", companions).json()["pet"];
  EXPECT_EQ(shown["health"], 0);
  EXPECT_EQ(shown["health_temp"], 2);

  // Name, caption and picture come as a form; the picture is cut to a square.
  std::string png = make_image(40, 20, "png");
  HttpReply form = call_as(m_port, m_token, "PATCH", companions,
                           multipart_body({{"name", "", "Nyx the Second"}, {"caption", "", "Sly"},
                                           {"file", "cat.png", png, "image/png"}}),
                           multipart_type());
  ASSERT_EQ(form.status, 200u) << form.body;
  json pictured = form.json()["pet"];
  EXPECT_EQ(pictured["name"], "Nyx the Second");
  EXPECT_EQ(pictured["caption"], "Sly");
  // The picture is served beside the character's own, not carried in every read of the record.
  ASSERT_TRUE(pictured["avatar"].is_string());
  std::string address = pictured["avatar"].get<std::string>();
  ASSERT_NE(address.find("/avatars/"), std::string::npos) << address;
  // The path from "/avatars/" on is fetched directly from the service and must carry a "/pet?v="
  // part.
  std::string picture_path = address.substr(address.find("/avatars/"));
  EXPECT_NE(picture_path.find("/pet?v="), std::string::npos) << picture_path;
  HttpReply picture = call("GET", picture_path);
  EXPECT_EQ(picture.status, 200u);
  EXPECT_EQ(picture.header("content-type"), "image/png");
  // Only the first 8 bytes, the PNG signature, are compared, because the stored picture is the cut
  // one.
  EXPECT_EQ(picture.body.substr(0, 8), png.substr(0, 8));
  // The pet's picture is served only under "pet"; another name in its place is 404.
  EXPECT_EQ(call("GET", picture_path.substr(0, picture_path.find("/pet?")) + "/dragon").status, 404u);
  EXPECT_EQ(call("GET", path(witch, ".json")).body.find("base64"), std::string::npos);
  // Bytes that are not an image are refused with 422 even when sent as image/png.
  HttpReply not_image = call_as(m_port, m_token, "PATCH", companions,
                                multipart_body({{"file", "cat.png", "not a picture", "image/png"}}), multipart_type());
  EXPECT_EQ(not_image.status, 422u);
  EXPECT_FALSE(not_image.errors().empty());
  // Someone else's companion is neither shown nor changed, and no upload is read for it.
  std::string bob = token_for("bob");
  // Another user gets 404 for both the read and the form update, and the stored name stays
  // unchanged.
  EXPECT_EQ(call_as(m_port, bob, "GET", companions).status, 404u);
  EXPECT_EQ(call_as(m_port, bob, "PATCH", companions, multipart_body({{"name", "", "Stolen"}}), multipart_type()).status,
            404u);
  EXPECT_EQ(call("GET", companions).json()["pet"]["name"], "Nyx the Second");
  // A companion sent away takes its picture with it.
  ASSERT_EQ(call("DELETE", companions).status, 200u);
  // After the companion is deleted its picture address answers 404.
  EXPECT_EQ(call("GET", picture_path).status, 404u);

  // Characters that may have neither are refused either kind.
  json fighter = make({{"race", "dwarf"}, {"main_class", "fighter"}});
  // A fighter is refused both a pet and an unknown kind.
  EXPECT_EQ(call("POST", path(fighter, "/companions.json"), R"({"name": "Rex", "kind": "pet"})").status, 422u);
  EXPECT_EQ(call("POST", path(fighter, "/companions.json"), R"({"name": "Rex", "kind": "dog"})").status, 422u);
}

// Head-only updates store what a client sends, so every endpoint must read
// members of any shape without failing.
TEST_F(Pathfinder2EndpointsTest, OddStoredMembersNeverFailTheEndpoints) {
  json hero = wizard();
  // Each shape in turn replaces all seven members at once: a string, a number, a mixed array, an
  // object holding a string, and null.
  for (json odd : {json("x"), json(7), json::array({1, "a", nullptr}), json::object({{"1", "x"}}), json(nullptr)}) {
    ASSERT_EQ(head_update(hero, {{"character_spells", odd}, {"companions", odd}, {"selected_feats", odd},
                                 {"can_have_signature_spells", odd}, {"can_have_familiar", odd},
                                 {"spent_spell_slots", odd}, {"features", odd}})
                  .status,
              200u);
    // Each route must answer below 500 with a JSON object body, whether it accepts or refuses the
    // request.
    for (const auto& [method, tail, body] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"GET", "/spells.json", ""},
             {"POST", "/spells.json", R"({"spell_id": "daze", "spell": {"kind": "innate"}})"},
             {"PATCH", "/spells/1.json", R"({"spell": {"signature": true}})"},
             {"GET", "/talents.json", ""},
             {"POST", "/talents.json", R"({"feat": {"id": "fleet", "type": "additional", "level": 1}})"},
             {"GET", "/companions.json", ""},
             {"POST", "/companions.json", R"({"name": "Nyx", "kind": "familiar"})"},
             {"PATCH", "/companions.json", R"({"pet": {"data": {"health": 1, "selected_feats": ["tough"]}}})"},
             {"POST", "/rest.json", "{}"},
         }) {
      HttpReply reply = call(method, path(hero, tail), body);
      EXPECT_LT(reply.status, 500u) << odd << ' ' << method << ' ' << tail << ": " << reply.body;
      EXPECT_TRUE(reply.json().is_object()) << odd << ' ' << tail;
    }
  }
}

}  // namespace
}  // namespace tomewright::testing
