/*
 * Turns owned-item rows, catalogue entries and homebrew rows into the JSON records clients read,
 * and keeps the per-state copy counts of owned items. An owned item's states, info, data and
 * bonuses are kept as JSON text. parse_object and state_count read that text back leniently:
 * malformed text becomes an empty object and a non-integer count becomes zero.
 * owned_item_from_catalogue builds a record that is not yet stored, from either the user's
 * "hb-<n>" homebrew row or a provider catalogue entry. add_copies merges that record into the
 * owner's single record for the catalogue id, and take_copies lowers a count and deletes the
 * record once no state holds a positive count.
 */
#include "api/item_records.h"

#include <charconv>

namespace tomewright::api {
namespace {

using nlohmann::json;

constexpr std::string_view k_homebrew_prefix = "hb-";

// Stored text is treated as localized only when it starts with '{' and parses as an object; a user
// name such as "{draft" fails the parse and is returned exactly as stored.
std::string name_text(const std::string& stored, i18n::Locale locale) {
  // Catalogue names are kept as their Localized text (JSON); user names as text.
  if (!stored.empty() && stored.front() == '{') {
    // With exceptions off, bad JSON gives a discarded value rather than throwing, so the is_object
    // check below rejects it.
    json name = json::parse(stored, nullptr, false);
    if (name.is_object()) return catalogues::localized_text(name, locale);
  }
  return stored;
}

// A description counts as present only when its English text is non-empty, whatever the other
// locales hold.
bool has_text(const json& description) {
  return !catalogues::localized_text(description, i18n::Locale::en).empty();
}

}  // namespace

std::vector<std::string_view> owner_states(const store::Owner& owner) {
  // Campaign owners get two states; an owner of any other kind gets the four states.
  if (owner.kind == store::Owner::Kind::campaign) return {"hidden", "shared"};
  return {"hands", "equipment", "backpack", "storage"};
}

json parse_object(const std::string& text) {
  // Malformed text and JSON that is not an object (for example "[1]" or "5") both yield an empty
  // object, so callers can index the result without checks.
  json value = json::parse(text, nullptr, false);
  return value.is_object() ? value : json::object();
}

std::int64_t state_count(const json& states, std::string_view state) {
  auto it = states.find(state);
  // Absent keys, fractions and strings all read as 0; for example {"backpack": 2.5} gives 0 for
  // "backpack".
  return it != states.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

json item_json(const store::OwnedItem& item, i18n::Locale locale, bool hidden_visible) {
  json states = parse_object(item.states);
  // The key is erased rather than set to zero, so a reader without access cannot see that a hidden
  // count exists.
  if (!hidden_visible) states.erase("hidden");
  json bonuses = json::parse(item.bonuses, nullptr, false);
  return {{"id", item.id},
          {"item_id", item.item_id},
          {"name", name_text(item.name, locale)},
          {"kind", item.kind},
          {"states", std::move(states)},
          {"notes", item.notes ? json(*item.notes) : json(nullptr)},
          {"custom", item.custom},
          {"has_description", item.has_description},
          {"bonuses", bonuses.is_array() ? bonuses : json::array()},
          {"info", parse_object(item.info)},
          {"data", parse_object(item.data)}};
}

json catalogue_item_json(const catalogues::CatalogueItem& item, i18n::Locale locale) {
  json out = {{"id", item.id},
              {"slug", item.slug},
              {"name", catalogues::localized_text(item.name, locale)},
              {"kind", item.kind},
              {"homebrew", false},
              {"has_description", has_text(item.description)},
              {"data", item.data},
              {"info", item.info}};
  // original_name is added only when non-empty, so clients see the key only when there is
  // something in it.
  if (!item.original_name.empty()) out["original_name"] = item.original_name;
  return out;
}

std::string homebrew_item_id(std::int64_t id) { return std::string(k_homebrew_prefix) + std::to_string(id); }

json homebrew_item_json(const store::HomebrewItemRow& item) {
  return {{"id", homebrew_item_id(item.id)},
          {"name", item.name},
          {"kind", item.kind},
          {"homebrew", true},
          {"has_description", !item.description.empty()},
          {"data", parse_object(item.data)},
          {"info", parse_object(item.info)}};
}

std::optional<store::HomebrewItemRow> find_user_homebrew_item(store::Database& db, std::string_view id,
                                                              std::int64_t user_id) {
  // The id must be "hb-" followed only by decimal digits: "hb-12" gives 12, while "hb-", "hb-12x"
  // and "hb-+1" are all rejected by the check below.
  if (!id.starts_with(k_homebrew_prefix)) return std::nullopt;
  std::string_view digits = id.substr(k_homebrew_prefix.size());
  std::int64_t number = 0;
  auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
  auto row = store::find_homebrew_item(db, number);
  // Another user's row reads as absent, so it cannot be told apart from an unknown id.
  if (!row || row->user_id != user_id) return std::nullopt;
  return row;
}

std::optional<store::OwnedItem> owned_item_from_catalogue(store::Database& db, std::string_view item_id,
                                                          std::string_view provider, std::int64_t user_id) {
  store::OwnedItem item;
  item.item_id = std::string(item_id);
  // Homebrew is tried first; a prefixed id that is not this user's falls through to the catalogue
  // lookup.
  if (auto homebrew = find_user_homebrew_item(db, item_id, user_id)) {
    if (homebrew->provider != provider) return std::nullopt;
    item.name = homebrew->name;
    item.kind = homebrew->kind;
    item.info = homebrew->info;
    item.data = homebrew->data;
    item.bonuses = homebrew->bonuses;
    item.has_description = !homebrew->description.empty();
    return item;
  }
  const auto* entry = catalogues::find_catalogue_item(item_id);
  if (!entry || entry->provider != provider) return std::nullopt;
  // An object name is stored as its JSON dump so that name_text can localize it when the item is
  // read; any other name is stored as plain English text.
  item.name = entry->name.is_object() ? entry->name.dump() : catalogues::localized_text(entry->name, i18n::Locale::en);
  item.kind = entry->kind;
  item.info = entry->info.dump();
  item.data = entry->data.dump();
  item.bonuses = entry->bonuses.dump();
  item.has_description = has_text(entry->description);
  return item;
}

void add_copies(store::Database& db, const store::Owner& owner, const store::OwnedItem& item, std::string_view state,
                std::int64_t amount) {
  if (auto existing = store::find_owned_item_by_catalogue_id(db, owner, item.item_id)) {
    json states = parse_object(existing->states);
    // The new total is capped; for example, 999,999 held plus 5 stores 1,000,000. The record's
    // other states keep their stored counts.
    states[std::string(state)] = std::min(state_count(states, state) + amount, k_max_item_count);
    store::update_owned_item_states(db, existing->id, states.dump(), std::nullopt);
    return;
  }
  store::OwnedItem copy = item;
  json states = json::object();
  // Every owner state starts at zero so a new record carries all state keys, and then the
  // requested state is set.
  for (auto name : owner_states(owner)) states[std::string(name)] = 0;
  states[std::string(state)] = std::min(amount, k_max_item_count);
  copy.states = states.dump();
  store::insert_owned_item(db, owner, copy);
}

bool take_copies(store::Database& db, store::OwnedItem item, std::string_view state, std::int64_t amount) {
  json states = parse_object(item.states);
  std::int64_t held = state_count(states, state);
  // Amounts below one, or above the count held, leave the record unchanged; for example, 3 held
  // and 5 asked returns false.
  if (amount < 1 || held < amount) return false;
  states[std::string(state)] = held - amount;
  bool any = false;
  // A positive count in any state keeps the record, including a hidden count that players cannot
  // see.
  for (const auto& [key, value] : states.items()) any = any || (value.is_number_integer() && value.get<std::int64_t>() > 0);
  if (any) {
    store::update_owned_item_states(db, item.id, states.dump(), std::nullopt);
  } else {
    store::delete_owned_item(db, item.id);
  }
  return true;
}

}  // namespace tomewright::api
