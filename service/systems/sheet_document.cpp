/*
 * Builds the printable sheet model. SheetLanguage chooses localized text, helpers such as shown,
 * signed_number, one_line and joined turn record values into strings, and block builders gather
 * attacks, equipment and notes into SheetBlocks. sheet_header starts a SheetDocument, and the
 * block builders fill it. default_sheet is the plainest path: a level line, then the equipment and
 * notes blocks. Record values are read through the tolerant readers, so a malformed member shows a
 * placeholder instead of failing.
 */
#include "systems/sheet_document.h"

#include <algorithm>
#include <array>

#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::systems {

using nlohmann::json;

SheetLanguage::SheetLanguage(std::string code) : m_code(std::move(code)) {
  // The check is case-sensitive. "de" and "RU" both become "en".
  if (m_code != "ru" && m_code != "es" && m_code != "ru-DHM") m_code = "en";
}

std::string_view SheetLanguage::base() const {
  // The ru-DHM variant uses the Russian strings in pick and dice, while text() still tries the
  // full code first.
  if (m_code == "ru-DHM") return "ru";
  return m_code;
}

std::string SheetLanguage::pick(std::string_view en, std::string_view ru, std::string_view es) const {
  std::string_view language = base();
  if (language == "ru") return std::string(ru);
  if (language == "es") return std::string(es);
  return std::string(en);
}

std::string SheetLanguage::text(const json& localized) const {
  if (localized.is_string()) return localized.get<std::string>();
  if (!localized.is_object()) return {};
  // For "ru-DHM" this tries "ru-DHM", then "ru", then "en". For "en" it checks "en" again, which
  // does no harm.
  for (std::string_view code : {std::string_view(m_code), base(), std::string_view("en")}) {
    std::string value = string_member(localized, code);
    if (!value.empty()) return value;
  }
  return {};
}

std::string SheetLanguage::dice(std::string_view notation) const {
  std::string out(notation);
  if (base() != "ru") return out;
  std::string russian;
  for (std::size_t i = 0; i < out.size(); ++i) {
    // A 'd' counts as a die letter only when a digit follows, and only at the start of the text or
    // after a digit, a space or '+'. In "2d6+d4" both letters are replaced. In "add6" the second
    // 'd' follows a 'd', so it stays.
    bool die = out[i] == 'd' && i + 1 < out.size() && out[i + 1] >= '0' && out[i + 1] <= '9' &&
               (i == 0 || (out[i - 1] >= '0' && out[i - 1] <= '9') || out[i - 1] == ' ' || out[i - 1] == '+');
    russian += die ? std::string("\u043a") : std::string(1, out[i]);
  }
  return russian;
}

std::string signed_number(long long value) {
  // The sheets print a true minus sign, which also keeps "−1" from breaking at the line's end.
  if (value < 0) return "\u2212" + std::to_string(-value);
  return "+" + std::to_string(value);
}

std::string shown(const json& record, std::string_view member) {
  const json* value = find_member(record, member);
  if (!value) return "\u2014";
  // Integers print exactly. Floats go through int_value, so 2.5 shows "3".
  if (value->is_number_integer()) return std::to_string(value->get<long long>());
  if (value->is_number()) return std::to_string(int_value(*value));
  // Empty strings, booleans, objects, arrays and null all show the placeholder.
  if (value->is_string() && !value->get_ref<const std::string&>().empty()) return value->get<std::string>();
  return "\u2014";
}

std::string reference_name(const json& table, std::string_view group, std::string_view key,
                           const SheetLanguage& language) {
  if (const json* entry = reference_entry(table, group, key)) {
    const json* name = find_member(*entry, "name");
    std::string text = name ? language.text(*name) : std::string();
    if (!text.empty()) return text;
  }
  // Falls back to the raw key when the entry is missing, or its name is missing or empty in every
  // language tried.
  return std::string(key);
}

namespace {

// A byte of the form 10xxxxxx continues a multi-byte UTF-8 character.
bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Tags dropped, entities of the sanitiser's output decoded, Markdown emphasis
// and list marks removed, runs of white space made one space.
std::string plain_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool in_tag = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // Everything from '<' to '>' is dropped, and each tag becomes a space so the words on either
    // side stay apart. An unclosed '<' drops the rest of the text.
    if (in_tag) {
      if (c == '>') {
        in_tag = false;
        out += ' ';
      }
      continue;
    }
    if (c == '<') {
      in_tag = true;
      continue;
    }
    if (c == '&') {
      static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> k_entities{{
          {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}}};
      bool decoded = false;
      for (const auto& [entity, character] : k_entities) {
        if (text.substr(i, entity.size()) == entity) {
          out += character;
          i += entity.size() - 1;
          decoded = true;
          break;
        }
      }
      // Only these six entities are decoded. Any other '&' stays as it is.
      if (decoded) continue;
    }
    // These marks are removed anywhere, even inside words: "snake_case" becomes "snakecase".
    if (c == '*' || c == '_' || c == '#' || c == '`') continue;
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    out += c;
  }
  std::string squeezed;
  squeezed.reserve(out.size());
  for (char c : out) {
    // This also drops leading spaces.
    if (c == ' ' && (squeezed.empty() || squeezed.back() == ' ')) continue;
    squeezed += c;
  }
  while (!squeezed.empty() && squeezed.back() == ' ') squeezed.pop_back();
  // A list's "- " mark at the start means nothing on one line.
  if (squeezed.starts_with("- ")) squeezed.erase(0, 2);
  return squeezed;
}

}  // namespace

