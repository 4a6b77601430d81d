#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tomewright::api {

// Campaign ids are what players type to find a campaign: short, in one case,
// without look-alike characters, and random enough that they cannot be
// guessed or walked through.
std::string generate_campaign_id();

// The id as stored (lower case, outer spaces dropped), or nothing when the
// text cannot be one, so junk never reaches the database.
std::optional<std::string> normalize_campaign_id(std::string_view text);

}  // namespace tomewright::api
