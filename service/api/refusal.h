#pragma once

#include <string_view>

#include "http/message.h"
#include "http/reply.h"
#include "i18n/messages.h"
#include "media/avatar_image.h"

namespace tomewright::api {

// A failure reply with one message in the asker's language; `name` fills the
// message's placeholder (the member or key it is about).
inline http::Response refuse(unsigned status, i18n::Message message, const http::Request& request,
                             std::string_view name = {}) {
  return http::errors_reply(status, message, request.locale, name);
}

// Why an uploaded picture was turned away, and the status that says it: a
// busy decoder is the service's fault, not the picture's.
i18n::Message avatar_refusal(media::AvatarProblem problem);
inline unsigned avatar_refusal_status(media::AvatarProblem problem) {
  return problem == media::AvatarProblem::busy ? 503 : 422;
}

}  // namespace tomewright::api
