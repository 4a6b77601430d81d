/*
 * Specializes GenericSystem for the two D&D editions; every instance carries its edition and
 * passes it on. Record creation, recomputation and the printed sheet go to the edition-aware D&D
 * functions. Updates that touch classes are checked against class-level rules before they are
 * stored. Attack and spell-attack check modifiers are read from numbers already derived on the
 * record, while 2024 ability checks also subtract exhaustion.
 */
#include "systems/dnd/dnd_system.h"

#include <algorithm>

#include "systems/dnd/dnd_record.h"
#include "systems/dnd/dnd_sheet.h"
#include "systems/generic_system.h"
#include "systems/record_reading.h"

namespace tomewright::systems::dnd {
namespace {

using nlohmann::json;

class DndSystem final : public GenericSystem {
public:
  DndSystem(Edition edition, Traits traits) : GenericSystem(std::move(traits)), m_edition(edition) {}

  json create(const json& body, std::string_view locale) const override {
    return create_record(m_edition, body, locale);
  }

  void recompute(json& record) const override { recompute_record(record, m_edition); }

  SheetDocument sheet(const json& record, const SheetInputs& inputs) const override {
    return sheet_document(record, m_edition, inputs);
  }

  std::optional<UpdateRefusal> check_update(const json& stored, json& sent) const override {
    // Updates that leave classes and subclasses alone pass without any check.
    if (!sent.is_object() || (!sent.contains("classes") && !sent.contains("subclasses"))) return std::nullopt;
    // The sent class fields are laid over a copy of the stored record, so the check sees the
    // record as it would be after the update. A non-object record starts empty, and `sent` is left
    // unchanged.
    json merged = stored.is_object() ? stored : json::object();
    for (const char* member : {"classes", "subclasses", "main_class"}) {
      if (auto it = sent.find(member); it != sent.end()) merged[member] = *it;
    }
    // The refusal reason is passed on with an empty second member.
    if (auto refusal = class_levels_refusal(merged, m_edition)) return UpdateRefusal{*refusal, {}};
    return std::nullopt;
  }

  std::optional<int> modifier(const json& record, CheckKind kind, std::string_view key) const override {
    switch (kind) {
      case CheckKind::spell_attack: {
        // The best spellcasting class answers a bare "/check attack spell".
        std::optional<int> best;
        const json spell_classes = object_member(record, "spell_classes");
        for (const auto& [name, entry] : spell_classes.items()) {
          if (const json* bonus = find_member(entry, "attack_bonus"); bonus && bonus->is_number()) {
            // Keeps the largest numeric attack_bonus over all spell classes; non-numeric bonuses
            // are skipped. With none at all the result is empty.
            best = std::max(best.value_or(int_value(*bonus)), int_value(*bonus));
          }
        }
        return best;
      }
      case CheckKind::attack:
        for (const json& attack : array_member(record, "attacks")) {
          const json* name = find_member(attack, "name");
          // The first attack whose name matches exactly and whose bonus is numeric wins; later
          // attacks with the same name are never read.
          if (name && name->is_string() && name->get_ref<const std::string&>() == key) {
            if (const json* bonus = find_member(attack, "attack_bonus"); bonus && bonus->is_number()) {
              return int_value(*bonus);
            }
          }
        }
        return std::nullopt;
      case CheckKind::attribute: {
        // Exhaustion lowers plain ability checks too; the sheet's modifiers
        // stay the bare ones the other numbers are built from.
        auto modifier = GenericSystem::modifier(record, kind, key);
        // In 2024 each exhaustion level costs 2, clamped to 0..6: a +4 check at exhaustion 3
        // becomes -2. dnd5 checks are left as they are.
        if (modifier && m_edition == Edition::dnd2024) *modifier -= 2 * std::clamp(int_member(record, "exhaustion", 0), 0, 6);
        return modifier;
      }
      // Every other check kind uses the generic lookup.
      default: return GenericSystem::modifier(record, kind, key);
    }
  }

private:
  Edition m_edition;
};

}  // namespace

std::unique_ptr<GameSystem> make_dnd5_system() {
  // dnd5 records are described by race and subrace.
  return std::make_unique<DndSystem>(
      Edition::dnd5, GenericSystem::Traits{"dnd5", {"race", "subrace", "main_class", "alignment"},
                                           {"race", "subrace", "classes"}, true, true});
}

// 2024 records use species and legacy in their place.
std::unique_ptr<GameSystem> make_dnd2024_system() {
  return std::make_unique<DndSystem>(
      Edition::dnd2024,
      GenericSystem::Traits{"dnd2024", {"species", "legacy", "size", "background", "main_class", "alignment"},
                            {"species", "legacy", "classes"}, true, true});
}

}  // namespace tomewright::systems::dnd
