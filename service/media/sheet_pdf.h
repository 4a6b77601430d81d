#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "i18n/locale.h"
#include "result.h"

namespace tomewright::media {

// The sheet of one character as a PDF document: a generic layout that shows
// the name, the system, the level and every plain value of the record, with
// labels in the reader's language. Systems with a layout of their own replace
// it later.
Result<std::string, std::string> render_sheet_pdf(std::string_view provider, const nlohmann::json& record,
                                                  i18n::Locale locale);

// "D&D 5", "Call of Cthulhu 7"...: the same in every language.
std::string_view provider_display_name(std::string_view provider);

}  // namespace tomewright::media
