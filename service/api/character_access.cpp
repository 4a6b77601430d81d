#include "api/character_access.h"

#include "crypto/record_ids.h"
#include "http/reply.h"

namespace tomewright::api {

http::Response not_found(const http::Request& request) {
  return http::errors_reply(404, i18n::Message::not_found, request.locale);
}

Result<store::CharacterRow, http::Response> owned_character(store::Database& db, const http::Request& request,
                                                            const store::User& user, Access access) {
  using R = Result<store::CharacterRow, http::Response>;
  auto id = request.params.find("id");
  if (id == request.params.end() || !crypto::looks_like_record_id(id->second)) return R::fail(not_found(request));
  auto row = store::find_character(db, id->second);
  if (!row) return R::fail(not_found(request));
  bool allowed = row->user_id == user.id || (access == Access::read && user.admin);
  if (!allowed) return R::fail(not_found(request));
  return R::ok(std::move(*row));
}

}  // namespace tomewright::api
