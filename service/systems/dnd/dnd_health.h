#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>

#include "systems/dnd/dnd_edition.h"

namespace tomewright::systems::dnd {

// Damage (negative) or healing (positive) on `health` and
// `death_saving_throws`: temporary hit points soak damage first; damage that
// drops a character to 0 with as much left over as the maximum kills
// outright (three failures); damage taken at 0 adds a failed death save;
// any healing at 0 wakes the character and clears the saves.
void apply_hit_points(nlohmann::json& record, long long value);

enum class RestKind { short_rest, long_rest };

// Die size (6, 8, 10, 12) → how many to spend.
using HitDiceChoice = std::map<int, int>;
// 1..faces; the service passes its dice, tests a scripted one.
using DieRoller = std::function<int(int faces)>;

// A short rest spends the chosen hit dice (as many as are left) and, when
// `roll` is given, heals their roll plus the Constitution modifier each (at
// least 1 per die); it also gives back pact slots and short-rest features.
// A long rest restores hit points, half the hit dice (at least one), every
// spell slot, clears temporary hit points and death saves, lowers exhaustion
// by one and gives back every limited feature.
void apply_rest(nlohmann::json& record, Edition edition, RestKind kind, const HitDiceChoice& spend,
                const DieRoller* roll);

}  // namespace tomewright::systems::dnd
