#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

namespace tomewright::systems {

// A limited feature's uses after a rest, or nothing when this rest leaves
// them alone. Each system has its own refresh kinds.
using UsesAfterRest = std::function<std::optional<int>(const nlohmann::json& feature)>;

// Gives back the uses of the record's limited features (those with a
// `used_count`) as `after` says. The count some systems keep by slug in
// `feature_choices` follows, so a feature that leaves and comes back does not
// bring old uses with it.
void refresh_feature_uses(nlohmann::json& record, const UsesAfterRest& after);

}  // namespace tomewright::systems
