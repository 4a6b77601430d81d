/*
 * Verifies Telegram Mini App init data and extracts the user it names. verify_init_data rejects
 * empty or oversized input and decodes the hex hash. It then recomputes the two-step HMAC with
 * libsodium and compares the two in constant time. Only after that does it split the check string
 * into name=value lines to read auth_date and the user JSON. sign_check_string uses the same
 * expected_hash, so signing and checking derive digests identically.
 */
#include "api/telegram_init_data.h"

#include <nlohmann/json.hpp>
#include <sodium.h>

#include <array>
#include <charconv>
#include <optional>
#include <vector>

namespace tomewright::api {
namespace {

using Digest = std::array<unsigned char, crypto_auth_hmacsha256_BYTES>;
using R = Result<TelegramUser, InitDataProblem>;

// Telegram's init data is a few hundred bytes; anything far larger is not it.
constexpr std::size_t k_max_check_string = 8192;
// Clocks differ a little; data from further in the future is not believed.
constexpr std::int64_t k_clock_skew_seconds = 300;

Digest hmac_sha256(std::string_view key, std::string_view message) {
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.data()), key.size());
  crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(message.data()), message.size());
  Digest digest{};
  crypto_auth_hmacsha256_final(&state, digest.data());
  // The HMAC state holds data derived from the key, so it is wiped before the function returns.
  sodium_memzero(&state, sizeof state);
  return digest;
}

Digest expected_hash(std::string_view check_string, std::string_view bot_token) {
  // In the first step the key is the literal "WebAppData" and the message is the bot token; the
  // resulting 32 bytes become the key for hashing the check string.
  Digest secret = hmac_sha256("WebAppData", bot_token);
  Digest hash =
      hmac_sha256(std::string_view(reinterpret_cast<const char*>(secret.data()), secret.size()), check_string);
  sodium_memzero(secret.data(), secret.size());
  return hash;
}

std::optional<Digest> decode_hex_digest(std::string_view hex) {
  // A SHA-256 digest is 32 bytes, so exactly 64 hex characters are required; with no ignore set,
  // any separator fails, and every character must be consumed.
  if (hex.size() != 2 * sizeof(Digest)) return std::nullopt;
  Digest digest{};
  std::size_t written = 0;
  const char* end = nullptr;
  if (sodium_hex2bin(digest.data(), digest.size(), hex.data(), hex.size(), nullptr, &written, &end) != 0 ||
      written != digest.size() || end != hex.data() + hex.size()) {
    return std::nullopt;
  }
  return digest;
}

// name → value of each line; nullopt when a line has no "=" or a name repeats.
std::optional<std::vector<std::pair<std::string_view, std::string_view>>> split_pairs(std::string_view text) {
  std::vector<std::pair<std::string_view, std::string_view>> pairs;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // After the last line, text becomes empty and the loop ends, so a trailing newline adds no
    // extra line; an empty line in the middle has no '=' and fails.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    std::size_t eq = line.find('=');
    // A line starting with '=' has an empty name and is refused; values may be empty or contain
    // further '=' signs, so "a==b" gives name "a" and value "=b".
    if (eq == std::string_view::npos || eq == 0) return std::nullopt;
    std::string_view name = line.substr(0, eq);
    // Each name is compared with all earlier ones, so two "user" lines make the whole string
    // invalid.
    for (const auto& pair : pairs) {
      if (pair.first == name) return std::nullopt;
    }
    pairs.emplace_back(name, line.substr(eq + 1));
  }
  return pairs;
}

std::optional<std::int64_t> parse_unix_time(std::string_view text) {
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing characters such as "12a", a leading '+', zero and negatives are all refused.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

std::string string_member(const nlohmann::json& object, const char* name) {
  auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::string sign_check_string(std::string_view check_string, std::string_view bot_token) {
  Digest hash = expected_hash(check_string, bot_token);
  // sodium_bin2hex writes a terminating NUL, so one extra byte is allocated and then dropped: 32
  // bytes give 64 hex characters.
  std::string hex(2 * hash.size() + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
  hex.pop_back();
  return hex;
}

R verify_init_data(std::string_view check_string, std::string_view hash_hex, std::string_view bot_token,
                   std::int64_t now_unix, std::int64_t max_age_seconds) {
  if (bot_token.empty() || check_string.empty() || check_string.size() > k_max_check_string) {
    return R::fail(InitDataProblem::invalid);
  }
  auto given = decode_hex_digest(hash_hex);
  if (!given) return R::fail(InitDataProblem::invalid);
  Digest expected = expected_hash(check_string, bot_token);
  // crypto_verify_32 fits because an HMAC-SHA-256 digest is exactly 32 bytes.
  if (crypto_verify_32(expected.data(), given->data()) != 0) return R::fail(InitDataProblem::invalid);

  // Signed by Telegram from here on; still read defensively.
  auto pairs = split_pairs(check_string);
  if (!pairs) return R::fail(InitDataProblem::invalid);
  std::optional<std::int64_t> auth_date;
  std::optional<nlohmann::json> user;
  for (const auto& [name, value] : *pairs) {
    // A malformed auth_date leaves nullopt, which fails below as invalid.
    if (name == "auth_date") auth_date = parse_unix_time(value);
    // A user value that is not JSON parses to a discarded value, which the is_object test below
    // refuses.
    if (name == "user") user = nlohmann::json::parse(value, nullptr, /*allow_exceptions=*/false);
  }
  // With now at 1000 and 300 seconds of allowed skew, an auth_date of 1301 is invalid and one of
  // 1300 is accepted.
  if (!auth_date || *auth_date > now_unix + k_clock_skew_seconds) return R::fail(InitDataProblem::invalid);
  // Future dates are refused as invalid before the age is checked; with a max age of 86400, data
  // 86401 seconds old comes back as expired rather than invalid.
  if (now_unix - *auth_date > max_age_seconds) return R::fail(InitDataProblem::expired);
  if (!user || !user->is_object()) return R::fail(InitDataProblem::invalid);

  auto id = user->find("id");
  // Floats, strings, zero and negative ids are refused; the id is returned as decimal text.
  if (id == user->end() || !id->is_number_integer() || id->get<std::int64_t>() <= 0) {
    return R::fail(InitDataProblem::invalid);
  }
  // A missing or non-string username, first name or language code becomes an empty string.
  return R::ok(TelegramUser{std::to_string(id->get<std::int64_t>()), string_member(*user, "username"),
                            string_member(*user, "first_name"), string_member(*user, "language_code")});
}

}  // namespace tomewright::api
