#include "store/migrations.h"

#include <array>
#include <string>

namespace tomewright::store {
namespace {

// Append only: a released step never changes, a change is a new step.
constexpr std::array<const char*, 4> k_steps{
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
