#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace tomewright::systems {

// A label written here in the three languages.
struct Words {
  std::string_view en, ru, es;
};

// The reader's language: "en", "ru" or "es", or "ru-DHM", the Russian naming of
// Daggerheart terms, which falls back to "ru".
class SheetLanguage {
public:
  explicit SheetLanguage(std::string code = "en");

  const std::string& code() const { return m_code; }
  // "en", "ru" or "es".
  std::string_view base() const;
  // The reader's text of three written here.
  std::string pick(std::string_view en, std::string_view ru, std::string_view es) const;
  std::string pick(const Words& words) const { return pick(words.en, words.ru, words.es); }
  // A Localized text record (or a plain string) with the usual fallbacks:
  // the code, its base language, then English.
  std::string text(const nlohmann::json& localized) const;
  // Dice as the reader writes them: "2d6 + 3", and "2к6 + 3" in Russian.
  std::string dice(std::string_view notation) const;

private:
  std::string m_code;
};

// The copies of one item the character keeps in one place, as the
// equipment panel lists them.
struct SheetItem {
  std::string name;
  long long count = 1;
  // The panel's lists: "hands", "equipment" (on the body), "backpack", "storage".
  std::string state;
};

struct SheetNote {
  std::string title;
  std::string text{};
};

// What a printed sheet draws from besides the record itself.
struct SheetInputs {
  SheetLanguage language;
  std::vector<SheetItem> items{};
  std::vector<SheetNote> notes{};
};

// "Armor Class 16": a label and its value, drawn as one cell of a grid. A
// marked value is drawn with a filled dot before its label (a proficient
// skill, a trained save).
struct SheetValue {
  std::string label;
  std::string value{};
  bool marked = false;
};

// A spell, card, talent, feature or attack: its name, a short line of figures
// ("Level 3 · 150 ft", "+5 · 1d8 + 3 slashing") and a one-line summary.
struct SheetEntry {
  std::string title;
  std::string meta{};
  std::string summary{};
};

// One block of the sheet. A block holds values (a grid of `columns`), entries
// (a list), a text (paragraphs), or several of these in that order; a block
// with none of them is not drawn.
struct SheetBlock {
  std::string title;
  std::vector<SheetValue> values{};
  int columns = 3;
  std::vector<SheetEntry> entries{};
  std::string text{};

  bool empty() const { return values.empty() && entries.empty() && text.empty(); }
};

// A character's printed sheet in the reader's language: derived values only,
// never a record's internal members.
struct SheetDocument {
  std::string name;
  // "D&D 2024"
  std::string system{};
  // The lines under the name: level and class, origin, as the characters
  // list shows them.
  std::vector<std::string> header_lines{};
  std::vector<SheetBlock> blocks{};
};

// A block with its title and a grid of `columns` values a row.
SheetBlock titled(std::string title, int columns = 3);

// The non-empty parts, in order, between separators: "Elf / Orc".
std::string joined(const std::vector<std::string>& parts, std::string_view separator);

// The record's named `attacks` as the attacks panel lists them: ready ones
// first, then the reserve; `entry` describes one attack.
SheetBlock attacks_block(const nlohmann::json& record, const SheetLanguage& language,
                         SheetEntry (*entry)(const nlohmann::json& attack, const SheetLanguage& language));

// The blocks every system shows, placed where its sheet shows them.
SheetBlock equipment_block(const SheetInputs& inputs, std::vector<SheetValue> coins = {});
SheetBlock notes_block(const SheetInputs& inputs);

// The start of every printed sheet: name, system and the given header lines.
SheetDocument sheet_header(const nlohmann::json& record, std::string_view provider, std::vector<std::string> lines);

// The sheet of a system without a layout of its own: the name, the level,
// the equipment and the notes.
SheetDocument default_sheet(const nlohmann::json& record, std::string_view provider, const SheetInputs& inputs);

// "+3", "−1", "+0", as the sheets show modifiers.
std::string signed_number(long long value);

// A description (Markdown or the service's sanitised HTML) as one plain line:
// tags and Markdown marks dropped, its first sentence, at most `limit`
// characters (cut at a word, with an ellipsis).
std::string one_line(std::string_view description, std::size_t limit = 160);

// The name of `key` in a reference table's group ("classes", "skills"…) in
// the reader's language; the key itself when the table has no such entry.
std::string reference_name(const nlohmann::json& table, std::string_view group, std::string_view key,
                           const SheetLanguage& language);

// A record member as text for a value cell: a number, a string, or "—".
std::string shown(const nlohmann::json& record, std::string_view member);

}  // namespace tomewright::systems
