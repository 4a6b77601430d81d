/*
 * Makes and checks campaign ids of ten characters from a fixed lower-case alphabet; generation
 * draws each character at random, and normalization trims, lower-cases ASCII letters and rejects
 * any other length or character.
 */
#include <sodium.h>

#include "api/campaigns.h"
#include "text/utf8.h"

namespace tomewright::api {
namespace {

// No 0/o, 1/l/i: ids are read aloud and copied by hand.
constexpr std::string_view k_alphabet = "23456789abcdefghjkmnpqrstuvwxyz";
// 31^10, about 2^49.5.
constexpr std::size_t k_length = 10;

}  // namespace

std::string generate_campaign_id() {
  std::string id;
  id.reserve(k_length);
  for (std::size_t i = 0; i < k_length; ++i) {
    // randombytes_uniform picks an index below the alphabet size without modulo bias, so each of
    // the 31 characters is equally likely.
    id.push_back(k_alphabet[randombytes_uniform(static_cast<std::uint32_t>(k_alphabet.size()))]);
  }
  return id;
}

std::optional<std::string> normalize_campaign_id(std::string_view text) {
  text = text::trim_ascii(text);
  if (text.size() != k_length) return std::nullopt;
  std::string id;
  for (char c : text) {
    char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (k_alphabet.find(lower) == std::string_view::npos) return std::nullopt;
    id.push_back(lower);
  }
  return id;
}

}  // namespace tomewright::api
