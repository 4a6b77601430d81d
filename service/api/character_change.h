#pragma once

#include <functional>
#include <string_view>

#include "api/context.h"
#include "http/message.h"
#include "store/database.h"
#include "store/users.h"

namespace tomewright::api {

// One change to a row that belongs to the path's character (a bonus, a custom
// resource), in one transaction with the recompute it may affect. `change`
// answers false when the character has no such row (a 404); success is {}.
http::Response change_character_row(Context& context, const http::Request& request, const store::User& user,
                                    const std::function<bool(store::Database&, std::string_view character_id)>& change);

}  // namespace tomewright::api
