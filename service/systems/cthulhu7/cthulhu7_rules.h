#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tomewright::systems::cthulhu7 {

// The investigator's skills with their base chances (k_half_dex and k_edu
// stand for half Dexterity and Education) and their names; the sheet and the
// printed sheet both name them from here.
struct Skill {
  std::string_view slug;
  int base;
  std::string_view en, ru, es;
};
inline constexpr int k_half_dex = -1;
inline constexpr int k_edu = -2;
inline constexpr std::array<Skill, 46> k_skills{{
    {"accounting", 5, "Accounting", "Бухгалтерия", "Contabilidad"},
    {"anthropology", 1, "Anthropology", "Антропология", "Antropología"},
    {"appraise", 5, "Appraise", "Оценка", "Tasación"},
    {"archaeology", 1, "Archaeology", "Археология", "Arqueología"},
    {"art_craft", 5, "Art/Craft", "Искусство/ремесло", "Arte/Artesanía"},
    {"charm", 15, "Charm", "Обаяние", "Encanto"},
    {"climb", 20, "Climb", "Лазание", "Trepar"},
    {"credit_rating", 0, "Credit Rating", "Средства", "Crédito"},
    {"cthulhu_mythos", 0, "Cthulhu Mythos", "Мифы Ктулху", "Mitos de Cthulhu"},
    {"disguise", 5, "Disguise", "Маскировка", "Disfrazarse"},
    {"dodge", k_half_dex, "Dodge", "Уклонение", "Esquivar"},
    {"drive_auto", 20, "Drive Auto", "Вождение", "Conducir automóvil"},
    {"elec_repair", 10, "Electrical Repair", "Электрика", "Reparar electricidad"},
    {"fast_talk", 5, "Fast Talk", "Красноречие", "Charlatanería"},
    {"fighting_brawl", 25, "Fighting (Brawl)", "Ближний бой (драка)", "Combatir (pelea)"},
    {"firearms_handgun", 20, "Firearms (Handgun)", "Стрельба (пистолет)", "Armas de fuego (pistola)"},
    {"firearms_rifle", 25, "Firearms (Rifle/Shotgun)", "Стрельба (винтовка/дробовик)", "Armas de fuego (fusil/escopeta)"},
    {"first_aid", 30, "First Aid", "Первая помощь", "Primeros auxilios"},
    {"history", 5, "History", "История", "Historia"},
    {"intimidate", 15, "Intimidate", "Запугивание", "Intimidar"},
    {"jump", 20, "Jump", "Прыжки", "Saltar"},
    {"language_own", k_edu, "Language (Own)", "Родной язык", "Lengua propia"},
    {"language_other", 1, "Language (Other)", "Иностранный язык", "Otra lengua"},
    {"law", 5, "Law", "Юриспруденция", "Derecho"},
    {"library_use", 20, "Library Use", "Работа в библиотеке", "Buscar libros"},
    {"listen", 20, "Listen", "Слух", "Escuchar"},
    {"locksmith", 1, "Locksmith", "Взлом", "Cerrajería"},
    {"mech_repair", 10, "Mechanical Repair", "Механика", "Mecánica"},
    {"medicine", 1, "Medicine", "Медицина", "Medicina"},
    {"natural_world", 10, "Natural World", "Естествознание", "Ciencias naturales"},
    {"navigate", 10, "Navigate", "Ориентирование", "Orientarse"},
    {"occult", 5, "Occult", "Оккультизм", "Ocultismo"},
    {"heavy_machinery", 1, "Operate Heavy Machinery", "Управление тяжёлой техникой", "Manejar maquinaria pesada"},
    {"persuade", 10, "Persuade", "Убеждение", "Persuasión"},
    {"pilot", 1, "Pilot", "Пилотирование", "Pilotar"},
    {"psychoanalysis", 1, "Psychoanalysis", "Психоанализ", "Psicoanálisis"},
    {"psychology", 10, "Psychology", "Психология", "Psicología"},
    {"ride", 5, "Ride", "Верховая езда", "Montar"},
    {"science", 1, "Science", "Наука", "Ciencia"},
    {"sleight_of_hand", 10, "Sleight of Hand", "Ловкость рук", "Juego de manos"},
    {"spot_hidden", 25, "Spot Hidden", "Внимание", "Descubrir"},
    {"stealth", 20, "Stealth", "Скрытность", "Sigilo"},
    {"survival", 10, "Survival", "Выживание", "Supervivencia"},
    {"swim", 20, "Swim", "Плавание", "Nadar"},
    {"throw", 20, "Throw", "Метание", "Lanzar"},
    {"track", 10, "Track", "Выслеживание", "Rastrear"},
}};


// Damage bonus and build from STR + SIZ by the standard table: "-2" and -2
// up to 64, "-1" and -1 up to 84, "0" and 0 up to 124, "+1D4" and 1 up to
// 164, "+1D6" and 2 up to 204, then +1D6 and +1 build for every 80 more.
struct Build {
  std::string damage_bonus;
  int build = 0;
};
Build build_of(int strength_plus_size);

// A damage text with the bonus added: "1D3" and "-1" make "1D3-1", "+1D4"
// makes "1D3+1D4", "0" leaves it as it is.
std::string with_damage_bonus(std::string_view damage, std::string_view bonus);

// Dice written as terms joined by "+" or "-": "1D10", "1d6+2", "2D6+1D4".
bool is_dice_pattern(std::string_view text);

}  // namespace tomewright::systems::cthulhu7
