#include "crypto/passwords.h"

#include <sodium.h>

#include <array>
#include <mutex>
#include <semaphore>

namespace tomewright::crypto {
namespace {

// Each hash or check takes about 64 MiB and a core for tens of milliseconds.
// At most two run at once: that bounds the memory a burst of sign-ins can
// take, and leaves the other request workers free for everything else.
std::counting_semaphore<2> g_hashing_slots(2);

class HashingSlot {
public:
  HashingSlot() { g_hashing_slots.acquire(); }
  ~HashingSlot() { g_hashing_slots.release(); }
  HashingSlot(const HashingSlot&) = delete;
  HashingSlot& operator=(const HashingSlot&) = delete;
};

}  // namespace

bool initialize_crypto() { return sodium_init() >= 0; }

std::optional<std::string> hash_password(std::string_view password) {
  std::array<char, crypto_pwhash_STRBYTES> out{};
  HashingSlot slot;
  if (crypto_pwhash_str_alg(out.data(), password.data(), password.size(),
                            crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    return std::nullopt;
  }
  return std::string(out.data());
}

bool verify_password(const std::string& stored_hash, std::string_view password) {
  if (stored_hash.size() >= crypto_pwhash_STRBYTES) return false;
  HashingSlot slot;
  return crypto_pwhash_str_verify(stored_hash.c_str(), password.data(), password.size()) == 0;
}

void spend_verification_time(std::string_view password) {
  static std::once_flag once;
  static std::string decoy;
  std::call_once(once, [] {
    std::array<unsigned char, 32> random{};
    randombytes_buf(random.data(), random.size());
    decoy = hash_password(std::string_view(reinterpret_cast<const char*>(random.data()), random.size()))
                .value_or(std::string());
  });
  if (!decoy.empty()) (void)verify_password(decoy, password);
}

}  // namespace tomewright::crypto
