#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/database.h"

namespace tomewright::store {

struct CampaignRow {
  std::string id;
  std::int64_t user_id = 0;  // the owner, the game master
  std::string provider;
  std::string name;
  std::string created_at;
};

struct CampaignMember {
  std::int64_t id = 0;  // the membership's id
  std::string character_id;
  std::int64_t character_user_id = 0;
  std::string name;  // the character's name, from its record
};

struct CampaignRef {
  std::string id;
  std::string name;
};

void insert_campaign(Database& db, const CampaignRow& row);
std::optional<CampaignRow> find_campaign(Database& db, std::string_view id);
// The campaigns a user owns or plays in with one of their characters, newest first.
std::vector<CampaignRow> list_user_campaigns(Database& db, std::int64_t user_id);
// Owner only; false when there is no such campaign of that user.
bool delete_campaign(Database& db, std::string_view id, std::int64_t owner_id);

std::vector<CampaignMember> list_campaign_members(Database& db, std::string_view campaign_id);
// The campaigns a character plays in, by id and name.
std::vector<CampaignRef> list_character_campaigns(Database& db, std::string_view character_id);
// False when the character already plays in the campaign.
bool add_campaign_member(Database& db, std::string_view campaign_id, std::string_view character_id);
bool delete_campaign_member(Database& db, std::string_view campaign_id, std::int64_t membership_id);

// Who may see a campaign's page, items, notes and live rolls: its owner and
// the owners of its member characters.
bool may_view_campaign(Database& db, const CampaignRow& campaign, std::int64_t user_id);

}  // namespace tomewright::store
