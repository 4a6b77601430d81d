#pragma once

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "store/database.h"

namespace tomewright::store {

// SQLite connections are single-threaded; WAL lets several of them read while
// one writes. The pool opens connections lazily up to `max_connections` and
// hands each to one thread at a time.
class ConnectionPool {
public:
  ConnectionPool(std::filesystem::path file, std::size_t max_connections);

  class Lease {
  public:
    Lease(ConnectionPool& pool, std::unique_ptr<Database> db) : m_pool(&pool), m_db(std::move(db)) {}
    Lease(Lease&&) = default;
    Lease& operator=(Lease&&) = delete;
    ~Lease();
    Database& operator*() { return *m_db; }
    Database* operator->() { return m_db.get(); }

  private:
    ConnectionPool* m_pool;
    std::unique_ptr<Database> m_db;
  };

  // Blocks while every connection is in use.
  Lease acquire();

private:
  void give_back(std::unique_ptr<Database> db);

  std::filesystem::path m_file;
  std::size_t m_max;
  std::size_t m_open = 0;
  std::vector<std::unique_ptr<Database>> m_idle;
  std::mutex m_mutex;
  std::condition_variable m_available;
};

}  // namespace tomewright::store
