#include "store/migrations.h"

#include <array>
#include <string>

namespace tomewright::store {
namespace {

// Append only: a released step never changes, a change is a new step.
constexpr std::array<const char*, 8> k_steps{
    // 1: accounts, access tokens, notifications.
    R"sql(
CREATE TABLE users (
  id INTEGER PRIMARY KEY,
  username TEXT NOT NULL,
  -- case-folded user name: uniqueness must ignore case in every alphabet
  username_key TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL,
  locale TEXT NOT NULL DEFAULT 'en' CHECK (locale IN ('en', 'ru', 'es')),
  color_schema TEXT NOT NULL DEFAULT 'light' CHECK (color_schema IN ('light', 'dark')),
  admin INTEGER NOT NULL DEFAULT 0 CHECK (admin IN (0, 1)),
  created_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ', 'now')),
  updated_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ', 'now'))
);

CREATE TABLE access_tokens (
  id INTEGER PRIMARY KEY,
  token_digest BLOB NOT NULL UNIQUE,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  platform TEXT,
  created_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ', 'now'))
);
CREATE INDEX access_tokens_user ON access_tokens(user_id);

CREATE TABLE notifications (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  title TEXT NOT NULL,
  text TEXT NOT NULL,
  read INTEGER NOT NULL DEFAULT 0 CHECK (read IN (0, 1)),
  created_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ', 'now'))
);
CREATE INDEX notifications_user_read ON notifications(user_id, read);
)sql",
    // 2: characters, their avatars, homebrew, error reports.
    R"sql(
CREATE TABLE characters (
  -- random, never derived from a counter: share links are public
  id TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  provider TEXT NOT NULL,
  record TEXT NOT NULL CHECK (json_valid(record)),
  created_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ', 'now')),
  updated_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ', 'now'))
);
CREATE INDEX characters_user ON characters(user_id, created_at);

CREATE TABLE avatars (
  character_id TEXT PRIMARY KEY REFERENCES characters(id) ON DELETE CASCADE,
  media_type TEXT NOT NULL CHECK (media_type IN ('image/png', 'image/jpeg')),
  bytes BLOB NOT NULL,
  version INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE homebrews (
  user_id INTEGER PRIMARY KEY REFERENCES users(id) ON DELETE CASCADE,
  document TEXT NOT NULL CHECK (json_valid(document))
);

CREATE TABLE error_reports (
  id INTEGER PRIMARY KEY,
  user_id INTEGER REFERENCES users(id) ON DELETE SET NULL,
  payload TEXT NOT NULL CHECK (json_valid(payload)),
  created_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ', 'now'))
);
)sql",
    // 3: translation variants, linked outside sign-ins, feedback.
    R"sql(
ALTER TABLE users ADD COLUMN provider_locales TEXT NOT NULL DEFAULT '{}' CHECK (json_valid(provider_locales));

CREATE TABLE identities (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  provider TEXT NOT NULL CHECK (provider IN ('discord', 'google', 'telegram', 'yandex')),
  uid TEXT NOT NULL,
  created_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ', 'now')),
  UNIQUE (provider, uid)
);
CREATE INDEX identities_user ON identities(user_id);

CREATE TABLE feedbacks (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  value TEXT NOT NULL,
  created_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ', 'now'))
);
)sql",
    // 4: campaigns and the characters that play in them.
    R"sql(
CREATE TABLE campaigns (
  -- short random code that players type to find the campaign
  id TEXT PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  provider TEXT NOT NULL,
  name TEXT NOT NULL,
  created_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ', 'now'))
);
CREATE INDEX campaigns_user ON campaigns(user_id, created_at);

CREATE TABLE campaign_characters (
  id INTEGER PRIMARY KEY,
  campaign_id TEXT NOT NULL REFERENCES campaigns(id) ON DELETE CASCADE,
  character_id TEXT NOT NULL REFERENCES characters(id) ON DELETE CASCADE,
  created_at TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ', 'now')),
  UNIQUE (campaign_id, character_id)
);
CREATE INDEX campaign_characters_character ON campaign_characters(character_id);
)sql",
    // 5: items, bonuses, notes and custom resources of characters and campaigns; homebrew items.
    R"sql(
CREATE TABLE owned_items (
  id INTEGER PRIMARY KEY,
  character_id TEXT REFERENCES characters(id) ON DELETE CASCADE,
  campaign_id TEXT REFERENCES campaigns(id) ON DELETE CASCADE,
  item_id TEXT NOT NULL,
  name TEXT NOT NULL,
  kind TEXT NOT NULL,
  info TEXT NOT NULL DEFAULT '{}',
  data TEXT NOT NULL DEFAULT '{}',
  bonuses TEXT NOT NULL DEFAULT '[]',
  states TEXT NOT NULL DEFAULT '{}',
  notes TEXT,
  custom INTEGER NOT NULL DEFAULT 0 CHECK (custom IN (0, 1)),
  has_description INTEGER NOT NULL DEFAULT 0 CHECK (has_description IN (0, 1)),
  CHECK ((character_id IS NULL) <> (campaign_id IS NULL))
);
CREATE INDEX owned_items_character ON owned_items(character_id);
CREATE INDEX owned_items_campaign ON owned_items(campaign_id);

