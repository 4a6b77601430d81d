#include "bot/families.h"

namespace tomewright::bot {

// Combat dice: 1 and 2 deal that much, 3 and 4 nothing, 5 and 6 one damage
// and an effect; every effect is one more target for a burst weapon.
nlohmann::json roll_combat_damage(const CombatDamage& damage, RandomSource& source) {
  nlohmann::json rolls = nlohmann::json::array();
  int dealt = 0;
  int effects = 0;
  for (int i = 0; i < damage.dice; ++i) {
    const int value = roll_die(source, 6);
    rolls.push_back({die_label(6), value});
    if (value <= 2) {
      dealt += value;
    } else if (value >= 5) {
      dealt += 1;
      ++effects;
    }
  }
  nlohmann::json result = {{"rolls", std::move(rolls)}, {"damage", dealt}, {"burst", effects}, {"weapon", damage.weapon}};
  if (damage.id) result["id"] = *damage.id;
  return result;
}

}  // namespace tomewright::bot
