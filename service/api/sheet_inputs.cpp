/*
 * Gathers a character's owned items, enabled bonuses and custom resources from the store and
 * writes them into the character record as derived members; refresh_character then passes that
 * record to the system's recompute and saves it. Stored JSON columns are read with a fallback, so
 * a broken or mistyped column reads as an empty value of the expected type. attach_sheet_inputs
 * assigns its four members whole, so repeated calls replace entries rather than pile them up.
 */
#include "api/sheet_inputs.h"

#include "catalogues/item_catalogue.h"
#include "i18n/locale.h"
#include "store/bonuses.h"
#include "store/characters.h"
#include "store/custom_resources.h"
#include "store/owned_items.h"
#include "systems/system.h"

namespace tomewright::api {
namespace {

using nlohmann::json;

// Gives the fallback when the text does not parse or parses to another JSON type; for example, a
// column holding "[1]" read with an object fallback gives {}.
json parsed(const std::string& text, json fallback) {
  json value = json::parse(text, nullptr, false);
  return value.is_discarded() || value.type() != fallback.type() ? fallback : value;
}

// Catalogue items keep their name as Localized text (JSON), user items as
// plain text; attacks and other derived lists show it in the record's language.
std::string shown_name(const std::string& stored, const json& record) {
  if (stored.empty() || stored.front() != '{') return stored;
  json name = json::parse(stored, nullptr, false);
  if (!name.is_object()) return stored;
  auto locale = i18n::Locale::en;
  if (auto it = record.find("locale"); it != record.end() && it->is_string()) {
    // An unknown or missing locale code falls back to English.
    locale = i18n::parse_locale_code(it->get_ref<const std::string&>()).value_or(i18n::Locale::en);
  }
  return catalogues::localized_text(name, locale);
}

double count_in(const json& states, const char* state) {
  auto it = states.find(state);
  // A missing or non-numeric state counts as 0.
  return it != states.end() && it->is_number() ? it->get<double>() : 0;
}

double all_counts(const json& states) {
  double total = 0;
  for (const auto& [key, value] : states.items()) {
    // Every numeric count is summed, whatever the state's name; other values are skipped.
    if (value.is_number()) total += value.get<double>();
  }
  return total;
}

}  // namespace

void attach_sheet_inputs(store::Database& db, std::string_view character_id, json& record) {
  store::Owner owner{store::Owner::Kind::character, std::string(character_id)};
  json in_use = json::array();
  json bonuses = json::array();
  double weight = 0;
  for (const auto& item : store::list_owned_items(db, owner)) {
    json states = parsed(item.states, json::object());
    json data = parsed(item.data, json::object());
    json info = parsed(item.info, json::object());
    // Copies in storage add no weight. For example, states {hands: 1, backpack: 2, storage: 3}
    // give 6 − 3 = 3 carried copies, and with a weight of 2 they add 6.
    double carried = all_counts(states) - count_in(states, "storage");
    if (auto w = data.find("weight"); w != data.end() && w->is_number()) weight += carried * w->get<double>();
    // An item counts as in use when any copy is in hands or in equipment.
    if (count_in(states, "hands") > 0 || count_in(states, "equipment") > 0) {
      in_use.push_back({{"id", item.id}, {"item_id", item.item_id}, {"name", shown_name(item.name, record)}, {"kind", item.kind},
                        {"info", info}, {"data", data}, {"states", states}});
      // An item upgraded with a bonus applies it while in use.
      if (auto b = info.find("bonus"); b != info.end() && b->is_object()) {
        json bonus = *b;
        // Gives the bonus an id of the form item-<owned item id>, such as item-42, which sets it
        // apart from the stored bonuses' ids.
        bonus["id"] = "item-" + std::to_string(item.id);
        if (!bonus.contains("comment")) bonus["comment"] = shown_name(item.name, record);
        bonuses.push_back(std::move(bonus));
      }
    }
  }
  for (const auto& bonus : store::list_bonuses(db, character_id)) {
    // Disabled bonuses are left out of active_bonuses.
    if (!bonus.enabled) continue;
    bonuses.push_back({{"id", bonus.id},
                       {"comment", bonus.comment},
                       {"value", parsed(bonus.value, json::object())},
                       {"dynamic_value", parsed(bonus.dynamic_value, json::object())}});
  }
  json resources = json::array();
  for (const auto& resource : store::list_custom_resources(db, character_id)) {
    resources.push_back({{"id", resource.id},
                         {"custom_resources_name", resource.name},
                         {"value", resource.value},
                         {"custom_resources_max_value", resource.max_value}});
  }
  record["items_in_use"] = std::move(in_use);
  record["carried_weight"] = weight;
  record["active_bonuses"] = std::move(bonuses);
  record["resources"] = std::move(resources);
}

bool refresh_character(store::Database& db, std::string_view character_id) {
  auto row = store::find_character(db, character_id);
  if (!row) return false;
  json record = json::parse(row->record, nullptr, false);
  // A record that does not parse, or is not an object, starts over as an empty object, so the
  // derived members are still written.
  if (!record.is_object()) record = json::object();
  attach_sheet_inputs(db, character_id, record);
  // When the provider has no known system, the recompute is skipped; the record is still stored
  // with the attached inputs.
  if (const auto* system = systems::find_system(row->provider)) system->recompute(record);
  store::update_character_record(db, row->id, row->user_id,
                                 record.dump(-1, ' ', false, json::error_handler_t::replace));
  return true;
}

}  // namespace tomewright::api