CREATE TABLE bonuses (
  id INTEGER PRIMARY KEY,
  character_id TEXT NOT NULL REFERENCES characters(id) ON DELETE CASCADE,
  comment TEXT NOT NULL,
  enabled INTEGER NOT NULL DEFAULT 1 CHECK (enabled IN (0, 1)),
  value TEXT NOT NULL DEFAULT '{}',
  dynamic_value TEXT NOT NULL DEFAULT '{}'
);
CREATE INDEX bonuses_character ON bonuses(character_id);

CREATE TABLE notes (
  id INTEGER PRIMARY KEY,
  character_id TEXT REFERENCES characters(id) ON DELETE CASCADE,
  campaign_id TEXT REFERENCES campaigns(id) ON DELETE CASCADE,
  title TEXT NOT NULL,
  value TEXT NOT NULL,
  CHECK ((character_id IS NULL) <> (campaign_id IS NULL))
);
CREATE INDEX notes_character ON notes(character_id);
CREATE INDEX notes_campaign ON notes(campaign_id);

CREATE TABLE custom_resources (
  id INTEGER PRIMARY KEY,
  character_id TEXT NOT NULL REFERENCES characters(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  description TEXT NOT NULL DEFAULT '',
  max_value INTEGER NOT NULL,
  reset_direction INTEGER NOT NULL DEFAULT 0 CHECK (reset_direction IN (0, 1)),
  resets TEXT NOT NULL DEFAULT '{}',
  value INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX custom_resources_character ON custom_resources(character_id);

CREATE TABLE homebrew_items (
  id INTEGER PRIMARY KEY,
  user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  provider TEXT NOT NULL,
  name TEXT NOT NULL,
  description TEXT NOT NULL DEFAULT '',
  kind TEXT NOT NULL DEFAULT 'item',
  info TEXT NOT NULL DEFAULT '{}',
  data TEXT NOT NULL DEFAULT '{}',
  bonuses TEXT NOT NULL DEFAULT '[]'
);
CREATE INDEX homebrew_items_user ON homebrew_items(user_id, provider);
)sql",
    // 6: when each access token was last used, for its idle lifetime. Tokens
    // from before count as used now rather than all expiring at once.
    R"sql(
ALTER TABLE access_tokens ADD COLUMN used_at INTEGER NOT NULL DEFAULT 0;
UPDATE access_tokens SET used_at = CAST(strftime('%s', 'now') AS INTEGER);
)sql",
    // 7: a companion's picture, one per companion slot of a character, kept
    // out of the record so that it is not sent with every character read.
    R"sql(
CREATE TABLE companion_avatars (
  character_id TEXT NOT NULL REFERENCES characters(id) ON DELETE CASCADE,
  slot TEXT NOT NULL CHECK (slot IN ('pet', 'animal')),
  media_type TEXT NOT NULL CHECK (media_type IN ('image/png', 'image/jpeg')),
  bytes BLOB NOT NULL,
  version INTEGER NOT NULL DEFAULT 1,
  PRIMARY KEY (character_id, slot)
);
)sql",
    // 8: companions kept in their master's record that carry bonuses of their
    // own. The companion's id stands in for the character's in the bonus
    // paths, so it must lead back to its master; a companion's bonuses share
    // the bonuses table (deleted with the master) but never reach the
    // master's own numbers. Their pictures take a slot of their own.
    R"sql(
CREATE TABLE companions (
  id INTEGER PRIMARY KEY,
  character_id TEXT NOT NULL UNIQUE REFERENCES characters(id) ON DELETE CASCADE
);

ALTER TABLE bonuses ADD COLUMN companion_id INTEGER REFERENCES companions(id) ON DELETE CASCADE;
CREATE INDEX bonuses_companion ON bonuses(companion_id);

CREATE TABLE companion_avatars_new (
  character_id TEXT NOT NULL REFERENCES characters(id) ON DELETE CASCADE,
  slot TEXT NOT NULL CHECK (slot IN ('pet', 'animal', 'companion')),
  media_type TEXT NOT NULL CHECK (media_type IN ('image/png', 'image/jpeg')),
  bytes BLOB NOT NULL,
  version INTEGER NOT NULL DEFAULT 1,
  PRIMARY KEY (character_id, slot)
);
INSERT INTO companion_avatars_new (character_id, slot, media_type, bytes, version)
  SELECT character_id, slot, media_type, bytes, version FROM companion_avatars;
DROP TABLE companion_avatars;
ALTER TABLE companion_avatars_new RENAME TO companion_avatars;
)sql",
};

}  // namespace

int latest_schema_version() { return static_cast<int>(k_steps.size()); }

int schema_version(Database& db) {
  auto stmt = db.prepare("PRAGMA user_version");
  return stmt.step() ? static_cast<int>(stmt.column_int(0)) : 0;
}

void migrate(Database& db) {
  for (;;) {
    Transaction tx(db);
    // Read inside the write transaction: two services starting on one data
    // directory must not both run the same step.
    int version = schema_version(db);
    if (version > latest_schema_version()) {
      throw StoreError(0, "the database has schema version " + std::to_string(version) +
                              ", newer than this service knows (" +
                              std::to_string(latest_schema_version()) + ")");
    }
    if (version == latest_schema_version()) return;
    db.exec_script(k_steps[static_cast<std::size_t>(version)]);
    // PRAGMA takes no bound parameters; the value is our own integer.
    db.exec_script(("PRAGMA user_version = " + std::to_string(version + 1)).c_str());
    tx.commit();
  }
}

}  // namespace tomewright::store
