#pragma once

#include "store/database.h"

namespace tomewright::store {

// Brings the schema to the newest version, one transaction per step, recording
// the version in PRAGMA user_version. A database written by a newer service
// is refused (StoreError) rather than guessed at.
void migrate(Database& db);

int schema_version(Database& db);
int latest_schema_version();

}  // namespace tomewright::store
