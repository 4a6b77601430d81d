#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

#include "i18n/messages.h"

namespace tomewright::systems::daggerheart {

// A character's domain cards live in its record under `domain_cards`, a list
// of {"id", "slug", "ready_to_use", "notes"} kept by the card endpoints.
inline constexpr const char* k_domain_cards = "domain_cards";

// Why `card` (a domain_cards.json entry) cannot join the character's cards:
// a domain not open to it (its classes' domains, a multiclass domain, its
// homebrew domains), a level above its own, a card it already has, or no
// cards left of `domain_cards_max`. Nothing when it may take the card.
std::optional<i18n::Message> card_refusal(const nlohmann::json& record, const nlohmann::json& card);

// Whether a new card goes to the loadout; a full loadout sends it to the vault.
bool joins_loadout(const nlohmann::json& record);

// Why one of the character's cards cannot move in or out of the loadout
// (into a full one), or nothing.
std::optional<i18n::Message> loadout_refusal(const nlohmann::json& record, const nlohmann::json& owned_card,
                                             bool ready_to_use);

// A card's number in the catalogue the client reads: derived from its slug,
// so it stays the same when the data file is reordered or grows.
std::int32_t card_number(std::string_view slug);

// The domain_cards.json entry with that number, or nothing.
const nlohmann::json* find_card_by_number(std::int64_t number);

// Every domain the character may take cards from, in a stable order.
nlohmann::json open_domains(const nlohmann::json& record);

}  // namespace tomewright::systems::daggerheart
