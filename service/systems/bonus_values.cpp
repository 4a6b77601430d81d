/*
 * Evaluates small arithmetic formulas found in a character record, and sums or overrides numeric
 * targets from the record's active_bonuses list. evaluate_formula caps the length and runs a
 * recursive-descent Parser whose levels call down from comparison to sum, product, unary and
 * primary. Each level returns nothing on any error, so one failure empties the whole result. Names
 * resolve through the caller's FormulaNames first, then through at_path on the record. bonus_total
 * and bonus_override both walk active_bonuses with for_each_bonus and bonus_member: the first adds
 * static, dynamic and "add" values, the second keeps the last "set" result.
 */
#include "systems/bonus_values.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>
#include <algorithm>

namespace tomewright::systems {
namespace {

using nlohmann::json;

// Formulas longer than 200 characters are refused before parsing. The depth limit bounds the
// recursion from signs, parentheses and calls, and a call takes at most 16 arguments.
constexpr std::size_t k_max_formula = 200;
constexpr int k_max_depth = 32;
constexpr std::size_t k_max_arguments = 16;

// "abilities.str" inside nested objects; a literal dotted key is accepted too.
const json* at_path(const json& object, std::string_view path) {
  // A whole key containing dots wins over the nested walk: with {"a.b": 1, "a": {"b": 2}}, the
  // path "a.b" gives 1.
  if (!object.is_object()) return nullptr;
  if (auto it = object.find(path); it != object.end()) return &*it;
  const json* node = &object;
  std::size_t start = 0;
  // Each pass takes the text up to the next dot and descends one object level. The last part
  // returns its node, and a missing key or a non-object partway returns null.
  while (start <= path.size()) {
    std::size_t dot = path.find('.', start);
    std::string_view part = path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (!node->is_object()) return nullptr;
    auto it = node->find(part);
    if (it == node->end()) return nullptr;
    node = &*it;
    if (dot == std::string_view::npos) return node;
    start = dot + 1;
  }
  return nullptr;
}

std::optional<double> finite(double value) {
  return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// Booleans and strings are not numbers here. An object tries value, then modifier, then bonus, and
// the first numeric one wins, so {"modifier": 2, "bonus": 5} gives 2.
std::optional<double> numeric(const json& value) {
  if (value.is_number()) return finite(value.get<double>());
  // Records keep some values as {"value": n} or {"modifier": n}.
  if (value.is_object()) {
    for (const char* member : {"value", "modifier", "bonus"}) {
      auto it = value.find(member);
      if (it != value.end() && it->is_number()) return finite(it->get<double>());
    }
  }
  return std::nullopt;
}

class Parser {
public:
  Parser(std::string_view text, const json& record, const FormulaNames& names)
      : m_text(text), m_record(record), m_names(names) {}

  // The whole text must be consumed: "2 3" parses 2 and stops with input left over, so the result
  // is nothing.
  std::optional<double> run() {
    auto value = comparison(0);
    skip_space();
    if (!value || m_pos != m_text.size()) return std::nullopt;
    return finite(*value);
  }

private:
  void skip_space() {
    while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos]))) ++m_pos;
  }

  bool take(char c) {
    skip_space();
    if (m_pos < m_text.size() && m_text[m_pos] == c) {
      ++m_pos;
      return true;
    }
    return false;
  }

  // A comparison yields 1 or 0, so a condition is any number (0 is false).
  std::optional<double> comparison(int depth) {
    // Comparisons bind loosest and chain left to right: "1 < 2 < 3" becomes (1 < 2) = 1, then 1 <
    // 3 = 1.
    auto left = sum(depth);
    while (left) {
      skip_space();
      std::string_view rest = m_text.substr(m_pos);
      std::string_view op;
      // Two-character operators are tried first so that "<=" is not read as "<" followed by "=". A
      // lone "=" matches nothing and leaves text unconsumed, which fails the formula.
      for (std::string_view candidate : {"<=", ">=", "==", "!=", "<", ">"}) {
        if (rest.starts_with(candidate)) {
          op = candidate;
          break;
        }
      }
      if (op.empty()) break;
      m_pos += op.size();
      auto right = sum(depth);
      if (!right) return std::nullopt;
      bool holds = op == "<=" ? *left <= *right
                   : op == ">=" ? *left >= *right
                   : op == "==" ? *left == *right
                   : op == "!=" ? *left != *right
                   : op == "<"  ? *left < *right
                                : *left > *right;
      left = holds ? 1.0 : 0.0;
    }
    return left;
  }

  std::optional<double> sum(int depth) {
    auto left = product(depth);
    while (left) {
      if (take('+')) {
        auto right = product(depth);
        if (!right) return std::nullopt;
        *left += *right;
      } else if (take('-')) {
        auto right = product(depth);
        if (!right) return std::nullopt;
        *left -= *right;
      } else {
        break;
      }
    }
    return left;
  }

  std::optional<double> product(int depth) {
    auto left = unary(depth);
    while (left) {
      if (take('*')) {
        auto right = unary(depth);
        if (!right) return std::nullopt;
        *left *= *right;
      } else if (take('/')) {
        auto right = unary(depth);
        // Division by zero fails the whole formula rather than yielding infinity.
        if (!right || *right == 0) return std::nullopt;
        *left /= *right;
      } else {
        break;
      }
    }
    return left;
  }

  std::optional<double> unary(int depth) {
    // Each leading sign adds a level of depth, so "--3" is 3, but a long run of signs reaches the
    // depth limit.
    if (depth > k_max_depth) return std::nullopt;
    if (take('-')) {
      auto value = unary(depth + 1);
      if (!value) return std::nullopt;
      return -*value;
    }
    if (take('+')) return unary(depth + 1);
    return primary(depth);
  }

  std::optional<double> primary(int depth) {
    if (depth > k_max_depth) return std::nullopt;
    if (take('(')) {
      auto value = comparison(depth + 1);
      if (!value || !take(')')) return std::nullopt;
      return value;
    }
    skip_space();
    // A number may start with a dot (".5") and a name with a letter or underscore. Anything else,
    // including the end of the text, fails.
    if (m_pos >= m_text.size()) return std::nullopt;
    char c = m_text[m_pos];
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return number();
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') return name(depth);
    return std::nullopt;
  }

  // Reads digits with at most one dot and has no exponent form, so "1e3" reads 1 and leaves "e3"
  // to fail the parse. A lone "." is refused, while "5." reads as 5.
  std::optional<double> number() {
    std::size_t start = m_pos;
    bool dot = false;
    while (m_pos < m_text.size()) {
      char c = m_text[m_pos];
      if (c == '.' && !dot) {
        dot = true;
      } else if (!std::isdigit(static_cast<unsigned char>(c))) {
        break;
      }
      ++m_pos;
    }
    std::string digits(m_text.substr(start, m_pos - start));
    if (digits == ".") return std::nullopt;
    return std::strtod(digits.c_str(), nullptr);
  }

  // if(condition, a, b), SUM(...), MAX(...), MIN(...); names in any case.
  // Every argument is evaluated, so a broken branch breaks the whole formula.
  std::optional<double> call(std::string_view word, int depth) {
    // The name is lowercased once. "if" needs exactly three arguments and sum, max and min need at
    // least one, so "max()" and "if(1, 2)" both fail, as does any other name.
    if (depth > k_max_depth) return std::nullopt;
    std::string lower;
    for (char c : word) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::vector<double> args;
    if (!take(')')) {
      do {
        // The count is checked before each new argument, so 16 arguments pass and a seventeenth
        // fails.
        if (args.size() >= k_max_arguments) return std::nullopt;
        auto value = comparison(depth + 1);
        if (!value) return std::nullopt;
        args.push_back(*value);
      } while (take(','));
      if (!take(')')) return std::nullopt;
    }
    if (lower == "if") {
      if (args.size() != 3) return std::nullopt;
      // A nonzero condition picks the second argument: "if(level > 4, 2, 1)" with level 5 gives 2.
      return args[0] != 0 ? args[1] : args[2];
    }
    if (args.empty()) return std::nullopt;
    // Of the three, only the sum of finite values can overflow, so only it is checked again; max
    // and min of finite values stay finite.
    if (lower == "sum") return finite(std::accumulate(args.begin(), args.end(), 0.0));
    if (lower == "max") return *std::max_element(args.begin(), args.end());
    if (lower == "min") return *std::min_element(args.begin(), args.end());
    return std::nullopt;
  }

  // Dots are part of a name, so "abilities.str" is read whole and then looked up as a path. A name
  // followed by "(" (spaces allowed) is a call instead, and caller names shadow record members.
  std::optional<double> name(int depth) {
    std::size_t start = m_pos;
    while (m_pos < m_text.size()) {
      char c = m_text[m_pos];
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.') break;
      ++m_pos;
    }
    std::string_view word = m_text.substr(start, m_pos - start);
    if (take('(')) return call(word, depth);
    if (auto it = m_names.find(word); it != m_names.end()) return finite(it->second);
    const json* value = at_path(m_record, word);
    return value ? numeric(*value) : std::nullopt;
  }

  std::string_view m_text;
  std::size_t m_pos = 0;
  // Held by reference, so a Parser must not outlive the record and names it was built with;
  // evaluate_formula meets this by running it at once.
  const json& m_record;
  const FormulaNames& m_names;
};