std::string one_line(std::string_view description, std::size_t limit) {
  std::string text = plain_text(description);
  // The first sentence: up to a full stop followed by a space and more text.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    // A mark counts only at index 20 or later, so an early "e.g. " or a short label does not end
    // the line.
    if ((text[i] == '.' || text[i] == '!' || text[i] == '?') && text[i + 1] == ' ' && i >= 20) {
      text.resize(i + 1);
      break;
    }
  }
  if (text.size() <= limit) return text;
  std::size_t cut = limit;
  while (cut > 0 && is_continuation(static_cast<unsigned char>(text[cut]))) --cut;
  std::size_t space = text.rfind(' ', cut);
  // The cut moves back to a space only when that space lies past half the limit. With a limit of
  // 40 and the last space at 12, the cut stays mid-word, so too much is not lost.
  if (space != std::string::npos && space > limit / 2) cut = space;
  text.resize(cut);
  while (!text.empty() && (text.back() == ' ' || text.back() == ',' || text.back() == ';')) text.pop_back();
  return text + "\u2026";
}

SheetBlock titled(std::string title, int columns) {
  SheetBlock block;
  block.title = std::move(title);
  block.columns = columns;
  return block;
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (const std::string& part : parts) {
    // Empty parts are skipped, so separators never double: {"a", "", "b"} joined with ", " gives
    // "a, b".
    if (part.empty()) continue;
    if (!out.empty()) out += separator;
    out += part;
  }
  return out;
}

SheetBlock attacks_block(const json& record, const SheetLanguage& language,
                         SheetEntry (*entry)(const json& attack, const SheetLanguage& language)) {
  SheetBlock block = titled(language.pick("Attacks", "Атаки", "Ataques"));
  const json attacks = array_member(record, "attacks");
  // Makes two passes in record order: attacks with ready_to_use true first, then the rest. A
  // missing or non-boolean flag counts as not ready. Non-object or nameless attacks are skipped.
  for (bool ready : {true, false}) {
    for (const json& attack : attacks) {
      if (!attack.is_object() || string_member(attack, "name").empty()) continue;
      const json* flag = find_member(attack, "ready_to_use");
      if ((flag && flag->is_boolean() && flag->get<bool>()) == ready) block.entries.push_back(entry(attack, language));
    }
  }
  return block;
}

SheetBlock equipment_block(const SheetInputs& inputs, std::vector<SheetValue> coins) {
  const SheetLanguage& l = inputs.language;
  SheetBlock block{.title = l.pick("Equipment", "Снаряжение", "Equipo")};
  block.values = std::move(coins);
  // One column per coin value, at most 5 and at least 1: 3 coins give 3 columns, 7 give 5, and
  // none gives 1.
  block.columns = std::max<int>(1, static_cast<int>(std::min<std::size_t>(block.values.size(), 5)));
  // The panel's lists in its order, with its own names for them.
  struct Place {
    std::string_view state, en, ru, es;
  };
  static constexpr Place k_places[] = {{"hands", "In hands", "В руках", "En las manos"},
                                       {"equipment", "On body", "На теле", "Equipado"},
                                       {"backpack", "In backpack", "В рюкзаке", "En la mochila"},
                                       {"storage", "In storage", "В хранилище", "En el almacén"}};
  // The outer loop runs over places, so entries group by place in this order. Items in any other
  // state, or with a count of zero or less, are left out.
  for (const Place& place : k_places) {
    for (const SheetItem& item : inputs.items) {
      if (item.state != place.state || item.count <= 0) continue;
      block.entries.push_back(
          {.title = item.count > 1 ? item.name + " \u00d7" + std::to_string(item.count) : item.name,
           .meta = l.pick(place.en, place.ru, place.es),
           .summary = {}});
    }
  }
  return block;
}

SheetBlock notes_block(const SheetInputs& inputs) {
  SheetBlock block{.title = inputs.language.pick("Notes", "Заметки", "Notas")};
  for (const SheetNote& note : inputs.notes) {
    // Notes are parted by a blank line. A title goes on its own line above its text.
    if (!block.text.empty()) block.text += "\n\n";
    if (!note.title.empty()) block.text += note.title + "\n";
    block.text += note.text;
  }
  return block;
}

SheetDocument sheet_header(const json& record, std::string_view provider, std::vector<std::string> lines) {
  static constexpr std::pair<std::string_view, std::string_view> k_names[] = {
      {"dnd5", "D&D 5"},           {"dnd2024", "D&D 2024"}, {"pathfinder2", "Pathfinder 2"},
      {"daggerheart", "Daggerheart"}, {"dc20", "DC20"},       {"fate", "Fate"},
      {"cosmere", "Cosmere"},      {"fallout", "Fallout 2D20"}, {"cthulhu7", "Call of Cthulhu 7"},
  };
  SheetDocument document;
  document.name = string_member(record, "name");
  // An empty or missing name shows the placeholder.
  if (document.name.empty()) document.name = "\u2014";
  document.system = std::string(provider);
  for (const auto& [key, name] : k_names) {
    // An unknown provider keeps its raw key as the system name.
    if (key == provider) document.system = std::string(name);
  }
  document.header_lines = std::move(lines);
  return document;
}

SheetDocument default_sheet(const json& record, std::string_view provider, const SheetInputs& inputs) {
  const SheetLanguage& l = inputs.language;
  SheetDocument document =
      sheet_header(record, provider, {l.pick("Level ", "Уровень ", "Nivel ") + std::to_string(int_member(record, "level", 1))});
  document.blocks.push_back(equipment_block(inputs));
  document.blocks.push_back(notes_block(inputs));
  return document;
}

}  // namespace tomewright::systems
