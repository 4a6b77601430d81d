#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tomewright::crypto {

// Must succeed once before any other function here or in tokens.h is used.
bool initialize_crypto();

// An argon2id hash string (with its own salt and cost parameters), or nullopt
// when the memory for hashing could not be had.
std::optional<std::string> hash_password(std::string_view password);

bool verify_password(const std::string& stored_hash, std::string_view password);

// Runs a verification against a throw-away hash, so that a sign-in with an
// unknown user name takes as long as one with a wrong password and the
// timing does not tell which user names exist.
void spend_verification_time(std::string_view password);

}  // namespace tomewright::crypto
