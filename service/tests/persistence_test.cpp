/*
 * Checks what the service keeps across restarts and what it refuses when starting. Accounts and
 * tokens survive a restart, the SQLite store runs in WAL mode with foreign keys on and the latest
 * schema, and a newer schema or an unusable directory makes Service::create fail with a readable
 * error.
 */
#include <fstream>

#include "service_fixture.h"
#include "store/connection_pool.h"
#include "store/migrations.h"

namespace tomewright::testing {
namespace {

using PersistenceTest = ServiceTest;

TEST_F(PersistenceTest, AccountsAndTokensSurviveARestart) {
  std::string token = token_for("ivy", "remember me please");
  restart();
  EXPECT_EQ(get_as(token, "/frontend/users/info.json").json()["username"], "ivy");
  // Sign-in accepts the username in another case, and sign-up refuses the same name again.
  EXPECT_EQ(sign_in("IVY", "remember me please").status, 200u);
  EXPECT_EQ(sign_up("ivy", "remember me please").status, 422u);
}

TEST_F(PersistenceTest, DatabaseIsInWalModeAtTheLatestSchema) {
  auto db = m_service->store().acquire();
  EXPECT_EQ(store::schema_version(*db), store::latest_schema_version());
  auto mode = db->prepare("PRAGMA journal_mode");
  ASSERT_TRUE(mode.step());
  EXPECT_EQ(mode.column_text(0), "wal");
  auto keys = db->prepare("PRAGMA foreign_keys");
  ASSERT_TRUE(keys.step());
  EXPECT_EQ(keys.column_int(0), 1);
  // Running the migrations again changes nothing.
  store::migrate(*db);
  EXPECT_EQ(store::schema_version(*db), store::latest_schema_version());
}

TEST_F(PersistenceTest, RefusesADatabaseFromANewerService) {
  {
    auto db = m_service->store().acquire();
    // A user_version above the latest schema makes the next create fail, and the error has to
    // quote 999.
    db->exec_script("PRAGMA user_version = 999");
  }
  // The fixture's service is stopped before a fresh one is created on the same m_data.
  stop();
  auto service = app::Service::create({.host = "127.0.0.1", .port = 0, .data_dir = m_data, .web_root = {}});
  ASSERT_FALSE(service);
  EXPECT_NE(service.error().find("999"), std::string::npos) << service.error();
}

TEST(ServiceCreate, ReportsADataDirectoryThatCannotBeMade) {
  TempDir dir;
  // A plain file stands where a parent directory is needed, so data_dir cannot be created.
  std::ofstream(dir.path() / "file") << "x";
  auto service = app::Service::create({.host = "127.0.0.1", .port = 0, .data_dir = dir.path() / "file" / "data", .web_root = {}});
  ASSERT_FALSE(service);
  EXPECT_NE(service.error().find("data directory"), std::string::npos) << service.error();
  // A web root that does not exist is refused too, with an error that names web-root.
  auto no_root = app::Service::create({.host = "127.0.0.1", .port = 0, .data_dir = dir.path() / "d", .web_root = dir.path() / "missing"});
  ASSERT_FALSE(no_root);
  EXPECT_NE(no_root.error().find("web-root"), std::string::npos) << no_root.error();
}

}  // namespace
}  // namespace tomewright::testing
