/*
 * Produces random record ids by encoding 16 bytes from libsodium's random generator as unpadded
 * base64url, and checks whether a string has exactly that shape. Both functions use the same size
 * constants, so the shape check matches what generation emits.
 */
#include "crypto/record_ids.h"

#include <sodium.h>

#include <array>

namespace tomewright::crypto {
namespace {
constexpr std::size_t k_id_bytes = 16;
// 16 bytes are 128 bits and each base64 character holds 6, so the unpadded form needs ceil(128 /
// 6) = 22 characters.
constexpr std::size_t k_id_length = 22;
}  // namespace

std::string generate_record_id() {
  std::array<unsigned char, k_id_bytes> random{};
  randombytes_buf(random.data(), random.size());
  constexpr auto variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
  // sodium_base64_ENCODED_LEN counts the terminating NUL as well, and the std::string constructor
  // below stops at that NUL.
  std::array<char, sodium_base64_ENCODED_LEN(k_id_bytes, variant)> encoded{};
  sodium_bin2base64(encoded.data(), encoded.size(), random.data(), random.size(), variant);
  return std::string(encoded.data());
}

bool looks_like_record_id(std::string_view id) {
  if (id.size() != k_id_length) return false;
  for (char c : id) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace tomewright::crypto
