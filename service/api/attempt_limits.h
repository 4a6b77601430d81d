#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "http/message.h"

namespace tomewright::api {

// At most `burst` attempts at once, then one more every `refill`.
struct AttemptRule {
  double burst = 10;
  std::chrono::milliseconds refill{30'000};
};

// Limits on what a guesser or a mass sign-up would repeat. The address limits
// are generous enough for many people behind one address (a club's network).
struct AttemptRules {
  // Failed sign-ins (and password checks) of one user name, and of one address.
  AttemptRule sign_in_per_name{10, std::chrono::seconds(30)};
  AttemptRule sign_in_per_address{30, std::chrono::seconds(10)};
  // Accounts made from one address: a short burst, and fewer over an hour.
  AttemptRule sign_up_per_address{20, std::chrono::seconds(1)};
  AttemptRule sign_up_per_address_hourly{300, std::chrono::seconds(12)};
};

// Token buckets by key (a folded user name, an address). Thread-safe. Keys
// whose bucket has filled up again are forgotten, so memory stays bounded by
// what is being limited right now.
class AttemptLimiter {
public:
  using Clock = std::chrono::steady_clock;

  explicit AttemptLimiter(AttemptRule rule) : m_rule(rule) {}

  // Spends one attempt of `key`; when none is left, how long until one is.
  std::optional<std::chrono::seconds> take(std::string_view key, Clock::time_point now = Clock::now());
  // Gives back an attempt taken for something that turned out fine.
  void give_back(std::string_view key, Clock::time_point now = Clock::now());

private:
  struct Bucket {
    double tokens = 0;
    Clock::time_point updated;
  };
  void refill(Bucket& bucket, Clock::time_point now) const;
  void forget_full(Clock::time_point now);

  AttemptRule m_rule;
  std::mutex m_mutex;
  std::unordered_map<std::string, Bucket> m_buckets;
};

// The limiters the account endpoints share.
struct AttemptLimits {
  explicit AttemptLimits(const AttemptRules& rules = {})
      : sign_in_per_name(rules.sign_in_per_name),
        sign_in_per_address(rules.sign_in_per_address),
        sign_up_per_address(rules.sign_up_per_address),
        sign_up_per_address_hourly(rules.sign_up_per_address_hourly) {}

  AttemptLimiter sign_in_per_name;
  AttemptLimiter sign_in_per_address;
  AttemptLimiter sign_up_per_address;
  AttemptLimiter sign_up_per_address_hourly;
};

// Before checking a password of the account `name_key` (a folded user name)
// for `request`: the 429 to send when its name or address has no attempts
// left, else nothing (one attempt of each is then spent).
std::optional<http::Response> hold_back_password_check(AttemptLimits& limits, std::string_view name_key,
                                                       const http::Request& request);
// The password was right: the attempts spent are given back.
void password_check_passed(AttemptLimits& limits, std::string_view name_key, const http::Request& request);

// 429 with Retry-After and a text that says when to try again.
http::Response too_many_attempts(std::chrono::seconds wait, i18n::Locale locale);

}  // namespace tomewright::api
