// What users write to the developers, kept for them to read.
#include <nlohmann/json.hpp>

#include "api/authentication.h"
#include "api/json_body.h"
#include "api/routes.h"
#include "http/reply.h"
#include "store/connection_pool.h"
#include "store/feedback.h"
#include "text/utf8.h"

namespace tomewright::api {
namespace {

constexpr std::size_t k_max_feedback = 5000;

// Stores the text with ASCII whitespace trimmed. Its length is counted in code points after
// trimming, so "  hi  " is stored as "hi" with a length of 2.
http::Response add_feedback(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto body = parse_object_body(request);
  if (!body) return body.error();
  MemberReader reader(request.locale);
  auto value = reader.string(&*body, "value", "value");
  if (!reader.ok()) return reader.failure();

  std::string_view text = text::trim_ascii(*value);
  // Text that is not valid UTF-8 gives no count, becomes 0 and is refused as blank.
  std::size_t length = text::code_point_count(text).value_or(0);
  if (length == 0) return http::errors_reply(422, i18n::Message::feedback_blank, request.locale);
  if (length > k_max_feedback) return http::errors_reply(422, i18n::Message::feedback_too_long, request.locale);

  auto db = context.store.acquire();
  std::int64_t id = store::insert_feedback(*db, user->id, text);
  // Replies 201 with the id of the new feedback row.
  return http::json_reply(201, {{"feedback", {{"id", id}}}});
}

}  // namespace

void register_feedback_routes(http::Router& router, Context& context) {
  router.add("POST", "/frontend/users/feedbacks.json", [&context](http::Request& r) { return add_feedback(context, r); });
}

}  // namespace tomewright::api
