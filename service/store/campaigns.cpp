/*
 * Keeps campaigns, their member characters, and who may view them. A user reaches a campaign in
 * two ways: as its owner through user_id, or through campaign_characters rows whose character they
 * own. list_user_campaigns and may_view_campaign both follow these two paths. Writes report
 * success through RETURNING id, so false means no row matched or, for a new member, that the pair
 * already existed.
 */
#include "store/campaigns.h"

namespace tomewright::store {
namespace {

constexpr std::string_view k_columns = "id, user_id, provider, name, created_at";

// Field order follows k_columns: id, user_id, provider, name, created_at.
CampaignRow read_row(const Statement& stmt) {
  return CampaignRow{stmt.column_text(0), stmt.column_int(1), stmt.column_text(2), stmt.column_text(3),
                     stmt.column_text(4)};
}

}  // namespace

void insert_campaign(Database& db, const CampaignRow& row) {
  auto stmt = db.prepare("INSERT INTO campaigns (id, user_id, provider, name) VALUES (?1, ?2, ?3, ?4)");
  stmt.bind(1, row.id).bind(2, row.user_id).bind(3, row.provider).bind(4, row.name);
  stmt.run();
}

std::optional<CampaignRow> find_campaign(Database& db, std::string_view id) {
  auto stmt = db.prepare("SELECT " + std::string(k_columns) + " FROM campaigns WHERE id = ?1");
  stmt.bind(1, id);
  if (!stmt.step()) return std::nullopt;
  return read_row(stmt);
}

std::vector<CampaignRow> list_user_campaigns(Database& db, std::int64_t user_id) {
  // ?1 is bound once and used in both branches. The OR with IN lists a campaign that a user both
  // owns and plays in only once.
  auto stmt = db.prepare(
      "SELECT " + std::string(k_columns) +
      " FROM campaigns WHERE user_id = ?1 OR id IN ("
      "  SELECT cc.campaign_id FROM campaign_characters cc JOIN characters c ON c.id = cc.character_id"
      "  WHERE c.user_id = ?1)"
      // Creation order: the client appends a new campaign at the end, so a reload keeps its place.
      " ORDER BY created_at, rowid");
  stmt.bind(1, user_id);
  std::vector<CampaignRow> rows;
  while (stmt.step()) rows.push_back(read_row(stmt));
  return rows;
}

bool delete_campaign(Database& db, std::string_view id, std::int64_t owner_id) {
  auto stmt = db.prepare("DELETE FROM campaigns WHERE id = ?1 AND user_id = ?2 RETURNING id");
  stmt.bind(1, id).bind(2, owner_id);
  return stmt.step();
}

std::vector<CampaignMember> list_campaign_members(Database& db, std::string_view campaign_id) {
  // The member's name is read from the character's JSON record; a record without a name gives an
  // empty string rather than NULL.
  auto stmt = db.prepare(
      "SELECT cc.id, c.id, c.user_id, coalesce(json_extract(c.record, '$.name'), '')"
      " FROM campaign_characters cc JOIN characters c ON c.id = cc.character_id"
      " WHERE cc.campaign_id = ?1 ORDER BY cc.id");
  stmt.bind(1, campaign_id);
  std::vector<CampaignMember> members;
  while (stmt.step()) {
    members.push_back(CampaignMember{stmt.column_int(0), stmt.column_text(1), stmt.column_int(2),
                                     stmt.column_text(3)});
  }
  return members;
}

std::vector<CampaignRef> list_character_campaigns(Database& db, std::string_view character_id) {
  auto stmt = db.prepare(
      "SELECT c.id, c.name FROM campaign_characters cc JOIN campaigns c ON c.id = cc.campaign_id"
      " WHERE cc.character_id = ?1 ORDER BY cc.id");
  stmt.bind(1, character_id);
  std::vector<CampaignRef> refs;
  while (stmt.step()) refs.push_back(CampaignRef{stmt.column_text(0), stmt.column_text(1)});
  return refs;
}

bool add_campaign_member(Database& db, std::string_view campaign_id, std::string_view character_id) {
  // For a repeated campaign and character pair, nothing is inserted and no id comes back, so
  // step() yields false.
  auto stmt = db.prepare(
      "INSERT INTO campaign_characters (campaign_id, character_id) VALUES (?1, ?2)"
      " ON CONFLICT (campaign_id, character_id) DO NOTHING RETURNING id");
  stmt.bind(1, campaign_id).bind(2, character_id);
  return stmt.step();
}

bool delete_campaign_member(Database& db, std::string_view campaign_id, std::int64_t membership_id) {
  // Requiring the campaign as well stops a membership id from another campaign being deleted
  // through this one.
  auto stmt = db.prepare("DELETE FROM campaign_characters WHERE id = ?2 AND campaign_id = ?1 RETURNING id");
  stmt.bind(1, campaign_id).bind(2, membership_id);
  return stmt.step();
}

bool may_view_campaign(Database& db, const CampaignRow& campaign, std::int64_t user_id) {
  // The owner is answered without a query. Anyone else needs at least one member character of
  // theirs, and LIMIT 1 stops at the first.
  if (campaign.user_id == user_id) return true;
  auto stmt = db.prepare(
      "SELECT 1 FROM campaign_characters cc JOIN characters c ON c.id = cc.character_id"
      " WHERE cc.campaign_id = ?1 AND c.user_id = ?2 LIMIT 1");
  stmt.bind(1, campaign.id).bind(2, user_id);
  return stmt.step();
}

}  // namespace tomewright::store
