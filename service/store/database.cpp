/*
 * Wraps SQLite: Database owns a connection, Statement owns a prepared statement built from it, and
 * Transaction brackets work between BEGIN IMMEDIATE and COMMIT or ROLLBACK. Every failure becomes
 * a StoreError carrying SQLite's extended code and message. A Statement binds by 1-based index, is
 * stepped row by row, and is finalized when it goes out of scope.
 */
#include "store/database.h"

#include <sqlite3.h>

#include <climits>

namespace tomewright::store {
namespace {

// With a connection, the message and extended code come from it; without one, only the code's
// generic text is available.
[[noreturn]] void fail(sqlite3* db, int code, std::string_view context) {
  std::string what(context);
  what += ": ";
  what += db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  throw StoreError(db ? sqlite3_extended_errcode(db) : code, what);
}

}  // namespace

bool StoreError::is_unique_violation() const {
  // Both codes count, because a duplicate primary key reports the second code rather than the
  // first.
  return code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY;
}

Statement::Statement(sqlite3* db, std::string_view sql) : m_db(db) {
  // SQLite takes lengths as int, so anything over INT_MAX is refused before the cast.
  if (sql.size() > INT_MAX) throw StoreError(SQLITE_TOOBIG, "statement too long");
  int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), 0, &m_stmt, nullptr);
  if (rc != SQLITE_OK) fail(db, rc, "prepare");
}

Statement::~Statement() { sqlite3_finalize(m_stmt); }

Statement::Statement(Statement&& other) noexcept : m_db(other.m_db), m_stmt(other.m_stmt) {
  other.m_stmt = nullptr;
}

Statement& Statement::bind(int index, std::int64_t value) {
  int rc = sqlite3_bind_int64(m_stmt, index, value);
  if (rc != SQLITE_OK) fail(m_db, rc, "bind");
  return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
  if (text.size() > INT_MAX) throw StoreError(SQLITE_TOOBIG, "text too long");
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's view may end right after bind.
  int rc = sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  if (rc != SQLITE_OK) fail(m_db, rc, "bind");
  return *this;
}

Statement& Statement::bind(int index, std::nullopt_t) {
  int rc = sqlite3_bind_null(m_stmt, index);
  if (rc != SQLITE_OK) fail(m_db, rc, "bind");
  return *this;
}

Statement& Statement::bind_blob(int index, std::string_view bytes) {
  if (bytes.size() > INT_MAX) throw StoreError(SQLITE_TOOBIG, "blob too long");
  int rc = sqlite3_bind_blob(m_stmt, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  if (rc != SQLITE_OK) fail(m_db, rc, "bind");
  return *this;
}

bool Statement::step() {
  int rc = sqlite3_step(m_stmt);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Any other result, such as busy after the timeout or a constraint failure, throws.
  fail(m_db, rc, "step");
}

void Statement::run() {
  while (step()) {
  }
}

std::int64_t Statement::column_int(int index) const { return sqlite3_column_int64(m_stmt, index); }

std::string Statement::column_text(int index) const {
  // The text pointer is fetched before the byte count, and a NULL column yields an empty string.
  const unsigned char* text = sqlite3_column_text(m_stmt, index);
  int size = sqlite3_column_bytes(m_stmt, index);
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

bool Statement::column_is_null(int index) const {
  return sqlite3_column_type(m_stmt, index) == SQLITE_NULL;
}

Database::Database(const std::filesystem::path& file) {
  int rc = sqlite3_open_v2(file.c_str(), &m_db,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    std::string what = "open " + file.string() + ": " + (m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc));
    // A handle may exist even when opening fails, so it is closed before throwing.
    sqlite3_close(m_db);
    throw StoreError(rc, what);
  }
  sqlite3_extended_result_codes(m_db, 1);
  // Several connections share the file; a writer waits for another rather
  // than failing at once.
  sqlite3_busy_timeout(m_db, 5000);
  try {
    exec_script(
        "PRAGMA journal_mode = WAL;"
        "PRAGMA synchronous = NORMAL;"
        "PRAGMA foreign_keys = ON;");
  } catch (...) {
    sqlite3_close(m_db);
    throw;
  }
}

Database::~Database() { sqlite3_close(m_db); }

Statement Database::prepare(std::string_view sql) { return Statement(m_db, sql); }

void Database::exec_script(const char* sql) {
  char* message = nullptr;
  int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    std::string what = std::string("exec: ") + (message ? message : sqlite3_errstr(rc));
    sqlite3_free(message);
    throw StoreError(sqlite3_extended_errcode(m_db), what);
  }
}

std::int64_t Database::last_insert_rowid() const { return sqlite3_last_insert_rowid(m_db); }

// IMMEDIATE takes the write lock at the start, so a conflict shows up here, after the busy
// timeout, rather than midway through the work.
Transaction::Transaction(Database& db) : m_db(db) { m_db.exec_script("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  if (m_done) return;
  try {
    m_db.exec_script("ROLLBACK");
  } catch (const StoreError&) {
    // SQLite may already have rolled back on its own after the failure.
  }
}

void Transaction::commit() {
  m_db.exec_script("COMMIT");
  // m_done is set only after COMMIT succeeds, so a failed commit is still rolled back by the
  // destructor.
  m_done = true;
}

}  // namespace tomewright::store
