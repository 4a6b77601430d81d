/*
 * Provides the base every game system builds on. Helpers read numbers out of loosely shaped JSON,
 * and new_record_base checks the name and sets the starting level and guide step. GenericSystem's
 * create, recompute, summary, reset and modifier are driven by m_traits: which form and summary
 * members to copy, whether D&D proficiency applies, and an optional derive hook. reset calls the
 * virtual create, so a system's own creation rules rebuild the record.
 */
#include "systems/generic_system.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "text/utf8.h"

namespace tomewright::systems {

using nlohmann::json;

namespace {

constexpr std::size_t k_max_name = 100;
constexpr int k_max_level = 100;
// Members a reset keeps whatever the system: who the character is and what it carries.
constexpr const char* k_kept_on_reset[] = {"avatar", "items", "equipment", "money", "coins", "load"};

// Returns null for a non-object holder as well as for a missing key, so callers can chain lookups
// without type checks.
const json* member(const json& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

std::optional<int> number_member(const json& object, std::string_view name) {
  const json* value = member(object, name);
  return value ? number_in(*value) : std::nullopt;
}

// A key inside a container member: an object keyed by it, or a list of
// objects whose "key", "slug", "id" or "name" equals it.
const json* entry(const json& record, std::string_view container, std::string_view key) {
  const json* holder = member(record, container);
  if (!holder) return nullptr;
  if (holder->is_object()) return member(*holder, key);
  if (!holder->is_array()) return nullptr;
  for (const json& item : *holder) {
    if (!item.is_object()) continue;
    for (const char* id : {"key", "slug", "id", "name"}) {
      const json* value = member(item, id);
      if (value && value->is_string() && value->get_ref<const std::string&>() == key) return &item;
    }
  }
  return nullptr;
}

std::optional<int> entry_number(const json& record, std::string_view container, std::string_view key) {
  const json* found = entry(record, container, key);
  return found ? number_in(*found) : std::nullopt;
}

// A missing or non-numeric level reads as 1, and any value is clamped to 1..100.
int level_of(const json& record) {
  auto level = number_member(record, "level").value_or(1);
  return std::clamp(level, 1, k_max_level);
}

}  // namespace

// Floors rather than truncating, so odd scores below 10 round down: 9 gives -1, 10 gives 0, 15
// gives 2.
int ability_modifier(int score) {
  return static_cast<int>(std::floor((static_cast<double>(score) - 10.0) / 2.0));
}

// Accepts integers, unsigned values and floats only within half the int range, which leaves room
// to add two results without overflow. Floats round to the nearest whole number, halves away from
// zero (2.5 gives 3). For an object, the first of "modifier", "value" or "bonus" that is present
// and not itself an object decides the result, even when it is not a number.
std::optional<int> number_in(const json& value) {
  if (value.is_number_integer()) {
    auto n = value.get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() / 2 || n > std::numeric_limits<int>::max() / 2) return std::nullopt;
    return static_cast<int>(n);
  }
  if (value.is_number_unsigned()) {
    auto n = value.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max() / 2)) return std::nullopt;
    return static_cast<int>(n);
  }
  if (value.is_number_float()) {
    double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<int>::max() / 2) return std::nullopt;
    return static_cast<int>(std::lround(d));
  }
  if (value.is_object()) {
    for (const char* name : {"modifier", "value", "bonus"}) {
      if (const json* inner = member(value, name); inner && !inner->is_object()) return number_in(*inner);
    }
  }
  return std::nullopt;
}

// Throws std::invalid_argument naming the member at fault. The name is stored trimmed, and
// guide_step is 1 only when the system has a guide and the form did not set skip_guide to true.
json new_record_base(const json& body, bool has_guide) {
  if (!body.is_object()) throw std::invalid_argument("character");
  const json* name = member(body, "name");
  if (!name || !name->is_string()) throw std::invalid_argument("character.name");
  std::string trimmed(text::trim_ascii(name->get_ref<const std::string&>()));
  if (!text::is_acceptable_name(trimmed, k_max_name)) {
    throw std::invalid_argument("character.name");
  }
  bool skip_guide = false;
  if (const json* skip = member(body, "skip_guide"); skip && skip->is_boolean()) skip_guide = skip->get<bool>();
  return {{"name", trimmed}, {"level", 1}, {"guide_step", has_guide && !skip_guide ? json(1) : json(nullptr)}};
}

json GenericSystem::create(const json& body, std::string_view) const {
  json base = new_record_base(body, m_traits.has_guide);
  json record = json::object();
  for (const std::string& key : m_traits.form_members) {
    if (const json* value = member(body, key)) record[key] = *value;
  }
  // The base is written after the form members, so a form member called name, level or guide_step
  // cannot override it.
  for (auto& [key, value] : base.items()) record[key] = value;

  // A class chosen on the form is the first class level.
  if (const json* main_class = member(body, "main_class"); main_class && main_class->is_string() &&
                                                            !main_class->get_ref<const std::string&>().empty()) {
    record["classes"] = {{main_class->get<std::string>(), 1}};
  }
  recompute(record);
  return record;
}

