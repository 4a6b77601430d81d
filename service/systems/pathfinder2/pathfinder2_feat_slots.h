#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

#include "i18n/messages.h"

namespace tomewright::systems::pathfinder2 {

// Slot types a chosen feat may fill; "additional" has no limit.
inline constexpr std::string_view k_feat_slot_types[] = {"ancestry", "class", "general", "skill", "additional"};

bool is_feat_slot_type(std::string_view type);

// Whether a character of `main_class` gains a `type` feat slot at `level`
// (always true for "additional" within 1..20).
bool has_feat_slot(std::string_view type, int level, std::string_view main_class);

// How many `type` slots the class has gained from level 1 up to `level`
// (0 for "additional", which is unbounded).
int feat_slot_count(std::string_view type, int level, std::string_view main_class);

// Why `feat` (a catalogue entry) may not fill the `type` slot of character
// level `level` in `record` (which holds `level`, `main_class` and
// `selected_feats`); nothing when it may.
std::optional<i18n::Message> feat_refusal(const nlohmann::json& record, const nlohmann::json& feat, std::string_view type,
                                          int level);

}  // namespace tomewright::systems::pathfinder2
