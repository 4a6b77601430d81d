/*
 * Formats a bot roll for the campaign feed as escaped markup in English, Russian or Spanish.
 * roll_message writes a first line with the roller and the command, then a dice line built by
 * die() from each entry of result.rolls, and then an outcome line of numeric members followed by
 * the bolded verdict. Labels and verdicts come from the k_texts table through text() and label().
 */
#include "cable/roll_message.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "api/bot_page_markup.h"

namespace tomewright::cable {
namespace {

using nlohmann::json;

// A table row holds a lookup key and its English, Russian and Spanish text.
struct Text {
  std::string_view key;
  std::string_view en;
  std::string_view ru;
  std::string_view es;
};

// Labels, verdicts (the bot's `status`) and plot die faces.
constexpr std::array k_texts{
    Text{"dice", "Dice", "Кости", "Dados"},
    Text{"total", "Total", "Итог", "Total"},
    Text{"successes", "Successes", "Успехи", "Éxitos"},
    Text{"complications", "Complications", "Осложнения", "Complicaciones"},
    Text{"damage", "Damage", "Урон", "Daño"},
    Text{"burst", "Additional targets", "Дополнительные цели", "Objetivos adicionales"},
    Text{"crit_success", "Critical success", "Критический успех", "Éxito crítico"},
    Text{"crit_failure", "Critical failure", "Критический провал", "Fallo crítico"},
    Text{"with_hope", "With hope", "С надеждой", "Con esperanza"},
    Text{"with_fear", "With fear", "Со страхом", "Con miedo"},
    Text{"crit", "Critical success", "Критический успех", "Éxito crítico"},
    Text{"extreme_success", "Extreme success", "Экстремальный успех", "Éxito extremo"},
    Text{"hard_success", "Hard success", "Трудный успех", "Éxito difícil"},
    Text{"regular_success", "Regular success", "Обычный успех", "Éxito normal"},
    Text{"failure", "Failure", "Провал", "Fallo"},
    Text{"fumble", "Fumble", "Катастрофический провал", "Pifia"},
    Text{"light_complication", "Complication +2", "Осложнение +2", "Complicación +2"},
    Text{"heavy_complication", "Complication +4", "Осложнение +4", "Complicación +4"},
    Text{"opportunity", "Opportunity", "Возможность", "Oportunidad"},
    Text{"blank", "Blank", "Пусто", "En blanco"},
};

// This is a linear search over k_texts. A key without a row gives nothing, which roll_message uses
// to skip unknown verdicts.
std::optional<std::string_view> text(std::string_view key, i18n::Locale locale) {
  for (const Text& t : k_texts) {
    if (t.key != key) continue;
    switch (locale) {
      case i18n::Locale::ru: return t.ru;
      case i18n::Locale::es: return t.es;
      case i18n::Locale::en: return t.en;
    }
  }
  return std::nullopt;
}

// The key itself is used when it has no row, so an unlisted key shows up as written.
std::string label(std::string_view key, i18n::Locale locale) { return std::string(text(key, locale).value_or(key)); }

// Integers print without a decimal point and other numbers print as JSON prints them. Strings and
// any other values are escaped.
std::string number(const json& value) {
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  if (value.is_number()) return value.dump();
  return escape_markup(value.is_string() ? value.get<std::string>() : value.dump());
}

// One die as the feed shows it, from any of the bot's shapes of `rolls`.
std::string die(const json& entry, i18n::Locale locale) {
  // A two-element array prints as "first = second".
  if (entry.is_array() && entry.size() == 2) return escape_markup(number(entry[0])) + " = " + number(entry[1]);
  if (entry.is_object() && entry.contains("total")) return "d20 = " + number(entry["total"]);
  // Fate dice.
  if (entry.is_number_integer()) {
    long long value = entry.get<long long>();
    // Example: 1 gives "+", -1 gives the minus sign "−", and 0 gives "0".
    return value > 0 ? "+" : value < 0 ? "−" : "0";
  }
  // String faces such as "opportunity" go through the label table, so they show in the reader's
  // language.
  if (entry.is_string()) return escape_markup(label(entry.get<std::string>(), locale));
  return escape_markup(entry.dump());
}

}  // namespace

std::string escape_markup(std::string_view input) {
  // Lines are ours to break: a command never spans several.
  std::string one_line(input);
  // Line feeds and carriage returns become spaces before HTML escaping.
  std::replace_if(one_line.begin(), one_line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return api::escape_html(one_line);
}

std::string roll_message(const bot::RollEvent& roll, i18n::Locale locale) {
  std::string message = "<b>" + escape_markup(roll.character_name) + "</b>: " + escape_markup(roll.command);
  const json& result = roll.result;
  // A result that is not an object leaves only the first line.
  if (!result.is_object()) return message;

  auto rolls = result.find("rolls");
  if (rolls != result.end() && rolls->is_array() && !rolls->empty()) {
    message += "\n" + label("dice", locale) + ": ";
    for (std::size_t i = 0; i < rolls->size(); ++i) message += (i ? ", " : "") + die((*rolls)[i], locale);
  }

  std::string outcome;
  auto add = [&](std::string_view key, const std::string& value) {
    if (!outcome.empty()) outcome += ", ";
    outcome += label(key, locale) + ": " + value;
  };
  // The members are added in this fixed order, and any that are missing or not numbers are
  // skipped.
  for (std::string_view key : {"total", "successes", "complications", "damage", "burst"}) {
    auto member = result.find(key);
    if (member != result.end() && member->is_number()) add(key, number(*member));
  }
  auto status = result.find("status");
  if (status != result.end() && status->is_string()) {
    // A status missing from the table adds nothing.
    if (auto verdict = text(status->get<std::string>(), locale)) {
      // Example: the result {"total":17,"status":"with_hope"} in English gives the outcome "Total:
      // 17 — <b>With hope</b>". With no numeric members, the dash is left out.
      outcome += (outcome.empty() ? "" : " — ") + std::string("<b>") + std::string(*verdict) + "</b>";
    }
  }
  if (!outcome.empty()) message += "\n" + outcome;
  return message;
}

}  // namespace tomewright::cable