void GenericSystem::recompute(json& record) const {
  if (!record.is_object()) return;
  // The level follows the class levels where the record keeps them.
  if (const json* classes = member(record, "classes"); classes && classes->is_object() && !classes->empty()) {
    long total = 0;
    // Negative or non-numeric class levels count as 0. Classes {"fighter": 3, "wizard": 2} give
    // level 5, and an all-zero map still gives level 1.
    for (const auto& [key, value] : classes->items()) total += std::max(0, number_in(value).value_or(0));
    record["level"] = std::clamp<long>(total, 1, k_max_level);
  } else {
    record["level"] = level_of(record);
  }
  if (const json* abilities = member(record, "abilities"); abilities && abilities->is_object()) {
    json modifiers = json::object();
    for (const auto& [key, value] : abilities->items()) {
      // Only scores that read as numbers get a modifier.
      if (auto score = number_in(value)) modifiers[key] = ability_modifier(*score);
    }
    record["modifiers"] = std::move(modifiers);
  }
  // 2 at levels 1 to 4, 3 at levels 5 to 8, and so on.
  if (m_traits.dnd_proficiency) record["proficiency_bonus"] = 2 + (level_of(record) - 1) / 4;
  // The system's own hook runs last, so it sees the final level, modifiers and proficiency.
  if (m_traits.derive) m_traits.derive(record);
}

json GenericSystem::summary(const json& record) const {
  json out = json::object();
  for (const char* key : {"name", "avatar"}) {
    if (const json* value = member(record, key)) out[key] = *value;
  }
  out["provider"] = m_traits.provider;
  out["level"] = level_of(record);
  for (const std::string& key : m_traits.summary_members) {
    if (const json* value = member(record, key)) out[key] = *value;
  }
  return out;
}

void GenericSystem::reset(json& record) const {
  if (!record.is_object()) return;
  json form = json::object();
  for (const std::string& key : m_traits.form_members) {
    if (const json* value = member(record, key)) form[key] = *value;
  }
  if (const json* name = member(record, "name")) form["name"] = *name;
  if (const json* classes = member(record, "classes"); classes && classes->is_object() && !form.contains("main_class")) {
    // nlohmann::json objects iterate in key order, so this is the alphabetically first class.
    if (!classes->empty()) form["main_class"] = classes->begin().key();
  }
  // Head-only updates can leave anything in a record (an emptied name, a key
  // the tables no longer know): fall back to fewer of its choices, and keep the
  // record as it is only when not even a bare character can be made.
  json renamed = form;
  renamed["name"] = "?";
  json bare = json::object();
  bare["name"] = form.contains("name") ? form["name"] : json("?");
  json fresh;
  bool made = false;
  // The attempts go from fullest to barest, and the first that creates a character wins.
  // FormRefused derives from std::invalid_argument, so a refused form falls through to the next
  // attempt as well.
  for (const json& attempt : {form, renamed, bare, json{{"name", "?"}}}) {
    try {
      fresh = create(attempt, "en");
      made = true;
      break;
    } catch (const std::invalid_argument&) {
    }
  }
  // When even a bare character fails, the record is left exactly as it was.
  if (!made) return;
  for (const char* key : k_kept_on_reset) {
    if (const json* value = member(record, key)) fresh[key] = *value;
  }
  // The stored name returns even when an attempt used "?" to get past the name check.
  if (const json* name = member(record, "name")) fresh["name"] = *name;
  // The player already knows the sheet: no guide after a reset.
  fresh["guide_step"] = nullptr;
  record = std::move(fresh);
}

std::optional<int> GenericSystem::modifier(const json& record, CheckKind kind, std::string_view key) const {
  // Looks first for a stored modifier, then derives one from an ability score, then tries the
  // other holders in order, taking the first number found.
  auto attribute = [&]() -> std::optional<int> {
    if (auto m = entry_number(record, "modifiers", key)) return m;
    if (const json* score = entry(record, "abilities", key)) {
      if (auto s = number_in(*score)) return ability_modifier(*s);
    }
    for (const char* holder : {"attributes", "traits", "stats", "approaches"}) {
      if (auto m = entry_number(record, holder, key)) return m;
    }
    return std::nullopt;
  };
  switch (kind) {
    case CheckKind::attribute: return attribute();
    case CheckKind::save:
      // A save falls back to the attribute modifier when the record has no save or save DC for the
      // key.
      if (auto m = entry_number(record, "saves", key)) return m;
      if (auto m = entry_number(record, "save_dc", key)) return m;
      return attribute();
    case CheckKind::skill: return entry_number(record, "skills", key);
    case CheckKind::attack: return entry_number(record, "attacks", key);
    case CheckKind::spell_attack:
      if (auto m = number_member(record, "spell_attack")) return m;
      return number_member(record, "spell_attack_bonus");
    case CheckKind::initiative:
      if (auto m = number_member(record, "initiative")) return m;
      // With no stored initiative, the Dexterity modifier stands in, and only when "modifiers"
      // holds a "dex" entry.
      return entry_number(record, "modifiers", "dex");
    case CheckKind::language: return entry_number(record, "languages", key);
    case CheckKind::stunt: return entry_number(record, "stunts", key);
  }
  return std::nullopt;
}

}  // namespace tomewright::systems
