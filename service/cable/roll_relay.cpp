/*
 * Relays each roll published by the bot's RollBroadcaster to the sockets of every campaign that
 * the rolling character belongs to. The constructor subscribes relay() and the destructor
 * unsubscribes it. relay() reads everything it needs from the database first, then builds the
 * message once and broadcasts it to each campaign.
 */
#include "cable/roll_relay.h"

#include <unordered_set>

#include "cable/cable_server.h"
#include "cable/roll_message.h"
#include "store/campaigns.h"
#include "store/characters.h"
#include "store/connection_pool.h"
#include "store/users.h"

namespace tomewright::cable {

RollRelay::RollRelay(bot::RollBroadcaster& rolls, store::ConnectionPool& store, CableServer& cable)
    : m_rolls(rolls), m_store(store), m_cable(cable) {
  // The callback captures this, so the relay must outlive the subscription that the destructor
  // ends.
  m_subscription = m_rolls.subscribe([this](const bot::RollEvent& roll) { relay(roll); });
}

RollRelay::~RollRelay() { m_rolls.unsubscribe(m_subscription); }

void RollRelay::relay(const bot::RollEvent& roll) {
  struct Delivery {
    std::string campaign_id;
    std::unordered_set<std::int64_t> audience;
  };
  std::vector<Delivery> deliveries;
  i18n::Locale locale = i18n::Locale::en;
  {
    // The pooled connection is held only inside this block, so it is released before the
    // broadcasts.
    auto db = m_store.acquire();
    auto campaigns = store::list_character_campaigns(*db, roll.character_id);
    if (campaigns.empty()) return;
    if (auto character = store::find_character(*db, roll.character_id)) {
      if (auto owner = store::find_user_by_id(*db, character->user_id)) {
        // The locale is that of the character's owner, or English when the character, the user or
        // the code is unknown.
        locale = i18n::parse_locale_code(owner->locale).value_or(i18n::Locale::en);
      }
    }
    for (const auto& ref : campaigns) {
      auto campaign = store::find_campaign(*db, ref.id);
      if (!campaign) continue;
      // The audience starts with the campaign owner, and the set holds a user who also plays a
      // member character only once.
      Delivery delivery{campaign->id, {campaign->user_id}};
      for (const auto& member : store::list_campaign_members(*db, campaign->id)) {
        delivery.audience.insert(member.character_user_id);
      }
      deliveries.push_back(std::move(delivery));
    }
  }
  const std::string message = roll_message(roll, locale);
  for (const auto& delivery : deliveries) m_cable.broadcast(delivery.campaign_id, delivery.audience, message);
}

}  // namespace tomewright::cable
