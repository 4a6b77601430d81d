/*
 * Builds the printed Fate sheet from a normalised record: a header, then aspects, the skill
 * ladder, stunts, stress tracks, consequences, equipment and notes, always in that order. The
 * ladder and stress blocks are added only when the record uses the core skill and stress systems.
 * Each block reads the members that fate_system's recompute keeps in shape, and l.pick chooses
 * each label in one of three languages. Empty text prints as a dash.
 */
#include "systems/fate/fate_sheet.h"

#include <algorithm>
#include <array>

#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::systems::fate {
namespace {

using nlohmann::json;

constexpr const char* k_dash = "\u2014";
// Stress tracks never hold more boxes than this, however a record was edited.
constexpr int k_max_boxes = 8;

const json& skill_table() { return reference_table("fate/reference.json"); }

// Blank values print as an em dash, so an empty field still shows a filled line on paper.
std::string or_dash(std::string text) { return text.empty() ? std::string(k_dash) : text; }

std::string skill_name(const std::string& key, const SheetLanguage& l) {
  return reference_name(skill_table(), "skills", key, l);
}

// Fate points are printed as "current / refresh", with negative stored values shown as 0.
SheetBlock aspects_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Aspects", "Аспекты", "Aspectos"));
  block.columns = 1;
  const json aspects = object_member(record, "aspects");
  const json phases = object_member(record, "phase_trio");
  // Refresh is what the fate points return to, so the sheet shows them together.
  block.values.push_back({l.pick("Fate points", "Очки судьбы", "Puntos de destino"),
                          std::to_string(std::max(0, int_member(record, "fate_points"))) + " / " +
                              std::to_string(std::max(0, int_member(record, "refresh_points")))});
  block.values.push_back(
      {l.pick("High concept", "Концепция", "Concepto principal"), or_dash(string_member(aspects, "concept"))});
  block.values.push_back({l.pick("Trouble", "Проблема", "Complicación"), or_dash(string_member(aspects, "trouble"))});
  // Only the three free aspects get entries; an empty one is skipped, and its phase trio text is
  // cut to one line of at most 240 characters.
  for (const char* key : {"a", "b", "c"}) {
    std::string aspect = string_member(aspects, key);
    if (aspect.empty()) continue;
    block.entries.push_back({.title = aspect, .meta = {}, .summary = one_line(string_member(phases, key), 240)});
  }
  return block;
}

// The adjective ladder from Superb down to Average, each rung with the skills rated on it.
SheetBlock skills_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Skills", "Навыки", "Habilidades"));
  block.columns = 1;
  // Indexed by rating minus one: rating 1 is Average and rating 5 is Superb.
  static constexpr std::array<std::array<std::string_view, 3>, 5> k_rungs{{
      {"Average", "Средне", "Regular"},
      {"Fair", "Неплохо", "Normal"},
      {"Good", "Хорошо", "Bueno"},
      {"Great", "Отлично", "Genial"},
      {"Superb", "Превосходно", "Excelente"},
  }};
  const json ratings = object_member(record, "selected_skills");
  // By key, which is also the order the editor lists the skills in.
  const json skills = object_member(skill_table(), "skills");
  // Only ratings 1 to 5 get a rung; skills at 0 or absent are Mediocre and are not printed. A rung
  // with no skills shows a dash.
  for (int rung = 5; rung >= 1; --rung) {
    std::string names;
    for (const auto& [key, entry] : skills.items()) {
      if (int_member(ratings, key) != rung) continue;
      if (!names.empty()) names += ", ";
      names += skill_name(key, l);
    }
    const auto& words = k_rungs[static_cast<std::size_t>(rung - 1)];
    // Labels read like "Good +3", followed by the skills rated 3.
    block.values.push_back({l.pick(words[0], words[1], words[2]) + " +" + std::to_string(rung), or_dash(names)});
  }
  return block;
}

