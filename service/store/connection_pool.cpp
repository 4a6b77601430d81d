/*
 * Hands out database connections through leases. acquire takes an idle connection or opens a new
 * one while the count allows, and a lease's destructor returns its connection.
 */
#include "store/connection_pool.h"

namespace tomewright::store {

ConnectionPool::ConnectionPool(std::filesystem::path file, std::size_t max_connections)
    : m_file(std::move(file)), m_max(max_connections == 0 ? 1 : max_connections) {}

ConnectionPool::Lease::~Lease() {
  if (m_db) m_pool->give_back(std::move(m_db));
}

ConnectionPool::Lease ConnectionPool::acquire() {
  std::unique_lock lock(m_mutex);
  m_available.wait(lock, [&] { return !m_idle.empty() || m_open < m_max; });
  if (!m_idle.empty()) {
    auto db = std::move(m_idle.back());
    m_idle.pop_back();
    return Lease(*this, std::move(db));
  }
  // The slot is counted before unlocking, so other threads cannot overshoot m_max while the file
  // opens. A failed open releases the slot and wakes a waiter.
  ++m_open;
  lock.unlock();
  try {
    return Lease(*this, std::make_unique<Database>(m_file));
  } catch (...) {
    lock.lock();
    --m_open;
    m_available.notify_one();
    throw;
  }
}

void ConnectionPool::give_back(std::unique_ptr<Database> db) {
  {
    std::lock_guard lock(m_mutex);
    m_idle.push_back(std::move(db));
  }
  m_available.notify_one();
}

}  // namespace tomewright::store
