#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/database.h"

namespace tomewright::store {

struct ErrorReport {
  std::int64_t id = 0;
  std::optional<std::int64_t> user_id;
  std::string username;  // empty when the report came without a known user
  std::string payload;   // JSON text
  std::string created_at;
};

void insert_error_report(Database& db, std::optional<std::int64_t> user_id, std::string_view payload);

// Oldest first.
std::vector<ErrorReport> list_error_reports(Database& db);

}  // namespace tomewright::store
