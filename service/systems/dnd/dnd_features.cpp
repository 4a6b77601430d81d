/*
 * Rebuilds a record's features array from a JSON catalogue that is loaded once per process and
 * split by edition. assemble_features gathers the catalogue rows that match the record's origins,
 * classes and subclasses, plus rows made from chosen feats in dnd2024, into groups named by
 * origin. It sorts each group by level and turns each row into an entry with built_entry, carrying
 * over the player's value, active flag and used count by slug. Entries that lack the
 * localized-texts member are the player's own and are appended unchanged after the rebuilt ones.
 */
#include "systems/dnd/dnd_features.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "catalogues/data_files.h"
#include "systems/catalogue_features.h"
#include "systems/dnd/dnd_catalogue.h"
#include "systems/dnd/dnd_feature_effects.h"
#include "systems/dnd/dnd_origins.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::systems::dnd {

using nlohmann::json;

namespace {

// Names the member that holds every locale of title and description; its presence is what marks an
// old entry as catalogue-built rather than the player's own.
constexpr const char* k_texts = k_catalogue_texts;

// The file is read on the first call only. A missing or non-object file, or an edition member that
// is not an array, yields an empty list, so no catalogue feature is added.
const json& catalogue(Edition edition) {
  static const json loaded = [] {
    auto document = catalogues::load_json(catalogues::data_root() / "dnd/features.json");
    return document && document->is_object() ? *document : json::object();
  }();
  static const json empty = json::array();
  const json* list = find_member(loaded, provider_of(edition));
  return list && list->is_array() ? *list : empty;
}

// Rule kinds are tried in this order: fixed, table, per_level, proficiency, then an ability
// modifier. A table holds [level, value] pairs and the last pair the level has reached wins, so
// pairs must ascend: [[1,2],[5,3],[11,4]] at level 7 gives 3, and a level below every pair gives
// 0. A malformed level reads as 99 and never matches. per_level 2 with plus 1 at level 3 gives 7;
// an ability rule floors at min (default 1), so a −1 modifier gives 1.
int limit_of(const json& rule, int level, const Derived& d) {
  if (const json* n = find_member(rule, "fixed")) return std::max(0, int_value(*n, 0));
  if (const json* steps = find_member(rule, "table"); steps && steps->is_array()) {
    int out = 0;
    for (const json& step : *steps) {
      if (step.is_array() && step.size() == 2 && level >= int_value(step[0], 99)) out = int_value(step[1], 0);
    }
    return out;
  }
  if (const json* times = find_member(rule, "per_level")) {
    return std::max(0, int_value(*times, 0) * level + int_member(rule, "plus", 0));
  }
  if (find_member(rule, "proficiency")) return d.proficiency;
  std::string ability = string_member(rule, "ability");
  return std::max(int_member(rule, "min", 1), d.modifier(ability) + int_member(rule, "plus", 0));
}

// Starts from limit_refresh and lets refresh_table override it by level the way a limit table
// does, the last reached string step winning.
std::string refresh_of(const json& feature, int level) {
  std::string refresh = string_member(feature, "limit_refresh");
  for (const json& step : array_member(feature, "refresh_table")) {
    if (step.is_array() && step.size() == 2 && step[1].is_string() && level >= int_value(step[0], 99)) {
      refresh = step[1].get<std::string>();
    }
  }
  return refresh;
}

// feature points either into the static catalogue or into assemble_features' feat_rows, so a
// Source must not outlive them.
struct Source {
  const json* feature;
  int level;  // the class level, or the character's for origin features and feats
};

// The player's part of an entry: its own when it is still there, else what
// the feature change endpoint kept by slug (the feature may have come back).
json player_state(const std::map<std::string, const json*, std::less<>>& previous, const json& choices,
                  const std::string& slug) {
  // An entry still in the record wins over a kept choice; the result is a copy either way, and an
  // unknown slug gets an empty object.
  if (auto it = previous.find(slug); it != previous.end()) return *it->second;
  const json* kept = find_member(choices, slug);
  return kept && kept->is_object() ? *kept : json::object();
}

// Builds the entry from the catalogue row and overlays the player's state. A missing kind becomes
// update_result, a missing origin_value the slug, value null and active false.
json built_entry(const Source& source, const std::string& origin, const Derived& d, const json& state) {
  const json& f = *source.feature;
  std::string slug = string_member(f, "slug");
  json title = object_member(f, "title");
  json description = object_member(f, "description");
  json entry = {{"id", stable_feature_id(slug)},
                {"slug", slug},
                {"title", localized_text(title, "en")},
                {"description", localized_text(description, "en")},
                {k_texts, {{"title", title}, {"description", description}}},
                {"kind", f.contains("kind") ? string_member(f, "kind") : "update_result"},
                {"info", json::object()},
                {"price", json::object()},
                {"continious", f.value("continious", false)},
                {"origin", origin},
                {"origin_value", f.contains("origin_value") ? string_member(f, "origin_value") : slug}};
  if (const json* options = find_member(f, "options"); options && options->is_object()) entry["options"] = *options;
  if (const json* effect = find_member(f, "effect"); effect && effect->is_string()) entry["effect"] = *effect;
  const json* value = find_member(state, "value");
  entry["value"] = value ? *value : json(nullptr);
  const json* active = find_member(state, "active");
  entry["active"] = active && active->is_boolean() ? active->get<bool>() : false;
  if (const json* rule = find_member(f, "limit"); rule && rule->is_object()) {
    int limit = limit_of(*rule, source.level, d);
    // A level lost (or a lower modifier) never leaves more uses spent than there are.
    int used = std::max(0, int_member(state, "used_count", 0));
    entry["limit"] = limit;
    // A limit of 0 does not cap the count, so spent uses stay as stored; with limit 3 and 5
    // stored, 3 is kept.
    entry["used_count"] = limit > 0 ? std::min(used, limit) : used;
    entry["limit_refresh"] = refresh_of(f, source.level);
  } else {
    entry["used_count"] = nullptr;
    entry["limit_refresh"] = "";
  }
  return entry;
}

// An empty origin value, such as no subclass chosen, adds nothing. Each row's level, default 1,
// must not exceed the given level, and the Source carries that level: for class rows it is the
// class's own level, not the total.
void add_matching(std::vector<Source>& out, const json& list, std::string_view origin, std::string_view value,
                  int level) {
  if (value.empty()) return;
  for (const json& f : list) {
    if (string_member(f, "origin") == origin && string_member(f, "origin_value") == value &&
        int_member(f, "level", 1) <= level) {
      out.push_back({&f, level});
    }
  }
}

struct ListName {
  std::string_view key;
  std::array<std::string_view, 3> names;  // en, ru, es (genitive where the sentence needs it)
};
// Keys match Background::spell_list; a background whose list is not here gets no list sentence.
constexpr ListName k_spell_lists[] = {
    {"cleric", {"cleric", "жреца", "clérigo"}},
    {"druid", {"druid", "друида", "druida"}},
    {"wizard", {"wizard", "волшебника", "mago"}},
};

// What the background fixes about its origin feat: the feat the SRD lacks
// (and this one stands in for) and Magic Initiate's spell list.
void append_background_note(json& description, const Background& background) {
  constexpr std::array<std::string_view, 3> k_locales{"en", "ru", "es"};
  for (std::size_t i = 0; i < k_locales.size(); ++i) {
    std::string key(k_locales[i]);
    std::string text = string_member(description, key);
    if (!background.missing_feat[i].empty()) {
      const std::string_view feat = background.missing_feat[i];
      if (i == 0) text += " From your background, in place of its " + std::string(feat) + " feat, which the SRD lacks.";
      if (i == 1) text += " Даётся предысторией вместо её черты «" + std::string(feat) + "», которой нет в SRD.";
      if (i == 2) text += " Viene de tu trasfondo, en lugar de su dote " + std::string(feat) + ", que el SRD no incluye.";
    }
    for (const ListName& list : k_spell_lists) {
      if (list.key != background.spell_list) continue;
      const std::string name(list.names[i]);
      if (i == 0) text += " Your background sets the list: " + name + ".";
      if (i == 1) text += " Предыстория задаёт список: заклинания " + name + ".";
      if (i == 2) text += " Tu trasfondo fija la lista: " + name + ".";
    }
    // All three locales are written back, even when nothing was appended.
    description[key] = text;
  }
}

// A feat's feature comes from the feats catalogue itself, described there once.
// Few feats are the service's to apply, so they show without "passive" set.
json feat_feature(const json& feat, const Background* background) {
  json description = object_member(feat, "description");
  // Only the feat that the record's background grants gets the note; other chosen feats keep their
  // catalogue text.
  if (background && background->feat == string_member(feat, "slug")) append_background_note(description, *background);
  // The row has no level, so it sorts as 0, and no limit, so its entry shows no used count.
  json f = {{"slug", string_member(feat, "slug")},
            {"origin_value", string_member(feat, "slug")},
            {"title", object_member(feat, "name")},
            {"description", std::move(description)},
            {"kind", "static"}};
  return f;
}

// Talents with a count above 0 come first, in the JSON object's key order; selected_feats are then
// added unless already listed, so each slug appears once.
std::vector<std::string> chosen_feats(const json& record) {
  std::vector<std::string> out;
  const json talents = object_member(record, "selected_talents");
  for (const auto& [slug, count] : talents.items()) {
    if (int_value(count, 0) > 0) out.push_back(slug);
  }
  // Fighting styles picked on the proficiencies tab are feats too.
  for (const json& slug : array_member(record, "selected_feats")) {
    if (slug.is_string() && std::find(out.begin(), out.end(), slug.get<std::string>()) == out.end()) {
      out.push_back(slug.get<std::string>());
    }
  }
  return out;
}

}  // namespace

