/*
 * Builds JSON replies; errors_reply wraps messages, given as text or as one localized message, in
 * the shared errors shape.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "http/message.h"
#include "i18n/messages.h"

namespace tomewright::http {

inline constexpr const char* k_json_content_type = "application/json; charset=utf-8";

Response json_reply(unsigned status, const nlohmann::json& body);

// {"errors_list": [...]}: the failure shape every client screen knows.
Response errors_reply(unsigned status, std::vector<std::string> messages);
// The message text is looked up for locale, with name passed to that lookup.
Response errors_reply(unsigned status, i18n::Message message, i18n::Locale locale, std::string_view name = {});

}  // namespace tomewright::http
