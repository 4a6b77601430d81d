/*
 * Rules for a character's domain cards. card_number gives each catalogue card a positive id from
 * its slug, and find_card_by_number maps such an id back. open_domains collects the domains a
 * record may draw from, and card_refusal and loadout_refusal say why a card can't be taken or
 * readied. Loadout counts come from the cards in the record's domain-card list that are marked
 * ready_to_use.
 */
#include "systems/daggerheart/daggerheart_cards.h"

#include <algorithm>

#include "systems/daggerheart/daggerheart_rules.h"
#include "systems/record_reading.h"

namespace tomewright::systems::daggerheart {

using nlohmann::json;
using i18n::Message;

namespace {

// Appends non-empty strings only once; other values are ignored.
void add_unique(json& list, const json& value) {
  if (!value.is_string() || value.get_ref<const std::string&>().empty()) return;
  if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

int loadout_count(const json& record) {
  int count = 0;
  for (const json& card : array_member(record, k_domain_cards)) {
    const json* ready = find_member(card, "ready_to_use");
    if (ready && ready->is_boolean() && ready->get<bool>()) ++count;
  }
  return count;
}

}  // namespace

std::int32_t card_number(std::string_view slug) {
  // FNV-1a, kept to positive 31-bit values so that every client reads it as
  // an exact integer.
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : slug) {
    hash ^= c;
    hash *= 16777619u;
  }
  std::int32_t number = static_cast<std::int32_t>(hash & 0x7fffffffu);
  // 0 is never returned: a hash whose low 31 bits are all zero becomes 1.
  return number == 0 ? 1 : number;
}

const json* find_card_by_number(std::int64_t number) {
  for (const json& card : domain_card_catalogue()) {
    // A linear scan: the first catalogue card whose slug hashes to the number wins, and nullptr is
    // returned when none does.
    if (card_number(string_member(card, "slug")) == number) return &card;
  }
  return nullptr;
}

json open_domains(const json& record) {
  json domains = json::array();
  // Domains come from the selected list, the per-class choices and the homebrew domain keys, with
  // the first occurrence kept.
  for (const json& domain : array_member(record, "selected_domains")) add_unique(domains, domain);
  const json chosen = object_member(record, "domains");
  for (const auto& [klass, domain] : chosen.items()) add_unique(domains, domain);
  const json homebrew = object_member(record, "homebrew_domains");
  for (const auto& [key, entry] : homebrew.items()) add_unique(domains, json(key));
  return domains;
}

// Checks run in order: known slug, open domain, card level against the character's, not owned yet,
// room under the limit.
std::optional<Message> card_refusal(const json& record, const json& card) {
  std::string slug = string_member(card, "slug");
  if (slug.empty()) return Message::dh_rules_card_unknown;
  json domains = open_domains(record);
  if (std::find(domains.begin(), domains.end(), json(string_member(card, "origin_value"))) == domains.end()) {
    return Message::dh_rules_card_domain;
  }
  const int level = std::clamp(int_member(record, "level", 1), 1, k_max_level);
  if (int_member(object_member(card, "conditions"), "level", 1) > level) return Message::dh_rules_card_level;
  const json owned = array_member(record, k_domain_cards);
  for (const json& have : owned) {
    if (string_member(have, "slug") == slug) return Message::dh_rules_card_owned;
  }
  const json* limit = find_member(record, "domain_cards_max");
  // Without a numeric domain_cards_max the limit is level + 1, so a level 3 character may own 4
  // cards.
  int max = limit && limit->is_number() ? int_value(*limit) : level + 1;
  if (static_cast<int>(owned.size()) >= max) return Message::dh_rules_card_limit;
  return std::nullopt;
}

bool joins_loadout(const json& record) { return loadout_count(record) < k_loadout_size; }

std::optional<Message> loadout_refusal(const json& record, const json& owned_card, bool ready_to_use) {
  const json* ready = find_member(owned_card, "ready_to_use");
  bool already = ready && ready->is_boolean() && ready->get<bool>();
  // Only readying a card that isn't ready yet can be refused, when the loadout is already full;
  // unreadying a card is never refused.
  if (ready_to_use && !already && loadout_count(record) >= k_loadout_size) return Message::dh_rules_loadout_full;
  return std::nullopt;
}

}  // namespace tomewright::systems::daggerheart