void assemble_features(json& record, const Derived& d, const std::vector<ClassLevel>& classes) {
  const json& list = catalogue(d.edition);
  json old = array_member(record, "features");
  json choices = object_member(record, "feature_choices");
  // previous points into old, which lives until this function returns; if a slug repeats, the
  // first entry is the one kept.
  std::map<std::string, const json*, std::less<>> previous;
  json personal = json::array();
  for (const json& entry : old) {
    if (!entry.is_object()) continue;
    if (entry.contains(k_texts)) {
      previous.emplace(string_member(entry, "slug"), &entry);
    } else {
      personal.push_back(entry);
    }
  }

  bool dnd5 = d.edition == Edition::dnd5;
  const char* race = dnd5 ? "race" : "species";
  const char* subrace = dnd5 ? "subrace" : "legacy";
  // Groups are emitted in this order: race or species, subrace or legacy, class, subclass and, in
  // dnd2024, feat. Each group's name becomes its entries' origin.
  std::vector<std::pair<std::string, std::vector<Source>>> groups;
  for (const char* origin : {race, subrace}) {
    std::vector<Source> found;
    // Origin features are matched against the character's total level.
    add_matching(found, list, origin, string_member(record, origin), d.level);
    groups.emplace_back(origin, std::move(found));
  }
  std::vector<Source> by_class;
  std::vector<Source> by_subclass;
  for (const ClassLevel& c : classes) {
    add_matching(by_class, list, "class", c.key, c.level);
    add_matching(by_subclass, list, "subclass", c.subclass, c.level);
  }
  groups.emplace_back("class", std::move(by_class));
  groups.emplace_back("subclass", std::move(by_subclass));
  std::vector<json> feat_rows;
  if (!dnd5) {
    const Background* background = find_background(string_member(record, "background"));
    for (const std::string& slug : chosen_feats(record)) {
      if (const json* feat = find_feat(slug)) feat_rows.push_back(feat_feature(*feat, background));
    }
    std::vector<Source> feats;
    // Pointers are taken only once feat_rows is complete, since growing the vector would move its
    // rows.
    for (const json& row : feat_rows) feats.push_back({&row, d.level});
    groups.emplace_back("feat", std::move(feats));
  }

  json features = json::array();
  for (auto& [origin, sources] : groups) {
    // stable_sort keeps catalogue order among equal levels; with several classes, their class
    // features interleave by level rather than by class.
    std::stable_sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) {
      return int_member(*a.feature, "level", 0) < int_member(*b.feature, "level", 0);
    });
    for (const Source& source : sources) {
      std::string slug = string_member(*source.feature, "slug");
      features.push_back(built_entry(source, origin, d, player_state(previous, choices, slug)));
    }
  }
  // The player's own entries follow the rebuilt ones, in their old order.
  for (json& entry : personal) features.push_back(std::move(entry));
  record["features"] = std::move(features);
  // Effects run on the finished list, so they see the features as just rebuilt.
  apply_feature_effects(record, d);
}


}  // namespace tomewright::systems::dnd
