#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace tomewright::api {

// Features a system made from its catalogue are stored with their texts in
// every language; a reader gets a plain `title` and an HTML `description` in
// its own, and the stored texts stay out of the reply. Every other feature
// and enhancement description is HTML that came in with an update (anyone's,
// and the share link shows it to anyone): it leaves through the same
// allow-list as the notes.
void localize_features(nlohmann::json& record, std::string_view locale);

}  // namespace tomewright::api
