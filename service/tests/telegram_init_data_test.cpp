/*
 * Tests verify_init_data and sign_check_string against fixed vectors. The vectors are
 * newline-joined "name=value" check strings, each with its bot token and expected hex hash.
 * verify_init_data takes the check string, a hash, the token, the current time and a maximum age
 * in seconds. It returns either the signed-in person or an InitDataProblem, which is expired for
 * data that is too old and invalid for every other refusal shown. Crypto is initialized once
 * before any test in the suite runs, since both functions depend on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/telegram_init_data.h"
#include "crypto/passwords.h"

namespace tomewright::api {
namespace {

struct Vector {
  std::string token;
  std::string check_string;
  std::string hash;
};

// Signed by an independent implementation of Telegram's scheme; regenerate
// with `node service/tests/telegram_sign_vectors.mjs`. All signed at 1700000000.
const std::vector<Vector> k_signed = {
    {"1234567:TEST-token", "auth_date=1700000000\nsignature=\nuser={\"id\":4242,\"first_name\":\"Ann\",\"username\":\"ann_tg\",\"language_code\":\"ru\"}", "6d47836682a5e23ca6ced73d1eec7feb71266cfcf4c9b0ca73e2da2524e162c9"},
    {"7654321:AAH-another_test-token", "auth_date=1700000000\nchat_instance=-8179127284357734590\nchat_type=private\nquery_id=AAHdF6IQAAAAAN0XohDhrOrc\nsignature=\nstart_param=campaign=12&x=<y>\nuser={\"id\":99,\"first_name\":\"José María\",\"last_name\":\"Núñez\",\"language_code\":\"es\",\"is_premium\":true}", "cbc5f839e8ead69305514c33246845c2e459e7490f146ecf3072e43900cb0882"},
    {"1234567:TEST-token", "auth_date=1700000000\nsignature=\nuser={\"id\":1,\"first_name\":\"Иван\",\"username\":\"ivan\"}", "154b373d3a4f136b5dcf799f9512db4de3dec66403a700ff2455b0a6caa353c0"},
};

// Equal to the auth_date in every vector, so each test sets "now" relative to the signing time.
constexpr std::int64_t k_signed_at = 1700000000;
// 86400 seconds, passed as the maximum age.
constexpr std::int64_t k_day = 24 * 60 * 60;

class TelegramInitDataTest : public ::testing::Test {
protected:
  // Runs once for the suite. A failed ASSERT here stops the suite's tests from running against
  // uninitialized crypto.
  static void SetUpTestSuite() { ASSERT_TRUE(crypto::initialize_crypto()); }
};

TEST_F(TelegramInitDataTest, AcceptsDataSignedTheWayTelegramSignsIt) {
  for (const Vector& v : k_signed) {
    // Accepted one minute after signing. sign_check_string must also reproduce each stored hash
    // exactly.
    auto person = verify_init_data(v.check_string, v.hash, v.token, k_signed_at + 60, k_day);
    ASSERT_TRUE(person) << v.check_string;
    EXPECT_EQ(sign_check_string(v.check_string, v.token), v.hash);
  }
  auto ann = verify_init_data(k_signed[0].check_string, k_signed[0].hash, k_signed[0].token, k_signed_at, k_day);
  ASSERT_TRUE(ann);
  // The user's numeric id comes back as a decimal string.
  EXPECT_EQ(ann->id, "4242");
  EXPECT_EQ(ann->username, "ann_tg");
  EXPECT_EQ(ann->first_name, "Ann");
  EXPECT_EQ(ann->language_code, "ru");
  auto jose = verify_init_data(k_signed[1].check_string, k_signed[1].hash, k_signed[1].token, k_signed_at, k_day);
  ASSERT_TRUE(jose);
  EXPECT_EQ(jose->id, "99");
  EXPECT_EQ(jose->first_name, "José María");
  // The second vector's user JSON has no username, which yields an empty string.
  EXPECT_EQ(jose->username, "");
}

TEST_F(TelegramInitDataTest, RefusesAnythingNotSignedWithThisBotsToken) {
  const Vector& v = k_signed[0];
  std::string flipped_hash = v.hash;
  // The last character is set to '1' if it was '0' and to '0' otherwise, so the hash always
  // differs in exactly one digit.
  flipped_hash.back() = flipped_hash.back() == '0' ? '1' : '0';
  std::string other_user = v.check_string;
  // Only the signed user id changes, from 4242 to 4243, while the hash stays the one computed for
  // 4242.
  other_user.replace(other_user.find("4242"), 4, "4243");
  std::string upper_hash;
  for (char c : v.hash) upper_hash += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

  struct Case {
    const char* name;
    std::string check_string;
    std::string hash;
    std::string token;
  };
  const std::vector<Case> cases = {
      {"other bot's token", v.check_string, v.hash, "1234567:OTHER-token"},
      {"one hash digit changed", v.check_string, flipped_hash, v.token},
      {"another user id in signed data", other_user, v.hash, v.token},
      {"pairs in another order", "signature=\nauth_date=1700000000\n" + v.check_string.substr(v.check_string.find("user=")),
       v.hash, v.token},
      {"trailing line feed", v.check_string + "\n", v.hash, v.token},
      {"hash of another vector", v.check_string, k_signed[2].hash, v.token},
      {"short hash", v.check_string, v.hash.substr(0, 63), v.token},
      {"hash with a non-hex digit", v.check_string, "z" + v.hash.substr(1), v.token},
      {"empty hash", v.check_string, "", v.token},
      {"empty check string", "", v.hash, v.token},
      {"no bot token configured", v.check_string, v.hash, ""},
      {"oversized check string", v.check_string + std::string(9000, 'x'), v.hash, v.token},
  };
  // "now" is exactly the signing time, so every refusal here is invalid, never expired.
  for (const Case& c : cases) {
    auto result = verify_init_data(c.check_string, c.hash, c.token, k_signed_at, k_day);
    ASSERT_FALSE(result) << c.name;
    EXPECT_EQ(result.error(), InitDataProblem::invalid) << c.name;
  }
  // Hex case does not matter to the comparison.
  EXPECT_TRUE(verify_init_data(v.check_string, upper_hash, v.token, k_signed_at, k_day));
}

TEST_F(TelegramInitDataTest, AuthDateMustBeRecentAndNotInTheFuture) {
  const Vector& v = k_signed[0];
  // The age limit is inclusive: exactly one day old is accepted, and one second more is expired.
  EXPECT_TRUE(verify_init_data(v.check_string, v.hash, v.token, k_signed_at + k_day, k_day));
  auto stale = verify_init_data(v.check_string, v.hash, v.token, k_signed_at + k_day + 1, k_day);
  ASSERT_FALSE(stale);
  EXPECT_EQ(stale.error(), InitDataProblem::expired);
  // A few minutes of clock difference are forgiven, more is not.
  EXPECT_TRUE(verify_init_data(v.check_string, v.hash, v.token, k_signed_at - 300, k_day));
  auto future = verify_init_data(v.check_string, v.hash, v.token, k_signed_at - 301, k_day);
  ASSERT_FALSE(future);
  EXPECT_EQ(future.error(), InitDataProblem::invalid);
}

TEST_F(TelegramInitDataTest, SignedButUnusableDataIsRefused) {
  // Signed correctly (by our own signer, checked against the vectors above),
  // but not what a Mini App sends.
  const std::string token = "1234567:TEST-token";
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"no user", "auth_date=1700000000\nquery_id=x"},
      {"user not JSON", "auth_date=1700000000\nuser={id:1"},
      {"user id missing", "auth_date=1700000000\nuser={\"first_name\":\"A\"}"},
      {"user id a string", "auth_date=1700000000\nuser={\"id\":\"7\"}"},
      {"user id zero", "auth_date=1700000000\nuser={\"id\":0}"},
      {"no auth_date", "user={\"id\":7}"},
      {"auth_date not a number", "auth_date=soon\nuser={\"id\":7}"},
      {"repeated name", "auth_date=1700000000\nuser={\"id\":7}\nuser={\"id\":8}"},
      {"line without =", "auth_date=1700000000\nuser={\"id\":7}\njunk"},
  };
  for (const auto& [name, check_string] : cases) {
    // Each string is signed with sign_check_string, so the signature check passes and only the
    // content can cause the refusal. Missing, malformed or zero user ids, a missing or non-numeric
    // auth_date, a repeated name and a line without "=" all give invalid.
    auto result = verify_init_data(check_string, sign_check_string(check_string, token), token, k_signed_at, k_day);
    ASSERT_FALSE(result) << name;
    EXPECT_EQ(result.error(), InitDataProblem::invalid) << name;
  }
}

}  // namespace
}  // namespace tomewright::api