// Stunts without a title are left off the sheet. The meta shows the stunt's skill and its roll,
// the rating plus 2, so a skill rated 3 shows 5.
SheetBlock stunts_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Stunts", "Трюки", "Proezas"));
  const json ratings = object_member(record, "selected_skills");
  for (const json& stunt : array_member(record, "stunts")) {
    std::string title = string_member(stunt, "title");
    if (title.empty()) continue;
    std::string skill = string_member(stunt, "skill");
    std::string meta;
    // An unrated skill is Mediocre (+0), so its stunt still rolls +2.
    if (!skill.empty()) meta = skill_name(skill, l) + " " + signed_number(int_member(ratings, skill) + 2);
    block.entries.push_back({.title = title, .meta = meta, .summary = one_line(string_member(stunt, "description"))});
  }
  return block;
}

// Empty boxes to tick in pencil, the marked ones already crossed, each with its number.
std::string stress_boxes(int boxes, int marked) {
  std::string out;
  for (int box = 0; box < boxes; ++box) {
    if (!out.empty()) out += ' ';
    out += (marked & (1 << box)) ? "\u2612" : "\u2610";
    out += std::to_string(box + 1);
  }
  return out;
}

SheetBlock vitals_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Vitals", "Состояние", "Estado"));
  block.columns = 1;
  const json boxes = object_member(record, "max_stress");
  const json marked = object_member(record, "selected_stress");
  for (const char* track : {"physical", "mental"}) {
    std::string label = std::string_view(track) == "physical"
                            ? l.pick("PHYSICAL STRESS", "ФИЗИЧЕСКИЙ СТРЕСС", "ESTRÉS FÍSICO")
                            : l.pick("MENTAL STRESS", "МЕНТАЛЬНЫЙ СТРЕСС", "ESTRÉS MENTAL");
    // The clamp to 0..8 also keeps the shift in stress_boxes inside an int, and a negative mask is
    // read as no marks.
    int count = std::clamp(int_member(boxes, track), 0, k_max_boxes);
    block.values.push_back({label, or_dash(stress_boxes(count, std::max(0, int_member(marked, track))))});
  }
  return block;
}

SheetBlock consequences_block(const json& record, const SheetLanguage& l) {
  SheetBlock block = titled(l.pick("Consequences", "Последствия", "Consecuencias"));
  block.columns = 1;
  const json consequences = object_member(record, "consequences");
  block.values.push_back({l.pick("Mild", "Лёгкое", "Leve"), or_dash(string_member(consequences, "mild"))});
  block.values.push_back({l.pick("Moderate", "Среднее", "Moderada"), or_dash(string_member(consequences, "moderate"))});
  block.values.push_back({l.pick("Severe", "Тяжёлое", "Grave"), or_dash(string_member(consequences, "severe"))});
  return block;
}

// Only the core ladder and stress tracks are drawn: the sheet has no view of any other.
bool core(const json& record, std::string_view member) {
  const json* value = find_member(record, member);
  // An absent or null member counts as core, so records written before these members existed still
  // print both blocks.
  return !value || value->is_null() || (value->is_string() && value->get_ref<const std::string&>() == "core");
}

}  // namespace

SheetDocument sheet_document(const json& record, const SheetInputs& inputs) {
  const SheetLanguage& l = inputs.language;
  // Fate has no levels: the list shows nothing under a Fate character's name.
  SheetDocument document = sheet_header(record, "fate", {});
  document.blocks.push_back(aspects_block(record, l));
  if (core(record, "skills_system")) document.blocks.push_back(skills_block(record, l));
  document.blocks.push_back(stunts_block(record, l));
  if (core(record, "stress_system")) document.blocks.push_back(vitals_block(record, l));
  document.blocks.push_back(consequences_block(record, l));
  document.blocks.push_back(equipment_block(inputs));
  document.blocks.push_back(notes_block(inputs));
  return document;
}

}  // namespace tomewright::systems::fate
