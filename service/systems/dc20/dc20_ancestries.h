#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace tomewright::systems::dc20 {

// The ancestry trait catalogue (service/data/dc20/ancestries.json): a list of
// traits {slug, origin_value, price, name, description}, names and
// descriptions as localized texts. Read once; an empty list when missing.
const nlohmann::json& ancestry_traits();

const nlohmann::json* find_trait(std::string_view ancestry, std::string_view slug);

}  // namespace tomewright::systems::dc20
