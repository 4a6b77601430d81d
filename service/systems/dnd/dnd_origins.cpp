/*
 * Holds fixed tables of what each race, subrace, species, legacy and dnd2024 background grants,
 * and looks entries up by key with a linear search. The tables live for the whole program, so the
 * spans inside Origin and the pointers the finders return stay valid. dnd5 parent races and their
 * subraces share one table, as do dnd2024 species and legacies. The caller decides which key to
 * look up and combines a parent with its subrace.
 */
#include "systems/dnd/dnd_origins.h"

#include <algorithm>
#include <array>

namespace tomewright::systems::dnd {
namespace {

// Increase lists are namespace-scope arrays because Origin only holds spans over them. Each pair
// is an ability key and the points it adds.
constexpr AbilityIncrease k_human[] = {{"str", 1}, {"dex", 1}, {"con", 1}, {"int", 1}, {"wis", 1}, {"cha", 1}};
constexpr AbilityIncrease k_con2[] = {{"con", 2}};
constexpr AbilityIncrease k_str2[] = {{"str", 2}};
constexpr AbilityIncrease k_wis1[] = {{"wis", 1}};
constexpr AbilityIncrease k_dex2[] = {{"dex", 2}};
constexpr AbilityIncrease k_int1[] = {{"int", 1}};
constexpr AbilityIncrease k_cha1[] = {{"cha", 1}};
constexpr AbilityIncrease k_con1[] = {{"con", 1}};
constexpr AbilityIncrease k_dex1[] = {{"dex", 1}};
constexpr AbilityIncrease k_dragonborn[] = {{"str", 2}, {"cha", 1}};
constexpr AbilityIncrease k_int2[] = {{"int", 2}};
constexpr AbilityIncrease k_cha2[] = {{"cha", 2}};
constexpr AbilityIncrease k_half_orc[] = {{"str", 2}, {"con", 1}};
constexpr AbilityIncrease k_tiefling[] = {{"cha", 2}, {"int", 1}};

// Skills an origin makes proficient from the start.
constexpr std::string_view k_perception[] = {"perception"};
constexpr std::string_view k_intimidation[] = {"intimidation"};

// Language lists. Subraces and legacies use an empty span and add none of their own.
constexpr std::string_view k_common[] = {"common"};
constexpr std::string_view k_dwarvish[] = {"common", "dwarvish"};
constexpr std::string_view k_elvish[] = {"common", "elvish"};
constexpr std::string_view k_halfling[] = {"common", "halfling"};
constexpr std::string_view k_draconic[] = {"common", "draconic"};
constexpr std::string_view k_gnomish[] = {"common", "gnomish"};
constexpr std::string_view k_orc[] = {"common", "orc"};
constexpr std::string_view k_infernal[] = {"common", "infernal"};

// Fields run in this order: key, speed, ability increases, skills, skills of choice, hit points
// per level, extra origin feats, languages. Subraces keep speed 0 so their parent's speed stands,
// except wood_elf, whose 35 overrides it. hill_dwarf adds 1 hit point per level, and half_elf gets
// two skills of choice.
const std::array<Origin, 18> k_dnd5{{
    {"human", 30, k_human, {}, 0, 0, 0, k_common},
    {"dwarf", 25, k_con2, {}, 0, 0, 0, k_dwarvish},
    {"mountain_dwarf", 0, k_str2, {}, 0, 0, 0, {}},
    {"hill_dwarf", 0, k_wis1, {}, 0, 1, 0, {}},
    {"elf", 30, k_dex2, k_perception, 0, 0, 0, k_elvish},
    {"high_elf", 0, k_int1, {}, 0, 0, 0, {}},
    {"wood_elf", 35, k_wis1, {}, 0, 0, 0, {}},
    {"drow", 0, k_cha1, {}, 0, 0, 0, {}},
    {"halfling", 25, k_dex2, {}, 0, 0, 0, k_halfling},
    {"lightfoot", 0, k_cha1, {}, 0, 0, 0, {}},
    {"stout", 0, k_con1, {}, 0, 0, 0, {}},
    {"dragonborn", 30, k_dragonborn, {}, 0, 0, 0, k_draconic},
    {"gnome", 25, k_int2, {}, 0, 0, 0, k_gnomish},
    {"forest_gnome", 0, k_dex1, {}, 0, 0, 0, {}},
    {"rock_gnome", 0, k_con1, {}, 0, 0, 0, {}},
    {"half_elf", 30, k_cha2, {}, 2, 0, 0, k_elvish},
    {"half_orc", 30, k_half_orc, k_intimidation, 0, 0, 0, k_orc},
    {"tiefling", 30, k_tiefling, {}, 0, 0, 0, k_infernal},
}};

// dnd2024 origins carry no ability increases, since backgrounds say where creation points go.
// Humans get one skill of choice and one extra origin feat, dwarves 1 hit point per level, and
// goliaths and wood elves 35 speed; the wood_elf legacy adds no languages.
const std::array<Origin, 11> k_dnd2024{{
    {"human", 30, {}, {}, 1, 0, 1, k_common},
    {"dwarf", 30, {}, {}, 0, 1, 0, k_dwarvish},
    {"elf", 30, {}, k_perception, 0, 0, 0, k_elvish},
    {"halfling", 30, {}, {}, 0, 0, 0, k_halfling},
    {"dragonborn", 30, {}, {}, 0, 0, 0, k_draconic},
    {"gnome", 30, {}, {}, 0, 0, 0, k_gnomish},
    {"orc", 30, {}, {}, 0, 0, 0, k_orc},
    {"tiefling", 30, {}, {}, 0, 0, 0, k_infernal},
    {"aasimar", 30, {}, {}, 0, 0, 0, k_common},
    {"goliath", 35, {}, {}, 0, 0, 0, k_common},
    {"wood_elf", 35, {}, {}, 0, 0, 0, {}},
}};

using Names = std::array<std::string_view, 3>;
// Names of background feats the SRD lacks, in en, ru, es order, matching Background::missing_feat
// and the locale order of append_background_note.
constexpr Names k_crafter{"Crafter", "Ремесленник", "Artesano"};
constexpr Names k_musician{"Musician", "Музыкант", "Músico"};
constexpr Names k_tough{"Tough", "Крепкий", "Duro"};
constexpr Names k_healer{"Healer", "Лекарь", "Sanador"};
constexpr Names k_lucky{"Lucky", "Везунчик", "Afortunado"};
constexpr Names k_tavern_brawler{"Tavern Brawler", "Трактирный драчун", "Camorrista de taberna"};

// The origin feats of the 2024 backgrounds; where the SRD lacks one, the
// nearest SRD feat stands in and the feat's text says so.
constexpr std::array<Background, 16> k_backgrounds{{
    {"acolyte", {"int", "wis", "cha"}, {"insight", "religion"}, "magic_initiate", "calligraphers_supplies", {}, "cleric"},
    {"artisan", {"str", "dex", "int"}, {"investigation", "persuasion"}, "skilled", "smiths_tools", k_crafter},
    {"charlatan", {"dex", "con", "cha"}, {"deception", "sleight"}, "skilled", "forgery_kit"},
    {"criminal", {"dex", "con", "int"}, {"sleight", "stealth"}, "alert", "thieves_tools"},
    {"entertainer", {"str", "dex", "cha"}, {"acrobatics", "performance"}, "skilled", "lute", k_musician},
    {"farmer", {"str", "con", "wis"}, {"animal", "nature"}, "savage_attacker", "carpenters_tools", k_tough},
    {"guard", {"str", "int", "wis"}, {"athletics", "perception"}, "alert", ""},
    {"guide", {"dex", "con", "wis"}, {"stealth", "survival"}, "magic_initiate", "cartographers_tools", {}, "druid"},
    {"hermit", {"con", "wis", "cha"}, {"medicine", "religion"}, "magic_initiate", "herbalism_kit", k_healer, "cleric"},
    {"merchant", {"con", "int", "cha"}, {"animal", "persuasion"}, "alert", "navigators_tools", k_lucky},
    {"noble", {"str", "int", "cha"}, {"history", "persuasion"}, "skilled", ""},
    {"sage", {"con", "int", "wis"}, {"arcana", "history"}, "magic_initiate", "calligraphers_supplies", {}, "wizard"},
    {"sailor", {"str", "dex", "wis"}, {"acrobatics", "perception"}, "savage_attacker", "navigators_tools",
     k_tavern_brawler},
    {"scribe", {"dex", "int", "wis"}, {"investigation", "perception"}, "skilled", "calligraphers_supplies"},
    {"soldier", {"str", "dex", "con"}, {"athletics", "intimidation"}, "savage_attacker", ""},
    {"wayfarer", {"dex", "wis", "cha"}, {"insight", "stealth"}, "alert", "thieves_tools", k_lucky},
}};

}  // namespace

// An empty key returns nullptr at once. dnd5 searches the dnd5 table; every other edition searches
// the dnd2024 one. The first matching key wins.
const Origin* find_origin(Edition edition, std::string_view key) {
  if (key.empty()) return nullptr;
  auto find_in = [&](const auto& table) -> const Origin* {
    auto it = std::find_if(table.begin(), table.end(), [&](const Origin& o) { return o.key == key; });
    return it == table.end() ? nullptr : &*it;
  };
  return edition == Edition::dnd5 ? find_in(k_dnd5) : find_in(k_dnd2024);
}

// Linear search over the backgrounds. No stored key is empty, so an empty or unknown key yields
// nullptr.
const Background* find_background(std::string_view key) {
  auto it = std::find_if(k_backgrounds.begin(), k_backgrounds.end(), [&](const Background& b) { return b.key == key; });
  return it == k_backgrounds.end() ? nullptr : &*it;
}

}  // namespace tomewright::systems::dnd
