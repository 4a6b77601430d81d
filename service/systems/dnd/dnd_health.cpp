/*
 * Applies damage, healing and rests to a record's hit points, death saves, hit dice, spell slots
 * and feature uses. apply_hit_points and apply_rest copy the parts they change out of the record,
 * work on plain numbers and write the results back, with set_death_saves keeping both counts
 * within 0..3. is_dead guards against damage to the dead. refresh_features is the last step of a
 * rest.
 */
#include "systems/dnd/dnd_health.h"

#include <algorithm>
#include <charconv>
#include <vector>
#include <string>

#include "systems/record_reading.h"
#include "systems/rest_refresh.h"

namespace tomewright::systems::dnd {

using nlohmann::json;

namespace {

// Bounds any single change so that long long sums with int fields stay in range.
constexpr long long k_hit_point_limit = 1'000'000;

void set_death_saves(json& record, int success, int failure) {
  record["death_saving_throws"] = {{"success", std::clamp(success, 0, 3)}, {"failure", std::clamp(failure, 0, 3)}};
}

// Features whose uses come back on this rest: a long rest gives back every
// limited use, a short rest the short-rest ones and one use of the others
// that recover one at a time.
void refresh_features(json& record, RestKind kind) {
  // The callback returns a feature's new used_count, or nullopt to leave it. For
  // one_at_short_rest, 3 used drops to 2 and 0 stays 0.
  refresh_feature_uses(record, [kind](const json& feature) -> std::optional<int> {
    std::string refresh = string_member(feature, "limit_refresh");
    if (kind == RestKind::long_rest &&
        (refresh == "long_rest" || refresh == "short_rest" || refresh == "one_at_short_rest")) {
      return 0;
    }
    if (kind == RestKind::short_rest && refresh == "short_rest") return 0;
    if (kind == RestKind::short_rest && refresh == "one_at_short_rest") {
      return std::max(0, int_member(feature, "used_count", 0) - 1);
    }
    return std::nullopt;
  });
}

}  // namespace

bool is_dead(const json& record) {
  json saves = object_member(record, "death_saving_throws");
  // A record without health reads as 0 current hit points, so only the failure count decides.
  return int_member(object_member(record, "health"), "current", 0) <= 0 && int_member(saves, "failure", 0) >= 3;
}

bool apply_hit_points(json& record, long long value) {
  if (value < 0 && is_dead(record)) return false;
  json health = object_member(record, "health");
  long long max = std::max(0, int_member(health, "max", 0));
  long long current = std::clamp<long long>(int_member(health, "current", 0), 0, std::max(max, 0LL));
  long long temp = std::max(0, int_member(health, "temp", 0));
  json saves = object_member(record, "death_saving_throws");
  int success = int_member(saves, "success", 0);
  int failure = int_member(saves, "failure", 0);
  value = std::clamp(value, -k_hit_point_limit, k_hit_point_limit);

  if (value < 0) {
    long long damage = -value;
    // Temporary points go first: 5 temporary against 8 damage leaves 0 temporary and 3 damage.
    long long soaked = std::min(temp, damage);
    temp -= soaked;
    damage -= soaked;
    if (damage > 0) {
      if (current == 0) {
        // A stable character hit again is dying anew: its successes start over.
        if (success >= 3) success = 0;
        failure += 1;
        // With a maximum of 0, any damage taken at 0 counts as massive.
        if (damage >= max) failure = 3;
      } else {
        // With max 20 and 6 current, 30 damage leaves 24 over, at least the maximum, so the
        // character dies; 10 damage leaves 4 over, which drops them to 0 with fresh saves.
        long long left_over = damage - current;
        current = std::max(0LL, current - damage);
        if (current == 0) {
          success = 0;
          failure = left_over >= max ? 3 : 0;
        }
      }
    }
  } else if (value > 0) {
    // A character killed outright stays dead until the table decides otherwise.
    if (!(current == 0 && failure >= 3)) {
      // Healing from 0 clears both save counts before adding, and the result is capped at the
      // maximum.
      if (current == 0) success = failure = 0;
      current = std::min(max, current + value);
    }
  }
  // Even a change of 0 writes back the clamped values.
  health["max"] = max;
  health["current"] = current;
  health["temp"] = temp;
  record["health"] = std::move(health);
  set_death_saves(record, success, failure);
  return true;
}

void apply_rest(json& record, Edition edition, RestKind kind, const HitDiceChoice& spend, const DieRoller* roll) {
  json hit_dice = object_member(record, "hit_dice");
  json spent = object_member(record, "spent_hit_dice");
  json health = object_member(record, "health");
  int max = std::max(0, int_member(health, "max", 0));
  int current = std::clamp(int_member(health, "current", 0), 0, max);
  int con = int_member(object_member(record, "modifiers"), "con", 0);

  if (kind == RestKind::short_rest) {
    for (const auto& [size, wanted] : spend) {
      std::string key = std::to_string(size);
      int total = std::max(0, int_member(hit_dice, key, 0));
      int used = std::clamp(int_member(spent, key, 0), 0, total);
      // Only dice not yet spent can be used: with 3 d8, 1 spent and 5 wanted, 2 are spent.
      int count = std::clamp(wanted, 0, total - used);
      if (count == 0) continue;
      spent[key] = used + count;
      if (roll) {
        // Without a roller the dice are still spent but nothing is healed. Each die heals at least
        // 1, even with a negative modifier.
        for (int i = 0; i < count; ++i) current += std::max(1, (*roll)(size) + con);
      }
    }
    current = std::min(current, max);
    // Pact slots come back on a short rest; other slots wait for a long one.
    record["spent_pact_slots"] = 0;
  } else {
    current = max;
    health["temp"] = 0;
    // dnd2024 gives back every spent hit die; dnd5 half the character's
    // hit dice, largest first, at least one.
    int total_dice = 0;
    for (const auto& [key, value] : hit_dice.items()) total_dice += std::max(0, int_value(value, 0));
    // dnd5 with 5 dice restores 2; with 1 die it restores 1.
    int to_restore = edition == Edition::dnd2024 ? total_dice : std::max(1, total_dice / 2);
    std::vector<std::string> sizes;
    for (const auto& [key, value] : spent.items()) sizes.push_back(key);
    auto size_of = [](const std::string& key) {
      int size = 0;
      // A key that is not a number parses as 0, so it is restored last.
      std::from_chars(key.data(), key.data() + key.size(), size);
      return size;
    };
    std::sort(sizes.begin(), sizes.end(),
              [&](const std::string& a, const std::string& b) { return size_of(a) > size_of(b); });
    for (const std::string& key : sizes) {
      int used = std::max(0, int_member(spent, key, 0));
      int back = std::min(used, to_restore);
      to_restore -= back;
      spent[key] = used - back;
    }
    record["spent_spell_slots"] = json::object();
    record["spent_pact_slots"] = 0;
    record["spent_mystic_arcanum"] = json::object();
    set_death_saves(record, 0, 0);
    // dnd5 leaves exhaustion as it is.
    if (edition == Edition::dnd2024) record["exhaustion"] = std::max(0, int_member(record, "exhaustion", 0) - 1);
  }
  health["max"] = max;
  health["current"] = current;
  record["health"] = std::move(health);
  record["spent_hit_dice"] = std::move(spent);
  refresh_features(record, kind);
}

}  // namespace tomewright::systems::dnd