// Formula-form entries are {"type": "add"|"set", "value": "<formula>"}.
bool is_formula_entry(const json& entry) {
  // Only entries with a string value count, so {"type": "add", "value": 2} is not formula-form.
  return entry.is_object() && entry.contains("type") && entry.contains("value") && entry["value"].is_string();
}

template <class Visit>
void for_each_bonus(const json& record, Visit visit) {
  if (!record.is_object()) return;
  auto list = record.find("active_bonuses");
  if (list == record.end() || !list->is_array()) return;
  for (const json& bonus : *list) {
    if (bonus.is_object()) visit(bonus);
  }
}

// The named member must be an object keyed by target paths: {"value": {"armor_class": 1}} with
// target "armor_class" gives that 1.
const json* bonus_member(const json& bonus, const char* member, std::string_view target) {
  auto it = bonus.find(member);
  if (it == bonus.end() || !it->is_object()) return nullptr;
  return at_path(*it, target);
}

}  // namespace

std::optional<double> evaluate_formula(std::string_view formula, const json& record, const FormulaNames& names) {
  if (formula.size() > k_max_formula) return std::nullopt;
  return Parser(formula, record, names).run();
}

std::optional<double> bonus_total(const json& record, std::string_view target) {
  return bonus_total(record, target, FormulaNames{});
}

