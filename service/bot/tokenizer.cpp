/*
 * Splits command text into words at spaces, tabs and line breaks, marking words that were written
 * between double quotes. It stops at the first problem: too many words, an unclosed quote, or a
 * quote in a place other than the two ends of a whole word.
 */
#include "bot/tokenizer.h"

#include "bot/limits.h"

namespace tomewright::bot {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

Result<std::vector<Token>, BotError> tokenize(std::string_view text) {
  using R = Result<std::vector<Token>, BotError>;
  using i18n::Message;
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < text.size()) {
    if (is_blank(text[i])) {
      ++i;
      continue;
    }
    // Tested only once a word actually starts, so trailing blanks never count; starting word
    // number k_max_tokens + 1 fails.
    if (tokens.size() == k_max_tokens) {
      return R::fail({Message::bot_too_many_words, {}, 0, static_cast<long>(k_max_tokens)});
    }
    if (text[i] == '"') {
      std::size_t close = text.find('"', i + 1);
      if (close == std::string_view::npos) return R::fail({Message::bot_unclosed_quote});
      // A closing quote must be followed by a blank or the end of the text. For example, "a"b is
      // refused, and the error quotes everything up to the next blank.
      if (close + 1 < text.size() && !is_blank(text[close + 1])) {
        std::size_t end = close + 1;
        while (end < text.size() && !is_blank(text[end])) ++end;
        return R::fail({Message::bot_misplaced_quote, std::string(text.substr(i, end - i))});
      }
      // Stored without its quotes. "" gives an empty token that is still marked quoted.
      tokens.push_back({std::string(text.substr(i + 1, close - i - 1)), true});
      i = close + 1;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !is_blank(text[end])) ++end;
    std::string_view word = text.substr(i, end - i);
    // For example, ab"c is refused.
    if (word.find('"') != std::string_view::npos) return R::fail({Message::bot_misplaced_quote, std::string(word)});
    tokens.push_back({std::string(word), false});
    i = end;
  }
  return R::ok(std::move(tokens));
}

}  // namespace tomewright::bot
