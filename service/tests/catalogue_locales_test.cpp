/*
 * Checks that the catalogue data files carry every interface language. Each .json under the data
 * root is loaded and walked, and any object with a locale key is treated as one localized text
 * that must have non-empty English, Russian and Spanish strings. A second test runs the same walk
 * on small documents to pin down which shapes count as faults. A third signs up users with
 * different Accept-Language headers and checks that item and spell names come back in their
 * language.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "blocks_fixture.h"
#include "catalogues/data_files.h"

namespace tomewright::testing {
namespace {

using nlohmann::json;

constexpr std::array<std::string_view, 4> k_locale_codes = {"en", "ru", "es", "ru-DHM"};
// ru-DHM only marks an object as localized text. It is not among the locales each text must carry.
constexpr std::array<std::string_view, 3> k_interface_locales = {"en", "ru", "es"};

// Any object that carries a locale code is read as a Localized text, so a
// record that lost its English or kept only Spanish is still caught.
bool is_localized_text(const json& value) {
  return value.is_object() && std::any_of(k_locale_codes.begin(), k_locale_codes.end(),
                                          [&](std::string_view code) { return value.contains(std::string(code)); });
}

// Counts the localized texts seen and collects one message per missing locale, each prefixed with
// the path where it was found.
struct Walk {
  std::size_t records = 0;
  std::vector<std::string> faults;
};

// where grows into a path of object keys and array indexes after the file name and '#', so a fault
// names its exact place.
void walk(const json& value, const std::string& where, Walk& walk_state) {
  if (is_localized_text(value)) {
    ++walk_state.records;
    for (std::string_view code : k_interface_locales) {
      auto it = value.find(std::string(code));
      if (it == value.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
        walk_state.faults.push_back(where + ": no " + std::string(code) + " text in " + value.dump());
      }
    }
    // A localized text is a leaf: its members are not walked further.
    return;
  }
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) walk(member, where + "/" + key, walk_state);
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) walk(value[i], where + "/" + std::to_string(i), walk_state);
  }
}

TEST(CatalogueLocales, EveryLocalizedTextOfEveryCatalogueHasEnglishRussianAndSpanish) {
  const auto root = catalogues::data_root();
  ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
  Walk walk_state;
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    ++files;
    auto document = catalogues::load_json(entry.path());
    if (!document) {
      walk_state.faults.push_back(entry.path().string() + ": not valid JSON");
      continue;
    }
    walk(*document, std::filesystem::relative(entry.path(), root).string() + "#", walk_state);
  }
  // Guards against passing over an empty or wrong directory.
  EXPECT_GE(files, 10u);
  EXPECT_GT(walk_state.records, 1000u);
  EXPECT_TRUE(walk_state.faults.empty()) << walk_state.faults.size() << " faults, the first: "
                                         << (walk_state.faults.empty() ? "" : walk_state.faults.front());
}

TEST(CatalogueLocales, TheWalkFindsMissingOrEmptyTexts) {
  struct Case {
    const char* document;
    std::size_t faults;
  };
  // Each missing locale is one fault. The sixth case has a name missing ru and es and a
  // description missing en and ru, four faults in all. The last case has no locale key anywhere,
  // so nothing in it is a localized text.
  const Case cases[] = {
      {R"({"name": {"en": "Dagger", "ru": "Кинжал", "es": "Daga"}})", 0},
      {R"({"items": [{"name": {"en": "Dagger", "ru": "Кинжал"}}]})", 1},
      {R"({"name": {"en": "Dagger", "ru": "Кинжал", "es": ""}})", 1},
      {R"({"name": {"ru": "Кинжал", "es": "Daga"}})", 1},
      {R"({"name": {"en": "Dagger", "ru": "Кинжал", "es": 7}})", 1},
      {R"({"f": [{"name": {"en": "A"}, "description": {"es": "B"}}]})", 4},
      {R"({"info": {"weapon_skill": "light", "caption": {"finesse": true}}})", 0},
  };
  for (const Case& c : cases) {
    Walk walk_state;
    walk(json::parse(c.document), "#", walk_state);
    EXPECT_EQ(walk_state.faults.size(), c.faults) << c.document;
  }
}

using SpanishCatalogueTest = BlocksTest;

// The catalogues are read in the user's locale, which a sign-up takes from the browser's languages.
TEST_F(SpanishCatalogueTest, SpanishReadersGetSpanishItemAndSpellNamesAndOthersKeepTheirOwn) {
  struct Case {
    const char* username;
    const char* language;
    const char* dagger;
    const char* fire_bolt;
  };
  const Case cases[] = {
      {"ana", "es-ES,es;q=0.9", "Daga", "Descarga de fuego"},
      {"ivan", "ru", "Кинжал", "Огненный снаряд"},
      {"bob", "en-GB", "Dagger", "Fire Bolt"},
  };
  for (const Case& c : cases) {
    // The Accept-Language header at sign-up sets the locale: es-ES with a Spanish fallback gives
    // Spanish, ru gives Russian and en-GB gives English.
    HttpReply signed_up = sign_up(c.username, "correct horse battery", {{"Accept-Language", c.language}});
    ASSERT_EQ(signed_up.status, 201u) << signed_up.body;
    std::string token = signed_up.json()["access_token"];

    json catalogue = call(token, "GET", "/frontend/dnd2024/items.json").json()["items"];
    // Items are matched by id and read through name, while spells are matched by slug and read
    // through title.
    auto dagger = std::find_if(catalogue.begin(), catalogue.end(),
                               [](const json& item) { return item.value("id", "") == "dnd2024-dagger"; });
    ASSERT_NE(dagger, catalogue.end()) << c.username;
    EXPECT_EQ((*dagger)["name"], c.dagger) << c.username;

    json spells = call(token, "GET", "/frontend/dnd2024/spells.json").json()["spells"];
    auto fire_bolt = std::find_if(spells.begin(), spells.end(),
                                  [](const json& spell) { return spell.value("slug", "") == "fire_bolt"; });
    ASSERT_NE(fire_bolt, spells.end()) << c.username;
    EXPECT_EQ((*fire_bolt)["title"], c.fire_bolt) << c.username;
  }
}

}  // namespace
}  // namespace tomewright::testing