std::optional<double> bonus_total(const json& record, std::string_view target, const FormulaNames& names) {
  std::optional<double> total;
  // total stays empty until a value arrives, so a target that no bonus touches returns nothing
  // while a bonus of 0 returns 0. Failed formulas add nothing and do not clear earlier values.
  auto add = [&total](std::optional<double> value) {
    if (value) total = total.value_or(0) + *value;
  };
  for_each_bonus(record, [&](const json& bonus) {
    // Takes a plain number, an "add" formula entry or a bare string formula; "set" entries are
    // left to bonus_override. Example: value 1 plus dynamic_value "2 * 2" gives 5.
    if (const json* value = bonus_member(bonus, "value", target)) {
      if (value->is_number()) {
        add(finite(value->get<double>()));
      } else if (is_formula_entry(*value) && (*value)["type"] == "add") {
        add(evaluate_formula((*value)["value"].get_ref<const std::string&>(), record, names));
      } else if (value->is_string()) {
        add(evaluate_formula(value->get_ref<const std::string&>(), record, names));
      }
    }
    if (const json* dynamic = bonus_member(bonus, "dynamic_value", target); dynamic && dynamic->is_string()) {
      add(evaluate_formula(dynamic->get_ref<const std::string&>(), record, names));
    }
  });
  return total;
}

std::optional<double> bonus_override(const json& record, std::string_view target, const FormulaNames& names) {
  std::optional<double> result;
  // Later bonuses overwrite earlier ones. A set formula that fails to evaluate keeps the previous
  // result instead of clearing it.
  for_each_bonus(record, [&](const json& bonus) {
    const json* value = bonus_member(bonus, "value", target);
    if (value && is_formula_entry(*value) && (*value)["type"] == "set") {
      if (auto evaluated = evaluate_formula((*value)["value"].get_ref<const std::string&>(), record, names)) {
        result = evaluated;
      }
    }
  });
  return result;
}

}  // namespace tomewright::systems
