// Error reports from the client's error boundaries, kept for --list-reports.
#include <nlohmann/json.hpp>

#include "api/authentication.h"
#include "api/json_body.h"
#include "api/routes.h"
#include "http/reply.h"
#include "store/connection_pool.h"
#include "store/error_reports.h"

namespace tomewright::api {
namespace {

// A report is a few identifiers and a message; more is not a report.
constexpr std::size_t k_max_payload_bytes = 16 * 1024;

}  // namespace

void register_monitoring_routes(http::Router& router, Context& context) {
  router.add("POST", "/frontend/users/monitoring.json", [&context](http::Request& request) {
    // Only signed-in clients report: an open endpoint would let anyone fill the disk.
    auto user = authenticate(context, request);
    if (!user) return user.error();
    auto body = parse_object_body(request);
    if (!body) return body.error();
    MemberReader reader(request.locale);
    const nlohmann::json* payload = reader.object(&*body, "payload", "payload");
    if (!reader.ok()) return reader.failure();
    std::string text = payload->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > k_max_payload_bytes) return http::errors_reply(413, i18n::Message::body_too_large, request.locale);
    auto db = context.store.acquire();
    store::insert_error_report(*db, user->id, text);
    return http::json_reply(201, nlohmann::json::object());
  });
}

}  // namespace tomewright::api
