#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tomewright::bot {

// What "/check <subject>" asks about. `spell_attack` is "/check attack spell";
// `damage` is the 2d20 combat-dice roll "/check damage <weapon>".
enum class CheckSubject { attribute, save, skill, attack, spell_attack, initiative, language, stunt, damage };

// Options as written; which of them a command may carry depends on the dice
// family, decided once the character's system is known.
struct CheckOptions {
  std::optional<int> adv;
  std::optional<int> dis;
  std::optional<int> bonus;
  std::optional<int> penalty;
  std::optional<int> adv_dice;   // faces
  std::optional<int> hope_dice;  // faces
  std::optional<int> fear_dice;  // faces
  std::optional<int> dc;
  std::optional<int> expertise;
  std::optional<int> target;
  std::optional<std::string> id;
};

struct CheckCommand {
  CheckSubject subject = CheckSubject::attribute;
  // The attribute, save, skill, attack, language or stunt key; "empty" for
  // none; the weapon's name for damage; "spell" for a spell attack.
  std::string key;
  CheckOptions options;
};

// "/roll d8 d8 -1": faces of each die in order, then the flat bonus.
struct DiceRollCommand {
  std::vector<int> faces;
  int bonus = 0;
};

// "/fateRoll -1"
struct FateRollCommand {
  int modifier = 0;
};

// "/plotRoll 2"
struct PlotRollCommand {
  int count = 1;
};

using Command = std::variant<CheckCommand, DiceRollCommand, FateRollCommand, PlotRollCommand>;

}  // namespace tomewright::bot
