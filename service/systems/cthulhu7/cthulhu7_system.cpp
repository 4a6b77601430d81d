#include "systems/cthulhu7/cthulhu7_system.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "systems/generic_system.h"
#include "systems/record_reading.h"

namespace tomewright::systems::cthulhu7 {
namespace {

using nlohmann::json;

constexpr int k_max_value = 999;
constexpr int k_sanity_ceiling = 99;

struct Characteristic {
  std::string_view key;
  int start;
};
constexpr std::array<Characteristic, 8> k_characteristics{{
    {"str", 50}, {"con", 50}, {"siz", 60}, {"dex", 50}, {"app", 50}, {"pow", 50}, {"int", 60}, {"edu", 60},
}};

// A skill's base chance; "dex/2" and "edu" stand for the characteristics.
struct Skill {
  std::string_view slug;
  int base;
  std::string_view en, ru, es;
};
constexpr int k_half_dex = -1;
constexpr int k_edu = -2;
constexpr std::array<Skill, 45> k_skills{{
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

constexpr const char* k_backstory[] = {"description", "ideology", "people", "locations", "treasure",
                                       "traits",      "scars",    "phobias", "tomes",    "strange"};

// The sheet sends characteristic and skill entries as typed: numbers or number texts.
int typed_number(const json* value, int fallback) {
  if (!value) return fallback;
  if (value->is_number()) return int_value(*value, fallback);
  if (value->is_string()) {
    const std::string& text = value->get_ref<const std::string&>();
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return fallback;
    int parsed = 0;
    auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), parsed);
    if (error == std::errc()) return parsed;
  }
  return fallback;
}

std::string_view skill_name(const Skill& skill, std::string_view locale) {
  return locale == "ru" ? skill.ru : locale == "es" ? skill.es : skill.en;
}

json slug_list(const json& record, const char* name) {
  json out = json::array();
  for (const json& slug : array_member(record, name)) {
    if (slug.is_string() && std::find(out.begin(), out.end(), slug) == out.end()) out.push_back(slug);
  }
  return out;
}

class Cthulhu7System : public GenericSystem {
public:
  Cthulhu7System() : GenericSystem(Traits{"cthulhu7", {}, {}, true}) {}

  json create(const json& body, std::string_view locale) const override {
    json record = new_record_base(body, true);
    record["locale"] = std::string(locale);
    json abilities = json::object();
    for (const auto& c : k_characteristics) abilities[std::string(c.key)] = c.start;
    record["abilities"] = abilities;
    record["selected_skills"] = json::object();
    record["additional_skills"] = json::object();
    record["improved_skills"] = json::array();
    record["hidden_skills"] = json::array();
    for (const char* key : k_backstory) record[key] = "";
    record["luck"] = 50;
    record["luck_max"] = 50;
    recompute(record);
    for (const char* key : {"sanity", "health", "magic"}) record[key] = record[std::string(key) + "_max"];
    record["sanity"] = record["abilities"]["pow"];
    return record;
  }

  void recompute(json& record) const override {
    if (!record.is_object()) return;
    record["level"] = 1;
    std::string locale = string_member(record, "locale");
    json stored = object_member(record, "abilities");
    json abilities = json::object();
    for (const auto& c : k_characteristics) {
      abilities[std::string(c.key)] = std::clamp(typed_number(find_member(stored, c.key), c.start), 0, k_max_value);
    }
    record["abilities"] = abilities;
    auto value = [&](const char* key) { return abilities[key].get<int>(); };

    json selected = json::object();
    const nlohmann::json selected_skills_entries = object_member(record, "selected_skills");
    for (const auto& [slug, points] : selected_skills_entries.items()) {
      if (points.is_number() || points.is_string()) selected[slug] = points;
    }
    record["selected_skills"] = selected;
    json improved = slug_list(record, "improved_skills");
    json hidden = slug_list(record, "hidden_skills");
    record["improved_skills"] = improved;
    record["hidden_skills"] = hidden;
    auto contains = [](const json& list, const std::string& slug) {
      return std::find(list.begin(), list.end(), slug) != list.end();
    };
    json skills = json::array();
    int mythos = 0;
    auto add = [&](const std::string& slug, std::string_view name, int base) {
      int level = std::clamp(base + typed_number(find_member(selected, slug), 0), 0, k_max_value);
      if (slug == "cthulhu_mythos") mythos = level;
      skills.push_back({{"slug", slug}, {"name", name}, {"level", level}, {"hidden", contains(hidden, slug)},
                        {"improved", contains(improved, slug)}});
    };
    for (const auto& s : k_skills) {
      int base = s.base == k_half_dex ? value("dex") / 2 : s.base == k_edu ? value("edu") : s.base;
      add(std::string(s.slug), skill_name(s, locale), base);
    }
    json additional = json::object();
    const nlohmann::json additional_skills_entries = object_member(record, "additional_skills");
    for (const auto& [slug, entry] : additional_skills_entries.items()) {
      std::string name = string_member(entry, "name");
      int start = std::clamp(typed_number(find_member(entry, "start"), 1), 0, k_max_value);
      additional[slug] = {{"name", name}, {"start", start}};
      add(slug, name, start);
    }
    record["additional_skills"] = additional;
    record["skills"] = skills;

    record["health_max"] = (value("con") + value("siz")) / 10;
    record["magic_max"] = value("pow") / 5;
    record["sanity_max"] = k_sanity_ceiling - mythos;
    record["luck_max"] = std::clamp(int_member(record, "luck_max", 50), 0, k_sanity_ceiling);
    for (auto [current, max] : {std::pair{"health", "health_max"}, {"magic", "magic_max"}, {"sanity", "sanity_max"},
                                {"luck", "luck_max"}}) {
      record[current] = std::clamp(int_member(record, current, record[max].get<int>()), 0, record[max].get<int>());
    }
    // Movement rate: 8, one less when both Strength and Dexterity are below Size, one more when both exceed it.
    int speed = 8;
    if (value("str") < value("siz") && value("dex") < value("siz")) speed = 7;
    if (value("str") > value("siz") && value("dex") > value("siz")) speed = 9;
    record["speed"] = speed;
    for (const char* key : k_backstory) {
      if (!find_member(record, key) || !find_member(record, key)->is_string()) record[key] = "";
    }
    record["updated_at"] = current_timestamp();
  }

  std::optional<int> modifier(const json& record, CheckKind kind, std::string_view key) const override {
    if (kind == CheckKind::attribute) {
      if (key == "sanity" || key == "luck") return int_member(record, key);
      const json value_holder = object_member(record, "abilities");  // a copy: keep it alive
      const json* value = find_member(value_holder, key);
      if (value && value->is_number()) return int_value(*value);
      return std::nullopt;
    }
    if (kind == CheckKind::skill) {
      for (const json& skill : array_member(record, "skills")) {
        if (string_member(skill, "slug") == key) return int_member(skill, "level");
      }
      return std::nullopt;
    }
    return GenericSystem::modifier(record, kind, key);
  }
};

}  // namespace

std::unique_ptr<GameSystem> make_system() { return std::make_unique<Cthulhu7System>(); }

}  // namespace tomewright::systems::cthulhu7
