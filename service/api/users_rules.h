#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "i18n/locale.h"

namespace tomewright::api {

inline constexpr std::size_t k_max_username = 50;
inline constexpr std::size_t k_min_password = 10;
// argon2 would take any length; a cap keeps the request cheap to refuse.
inline constexpr std::size_t k_max_password = 256;

// Messages for a user name that is blank, too long or has characters that
// could make it pass for another; `username` is already trimmed.
std::vector<std::string> username_problems(std::string_view username, i18n::Locale locale);

// Messages for a new password and its confirmation; both count characters.
std::vector<std::string> password_problems(std::string_view password, std::string_view confirmation,
                                           i18n::Locale locale);

}  // namespace tomewright::api
