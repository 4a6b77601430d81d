#pragma once

#include <string>
#include <vector>

#include "systems/system.h"

namespace tomewright::systems {

// The rules every system starts from: a record keeps what the creation form
// sent, gains a level, derives D&D-style modifiers from ability scores where
// it has them, and answers the bot from the members that hold modifiers.
// A system's own module derives from this and overrides what its game needs.
class GenericSystem : public GameSystem {
public:
  struct Traits {
    std::string provider;
    // Members of the creation form, kept in the record; a reset rebuilds the
    // character from them.
    std::vector<std::string> form_members;
    // Members the characters list shows beside id, provider, name, avatar, level.
    std::vector<std::string> summary_members;
    // Whether new characters start the sheet's guide (the form may skip it).
    bool has_guide = true;
    // Proficiency bonus from the level, as in both D&D editions.
    bool dnd_proficiency = false;
    // Derived members the list reads that only this system has.
    void (*derive)(nlohmann::json& record) = nullptr;
  };

  explicit GenericSystem(Traits traits) : m_traits(std::move(traits)) {}

  std::string_view provider() const override { return m_traits.provider; }
  nlohmann::json create(const nlohmann::json& body, std::string_view locale) const override;
  void recompute(nlohmann::json& record) const override;
  nlohmann::json summary(const nlohmann::json& record) const override;
  void reset(nlohmann::json& record) const override;
  std::optional<int> modifier(const nlohmann::json& record, CheckKind kind, std::string_view key) const override;

protected:
  const Traits& traits() const { return m_traits; }

private:
  Traits m_traits;
};

// What every new record starts with: the checked, trimmed name, level 1 and
// the guide's first step unless the form skips it (or the system has none).
// Throws std::invalid_argument for a missing, blank or over-long name.
nlohmann::json new_record_base(const nlohmann::json& body, bool has_guide);

// floor((score - 10) / 2), the D&D ability modifier.
int ability_modifier(int score);

// A whole number held by a member: a number itself, or an object's
// "modifier", "value" or "bonus". Nothing for anything else or out of range.
std::optional<int> number_in(const nlohmann::json& value);

}  // namespace tomewright::systems
