/*
 * Rate-limits attempts per string key with token buckets, and uses two of them to gate password
 * checks. take locks the limiter's mutex, finds or creates a full bucket for the key, tops it up
 * for the time since its last update, then either spends one token or returns how long until one
 * accrues. give_back refunds a token under the same lock. refill and forget_full touch the map
 * without locking and are only called from inside take and give_back. hold_back_password_check
 * spends per-address first, then per-name, and password_check_passed refunds both after a correct
 * password, so only failed attempts build up.
 */
#include "api/attempt_limits.h"

#include <algorithm>
#include <cmath>

#include "http/reply.h"
#include "i18n/messages.h"

namespace tomewright::api {
namespace {

// Past this many keys, full buckets are swept out before a new key is added.
constexpr std::size_t k_sweep_above = 4096;

}  // namespace

// Adds elapsed time divided by the refill period, capped at burst: with refill 30 s and 45 s
// elapsed, 1.5 tokens are added. A `now` not after `updated` returns early, so a bucket never
// loses tokens and its time never moves backwards.
void AttemptLimiter::refill(Bucket& bucket, Clock::time_point now) const {
  if (now <= bucket.updated) return;
  double gained = std::chrono::duration<double>(now - bucket.updated) / std::chrono::duration<double>(m_rule.refill);
  bucket.tokens = std::min(m_rule.burst, bucket.tokens + gained);
  bucket.updated = now;
}

// A bucket back at burst behaves like a new one, so erasing it loses nothing. erase hands back the
// next iterator, which keeps the loop valid while it removes entries.
void AttemptLimiter::forget_full(Clock::time_point now) {
  for (auto it = m_buckets.begin(); it != m_buckets.end();) {
    refill(it->second, now);
    it = it->second.tokens >= m_rule.burst ? m_buckets.erase(it) : std::next(it);
  }
}

// The sweep runs only when a new key arrives at 4096 or more keys. If no bucket is full, the key
// is still added and the map grows past that size. A new key starts at burst tokens as of `now`.
std::optional<std::chrono::seconds> AttemptLimiter::take(std::string_view key, Clock::time_point now) {
  std::lock_guard lock(m_mutex);
  auto it = m_buckets.find(std::string(key));
  if (it == m_buckets.end()) {
    if (m_buckets.size() >= k_sweep_above) forget_full(now);
    it = m_buckets.emplace(std::string(key), Bucket{m_rule.burst, now}).first;
  }
  Bucket& bucket = it->second;
  refill(bucket, now);
  if (bucket.tokens >= 1) {
    bucket.tokens -= 1;
    return std::nullopt;
  }
  // Wait until the bucket reaches one token: 0.4 tokens with a 10 s refill gives 0.6 × 10 = 6 s.
  // Rounding up with a floor of 1 keeps the wait above zero; 0.95 tokens gives 0.5 s, which
  // becomes 1.
  double wait = (1 - bucket.tokens) * std::chrono::duration<double>(m_rule.refill).count();
  return std::chrono::seconds(std::max<long long>(1, static_cast<long long>(std::ceil(wait))));
}

// A key that is absent, for example swept since its take, is ignored. The refund cannot lift the
// bucket above burst.
void AttemptLimiter::give_back(std::string_view key, Clock::time_point now) {
  std::lock_guard lock(m_mutex);
  auto it = m_buckets.find(std::string(key));
  if (it == m_buckets.end()) return;
  refill(it->second, now);
  it->second.tokens = std::min(m_rule.burst, it->second.tokens + 1);
}

// The address is checked first; if it is refused, the name's bucket is untouched. If the name is
// refused, the address token is returned, so a locked-out name does not also drain its address.
std::optional<http::Response> hold_back_password_check(AttemptLimits& limits, std::string_view name_key,
                                                       const http::Request& request) {
  if (auto wait = limits.sign_in_per_address.take(request.peer_address)) {
    return too_many_attempts(*wait, request.locale);
  }
  if (auto wait = limits.sign_in_per_name.take(name_key)) {
    limits.sign_in_per_address.give_back(request.peer_address);
    return too_many_attempts(*wait, request.locale);
  }
  return std::nullopt;
}

// Refunds both tokens spent by hold_back_password_check, so correct sign-ins never count against
// either limit.
void password_check_passed(AttemptLimits& limits, std::string_view name_key, const http::Request& request) {
  limits.sign_in_per_address.give_back(request.peer_address);
  limits.sign_in_per_name.give_back(name_key);
}

// One seconds string feeds both the message text and Retry-After, so the two always agree.
http::Response too_many_attempts(std::chrono::seconds wait, i18n::Locale locale) {
  std::string seconds = std::to_string(wait.count());
  http::Response response =
      http::errors_reply(429, {i18n::message_text(i18n::Message::too_many_attempts, locale, seconds)});
  response.headers.set("Retry-After", seconds);
  return response;
}

}  // namespace tomewright::api
