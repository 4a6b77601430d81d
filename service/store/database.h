#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tomewright::store {

// Thrown for every SQLite failure; `code` is the extended result code.
class StoreError : public std::runtime_error {
public:
  StoreError(int code, const std::string& what) : std::runtime_error(what), code(code) {}
  bool is_unique_violation() const;
  int code;
};

class Statement {
public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement& operator=(Statement&&) = delete;

  // Parameters are 1-based, as in SQLite.
  Statement& bind(int index, std::int64_t value);
  Statement& bind(int index, std::string_view text);
  Statement& bind(int index, std::nullopt_t);
  Statement& bind_blob(int index, std::string_view bytes);

  // True while a row is available; false once the statement is done.
  bool step();
  // For statements that return no rows.
  void run();

  std::int64_t column_int(int index) const;
  std::string column_text(int index) const;
  bool column_is_null(int index) const;

private:
  sqlite3* m_db;
  sqlite3_stmt* m_stmt = nullptr;
};

// One SQLite connection: WAL, foreign keys on, busy timeout. Not thread-safe;
// the connection pool hands each to one thread at a time.
class Database {
public:
  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  Statement prepare(std::string_view sql);
  // Fixed SQL only (pragmas, migrations): never text built from outside input.
  void exec_script(const char* sql);
  std::int64_t last_insert_rowid() const;

private:
  sqlite3* m_db = nullptr;
};

// Rolls back unless committed. IMMEDIATE takes the write lock up front, so a
// read-then-write transaction cannot fail half-way with SQLITE_BUSY.
class Transaction {
public:
  explicit Transaction(Database& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit();

private:
  Database& m_db;
  bool m_done = false;
};

}  // namespace tomewright::store
