#pragma once

#include <string>
#include <string_view>

#include "i18n/locale.h"
#include "result.h"
#include "systems/sheet_document.h"

namespace tomewright::media {

enum class Paper { a4, letter };

// US Letter for English readers, A4 for everyone else.
Paper default_paper(i18n::Locale locale);

// "a4" or "letter"; nothing for anything else.
std::optional<Paper> parse_paper(std::string_view text);

// A character's sheet as a PDF document: the header (with the avatar when
// `avatar` holds PNG or JPEG bytes), then each block; long blocks flow onto
// further pages, each of which repeats the header's name line.
Result<std::string, std::string> render_sheet_pdf(const systems::SheetDocument& document, std::string_view avatar,
                                                  Paper paper);

}  // namespace tomewright::media
