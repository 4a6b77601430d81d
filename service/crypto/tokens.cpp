/*
 * Creates access tokens from 32 random bytes encoded as unpadded base64url, checks a candidate's
 * shape before any look-up, and reduces a token to its raw SHA-256 digest for storage. Generation
 * and the shape check share the byte and length constants, so every generated token passes the
 * check.
 */
#include "crypto/tokens.h"

#include <sodium.h>

#include <array>

namespace tomewright::crypto {
namespace {
constexpr std::size_t k_token_bytes = 32;
constexpr std::size_t k_token_length = 43;  // base64 of 32 bytes, no padding
}  // namespace

std::string generate_access_token() {
  std::array<unsigned char, k_token_bytes> random{};
  randombytes_buf(random.data(), random.size());
  constexpr auto variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
  std::array<char, sodium_base64_ENCODED_LEN(k_token_bytes, variant)> encoded{};
  sodium_bin2base64(encoded.data(), encoded.size(), random.data(), random.size(), variant);
  // The raw random bytes are wiped from the stack once encoded; only the encoded text leaves the
  // function.
  sodium_memzero(random.data(), random.size());
  return std::string(encoded.data());
}

bool looks_like_access_token(std::string_view token) {
  if (token.size() != k_token_length) return false;
  for (char c : token) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
              c == '_';
    if (!ok) return false;
  }
  return true;
}

std::string token_digest(std::string_view token) {
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
  crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(token.data()), token.size());
  // The digest is 32 arbitrary bytes that may include NUL, so the string is built with an explicit
  // length and is not printable text.
  return std::string(reinterpret_cast<const char*>(digest.data()), digest.size());
}

}  // namespace tomewright::crypto
