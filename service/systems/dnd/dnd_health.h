#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>

#include "systems/dnd/dnd_edition.h"

namespace tomewright::systems::dnd {

// At 0 hit points with three failed death saves (killed outright, failed
// saves or the sixth level of exhaustion).
bool is_dead(const nlohmann::json& record);

// Damage (negative) or healing (positive) on `health` and
// `death_saving_throws`: temporary hit points soak damage first; damage that
// drops a character to 0 with as much left over as the maximum kills
// outright (three failures); damage taken at 0 adds a failed death save (and
// ends stability: three successes start over); any healing at 0 wakes the
// character and clears the saves, except the dead, who stay dead. False, and
// nothing changed, for damage to the dead.
[[nodiscard]] bool apply_hit_points(nlohmann::json& record, long long value);

enum class RestKind { short_rest, long_rest };

// Die size (6, 8, 10, 12) → how many to spend.
using HitDiceChoice = std::map<int, int>;
// 1..faces; the service passes its dice, tests a scripted one.
using DieRoller = std::function<int(int faces)>;

// A short rest spends the chosen hit dice (as many as are left) and, when
// `roll` is given, heals their roll plus the Constitution modifier each (at
// least 1 per die); it also gives back pact slots and short-rest features.
// A long rest restores hit points, the hit dice (dnd2024 all, dnd5 half of
// the total, at least one), every spell slot and Mystic Arcanum, clears
// temporary hit points and death saves, lowers exhaustion by one and gives
// back every limited feature.
void apply_rest(nlohmann::json& record, Edition edition, RestKind kind, const HitDiceChoice& spend,
                const DieRoller* roll);

}  // namespace tomewright::systems::dnd
