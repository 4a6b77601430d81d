/*
 * Renders a bot roll result as an HTML fragment, and builds the command help list. Labels come
 * from a fixed table with an English, Russian and Spanish text per key. roll_markup writes a line
 * of dice, then one line per known numeric member in a fixed order, then an italic status label.
 * Every inserted text goes through escape_html, including raw values and the table's own labels.
 * is_help_command lets the caller send help_markup's list in place of a roll.
 */
#include "api/bot_page_markup.h"

#include <array>
#include <utility>

#include "http/message.h"

namespace tomewright::api {
namespace {

using nlohmann::json;

// One label key with its text in each supported language.
struct Text {
  std::string_view key;
  std::string_view en;
  std::string_view ru;
  std::string_view es;
};

// Labels of the answers and the help, in each language.
constexpr std::array k_texts{
    Text{"rolls", "Rolls", "Броски", "Tiradas"},
    Text{"total", "Total", "Итог", "Total"},
    Text{"successes", "Successes", "Успехи", "Éxitos"},
    Text{"complications", "Complications", "Осложнения", "Complicaciones"},
    Text{"damage", "Damage", "Урон", "Daño"},
    Text{"burst", "Additional targets by burst", "Дополнительные цели от очереди",
         "Objetivos adicionales por ráfaga"},
    Text{"crit_success", "Critical success", "Критический успех", "Éxito crítico"},
    Text{"crit_failure", "Critical failure", "Критический провал", "Fallo crítico"},
    Text{"with_hope", "With hope", "С надеждой", "Con esperanza"},
    Text{"with_fear", "With fear", "Со страхом", "Con miedo"},
    Text{"crit", "Critical success", "Критический успех", "Éxito crítico"},
    Text{"fumble", "Fumble", "Провал с треском", "Pifia"},
    Text{"extreme_success", "Extreme success", "Экстремальный успех", "Éxito extremo"},
    Text{"hard_success", "Hard success", "Трудный успех", "Éxito difícil"},
    Text{"regular_success", "Regular success", "Обычный успех", "Éxito normal"},
    Text{"failure", "Failure", "Провал", "Fallo"},
    Text{"light_complication", "Complication (+2)", "Осложнение (+2)", "Complicación (+2)"},
    Text{"heavy_complication", "Complication (+4)", "Осложнение (+4)", "Complicación (+4)"},
    Text{"opportunity", "Opportunity", "Возможность", "Oportunidad"},
    Text{"blank", "Nothing", "Ничего", "Nada"},
    Text{"help_title", "Commands", "Команды", "Comandos"},
    Text{"help_roll", "roll dice (d2 to d1000, d100 too) and add a whole number",
         "бросить кости (от d2 до d1000, в том числе d100) и прибавить целое число",
         "tirar dados (de d2 a d1000, también d100) y sumar un número entero"},
    Text{"help_d20", "a d20 test: --adv or --dis with the number of extra dice, --bonus or --penalty",
         "проверка d20: --adv или --dis с числом дополнительных костей, --bonus или --penalty",
         "una prueba de d20: --adv o --dis con el número de dados extra, --bonus o --penalty"},
    Text{"help_duality", "hope and fear dice; --advDice names the advantage die",
         "кости надежды и страха; --advDice задаёт кость преимущества",
         "dados de esperanza y miedo; --advDice indica el dado de ventaja"},
    Text{"help_percentile", "a percentile test against a value, with bonus (--adv) or penalty (--dis) dice",
         "процентная проверка против значения, с бонусными (--adv) или штрафными (--dis) костями",
         "una prueba de percentil contra un valor, con dados de bonificación (--adv) o penalización (--dis)"},
    Text{"help_2d20", "a 2d20 check: skill rank, target number, extra d20 with --bonus",
         "проверка 2d20: ранг навыка, целевое число, дополнительные d20 через --bonus",
         "una prueba de 2d20: rango de habilidad, número objetivo, d20 extra con --bonus"},
    Text{"help_damage", "combat dice of a weapon", "боевые кости оружия", "dados de combate de un arma"},
    Text{"help_fate", "four Fate dice and a modifier", "четыре кости Fate и модификатор",
         "cuatro dados Fate y un modificador"},
    Text{"help_plot", "plot dice, 1 or 2", "сюжетные кости, 1 или 2", "dados de trama, 1 o 2"},
    Text{"help_help", "this list", "этот список", "esta lista"},
};

// Linear scan where the first matching key wins. An unknown key returns an empty view, which
// callers treat as no label: die_markup falls back to the raw string, and roll_markup drops the
// status line.
std::string_view text(std::string_view key, i18n::Locale locale) {
  for (const Text& t : k_texts) {
    if (t.key != key) continue;
    switch (locale) {
      case i18n::Locale::ru: return t.ru;
      case i18n::Locale::es: return t.es;
      case i18n::Locale::en: return t.en;
    }
  }
  return {};
}

// Integers print without a fraction and other numbers through dump, so 2.5 gives "2.5". Strings
// pass through as they are; anything else becomes empty.
std::string number_text(const json& value) {
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  if (value.is_number()) return value.dump();
  if (value.is_string()) return value.get<std::string>();
  return {};
}

// Only the sign matters: any positive integer is "+", negative is "−" and zero is "0". A
// non-integer gives "?".
std::string fate_face(const json& value) {
  if (!value.is_number_integer()) return "?";
  long long v = value.get<long long>();
  return v > 0 ? "+" : v < 0 ? "−" : "0";
}

// One die of `rolls`, in whichever form its family writes it.
std::string die_markup(const json& die, i18n::Locale locale) {
  // A pair prints the first value plain and the second bold, so [20, 17] gives "20 <b>17</b>".
  if (die.is_array() && die.size() == 2) {
    return escape_html(number_text(die[0])) + " <b>" + escape_html(number_text(die[1])) + "</b>";
  }
  // An object with "total" prints as "d20 <b>total</b>".
  if (die.is_object() && die.contains("total")) return "d20 <b>" + escape_html(number_text(die["total"])) + "</b>";
  if (die.is_string()) {
    std::string_view label = text(die.get<std::string>(), locale);
    return escape_html(label.empty() ? die.get<std::string>() : std::string(label));
  }
  // Anything else, including arrays that are not pairs, is treated as a Fate die.
  return "<b>" + escape_html(fate_face(die)) + "</b>";
}

// Writes one "label: value" paragraph with the value in bold.
void add_line(std::string& out, std::string_view label, const json& value) {
  out += "<p>";
  out += escape_html(label);
  out += ": <b>";
  out += escape_html(number_text(value));
  out += "</b></p>";
}

}  // namespace

// Replaces the five characters that are special in HTML text and attributes. The reserve is only a
// lower bound, since each replacement adds characters.
std::string escape_html(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  for (char c : raw) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

// A non-object result gives an empty string. The dice line appears only for a non-empty "rolls"
// array, joined with ", ".
std::string roll_markup(const json& result, i18n::Locale locale) {
  std::string out;
  if (!result.is_object()) return out;
  if (auto rolls = result.find("rolls"); rolls != result.end() && rolls->is_array() && !rolls->empty()) {
    out += "<p>";
    out += escape_html(text("rolls", locale));
    out += ": ";
    bool first = true;
    for (const json& die : *rolls) {
      if (!first) out += ", ";
      first = false;
      out += die_markup(die, locale);
    }
    out += "</p>";
  }
  // Only members that are JSON numbers get a line, so a string "total" is skipped even though
  // number_text could print it.
  for (std::string_view member : {"total", "successes", "complications", "damage", "burst"}) {
    if (auto value = result.find(member); value != result.end() && value->is_number()) {
      add_line(out, text(member, locale), *value);
    }
  }
  // A status whose key has no label in the table is left out.
  if (auto status = result.find("status"); status != result.end() && status->is_string()) {
    std::string_view label = text(status->get<std::string>(), locale);
    if (!label.empty()) out += "<p><i>" + escape_html(label) + "</i></p>";
  }
  return out;
}

// Each entry pairs a literal example command with the key of its description; both are escaped on
// output.
std::string help_markup(i18n::Locale locale) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> k_commands{{
      {"/roll d20 d6 2", "help_roll"},
      {"/check attr empty --adv 1 --bonus 2", "help_d20"},
      {"/check attr empty --hopeDice d12 --advDice d6", "help_duality"},
      {"/check attr empty --dc 60 --adv 1", "help_percentile"},
      {"/check attr empty --expertise 2 --target 12 --bonus 1", "help_2d20"},
      {"/check damage Rifle --target 4", "help_damage"},
      {"/fateRoll 2", "help_fate"},
      {"/plotRoll 1", "help_plot"},
      {"/help", "help_help"},
  }};
  std::string out = "<p><b>" + escape_html(text("help_title", locale)) + "</b></p><ul>";
  for (const auto& [example, key] : k_commands) {
    out += "<li><code>" + escape_html(example) + "</code> — " + escape_html(text(key, locale)) + "</li>";
  }
  out += "</ul>";
  return out;
}

// The prefix match ignores case. The next character must be absent, a space or a tab, so "/HELP
// me" is true and "/helper" is false. Leading spaces are not skipped here.
bool is_help_command(std::string_view raw) {
  constexpr std::string_view word = "/help";
  if (raw.size() < word.size() || !http::iequals(raw.substr(0, word.size()), word)) return false;
  return raw.size() == word.size() || raw[word.size()] == ' ' || raw[word.size()] == '\t';
}

}  // namespace tomewright::api
