/*
 * Builds, checks and displays a beastbound companion kept as JSON in its master's record.
 * new_companion makes the stored defaults, and the die, distance and experience checks vet what a
 * player sends. companion_view turns the stored choices into the sheet: it clamps each training
 * option to its box count, then hands the copy to companion_numbers for evasion and stress. Odd
 * stored values are read as defaults or clamped rather than refused.
 */
#include "systems/daggerheart/daggerheart_companion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "systems/bonus_values.h"
#include "systems/daggerheart/daggerheart_rules.h"
#include "systems/record_reading.h"
#include "text/utf8.h"

namespace tomewright::systems::daggerheart {
namespace {

using nlohmann::json;

constexpr std::array<std::string_view, 4> k_dice{"d6", "d8", "d10", "d12"};
constexpr std::array<std::string_view, 5> k_distances{"melee", "very close", "close", "far", "very far"};
constexpr std::array<std::string_view, 8> k_options{"intelligent", "light", "comfort", "armored",
                                                    "vicious",     "resilient", "bonded", "aware"};

// True only for a finite number with no fractional part inside [low, high], so 3.0 passes as 3
// while 3.5, NaN or a string fail.
bool whole_in(const json& value, int low, int high) {
  if (!value.is_number()) return false;
  double number = value.get<double>();
  return std::isfinite(number) && std::floor(number) == number && number >= low && number <= high;
}

// Keeps the stored string only when the predicate knows it; a missing member, wrong type or
// unknown value such as "d20" yields the fallback.
std::string choice(const json& stored, std::string_view member, bool (*known)(std::string_view), const char* fallback) {
  std::string value = string_member(stored, member);
  return known(value) ? value : fallback;
}

// Clamping to ±1000 before lround keeps the cast to int in range; 2.5 gives 3, -2.5 gives -3, and
// no total gives 0.
int rounded(std::optional<double> total) {
  return total ? static_cast<int>(std::lround(std::clamp(*total, -1000.0, 1000.0))) : 0;
}

}  // namespace

json new_companion(std::string_view name) {
  return {{"name", std::string(name)}, {"avatar", nullptr},          {"stress_marked", 0},
          {"damage", "d6"},            {"distance", "melee"},        {"experience", json::array()},
          {"leveling", json::object()}};
}

bool is_companion_die(std::string_view die) { return std::find(k_dice.begin(), k_dice.end(), die) != k_dice.end(); }

bool is_companion_distance(std::string_view distance) {
  return std::find(k_distances.begin(), k_distances.end(), distance) != k_distances.end();
}

bool companion_experience_ok(const json& experience) {
  // More than 20 entries fails before any entry is read; an empty array passes because all_of over
  // nothing is true.
  if (!experience.is_array() || experience.size() > k_companion_max_experiences) return false;
  return std::all_of(experience.begin(), experience.end(), [](const json& entry) {
    if (!entry.is_object()) return false;
    const json* id = find_member(entry, "id");
    const json* name = find_member(entry, "exp_name");
    const json* level = find_member(entry, "exp_level");
    if (!id || !whole_in(*id, 0, k_companion_max_experience_id) || !level ||
        !whole_in(*level, 0, k_companion_max_experience_level) || !name || !name->is_string()) {
      return false;
    }
    const std::string& text = name->get_ref<const std::string&>();
    // The length is counted in code points, not bytes; with no count the entry is refused, as is a
    // name holding NUL or only ASCII blanks.
    auto length = text::code_point_count(text);
    return length && *length <= k_companion_max_experience_name && text.find('\0') == std::string::npos &&
           !text::trim_ascii(text).empty();
  });
}

json companion_view(const json& stored, int master_level, const json& active_bonuses) {
  // Works on a copy so the stored record is untouched; active_bonuses is put on the copy, which is
  // what companion_numbers and bonus_total are given.
  json holder = stored.is_object() ? stored : json::object();
  holder["active_bonuses"] = active_bonuses.is_array() ? active_bonuses : json::array();
  json leveling = json::object();
  const json training = object_member(holder, "leveling");
  // Every known option gets a member clamped to its box count, so a stored vicious of 7 shows as
  // 3, and stored keys outside the list are dropped.
  for (std::string_view option : k_options) {
    leveling[std::string(option)] = std::clamp(int_member(training, option), 0, companion_option_boxes(option));
  }
  // The clamped leveling replaces the stored one before companion_numbers runs, so evasion and
  // stress match the boxes shown.
  holder["leveling"] = leveling;
  CompanionNumbers numbers = companion_numbers(holder, master_level);
  FormulaNames names{{"level", static_cast<double>(std::clamp(master_level, 1, k_max_level))}};

  json experience = json::array();
  for (const json& entry : array_member(holder, "experience")) {
    // Non-object entries are skipped; ids are kept as stored, and a negative level shows as 0.
    if (!entry.is_object()) continue;
    experience.push_back({{"id", int_member(entry, "id")},
                          {"exp_name", string_member(entry, "exp_name")},
                          {"exp_level", std::max(0, int_member(entry, "exp_level"))}});
  }
  const json* avatar = find_member(holder, "avatar");
  return {{"name", string_member(holder, "name")},
          {"avatar", avatar && avatar->is_string() ? *avatar : json(nullptr)},
          {"stress_max", numbers.stress_max},
          {"stress_marked", std::clamp(int_member(holder, "stress_marked"), 0, numbers.stress_max)},
          {"evasion", numbers.evasion},
          {"damage", choice(holder, "damage", is_companion_die, "d6")},
          {"damage_bonus", rounded(bonus_total(holder, "damage_bonus", names))},
          {"distance", choice(holder, "distance", is_companion_distance, "melee")},
          {"experience", std::move(experience)},
          {"leveling", std::move(leveling)}};
}

}  // namespace tomewright::systems::daggerheart
