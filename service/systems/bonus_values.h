#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tomewright::systems {

// Values a formula may name beyond the record's own members (a system passes
// what it derived before applying bonuses, e.g. "proficiency_bonus").
using FormulaNames = std::map<std::string, double, std::less<>>;

// The sum the record's `active_bonuses` add to one target. A target is a
// member path such as "armor_class" or "abilities.str". Each bonus adds its
// static `value` at that path, its `dynamic_value` there (a variable name or
// a formula over the record), and, for formula-form bonuses, every entry of
// type "add". Nothing when no bonus touches the target.
std::optional<double> bonus_total(const nlohmann::json& record, std::string_view target);
std::optional<double> bonus_total(const nlohmann::json& record, std::string_view target, const FormulaNames& names);

// The last formula-form "set" entry for the target, evaluated; nothing when
// no enabled bonus sets it. A system applies it before adding bonus_total.
std::optional<double> bonus_override(const nlohmann::json& record, std::string_view target,
                                     const FormulaNames& names = {});

// Arithmetic over numbers, + - * /, parentheses and names; comparisons
// (< <= > >= == !=, giving 1 or 0) and the functions if(condition, a, b),
// SUM, MAX and MIN over one or more arguments. A name is looked
// up in `names` first, then as a numeric member path of the record. Nothing
// for a malformed formula, an unknown name or a division by zero: a broken
// bonus must not change a character.
std::optional<double> evaluate_formula(std::string_view formula, const nlohmann::json& record,
                                       const FormulaNames& names = {});

}  // namespace tomewright::systems
