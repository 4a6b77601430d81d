#pragma once

#include <string>

#include "http/message.h"
#include "result.h"

namespace tomewright::api {

// The body of a talent (feat, perk) pick: {talent_id, additional?}. An
// additional pick is one granted apart from the level's regular ones.
struct TalentChoice {
  std::string id;
  bool additional = false;
};

// A 400 reply names the member that is missing or of the wrong type.
Result<TalentChoice, http::Response> read_talent_choice(const http::Request& request);

}  // namespace tomewright::api
