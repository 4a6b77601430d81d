/*
 * Maps each avatar upload problem to the message shown for it; a value outside the listed cases
 * falls back to the undecodable-image message.
 */
#include "api/refusal.h"

namespace tomewright::api {

i18n::Message avatar_refusal(media::AvatarProblem problem) {
  using i18n::Message;
  switch (problem) {
    case media::AvatarProblem::too_large: return Message::avatar_too_large;
    case media::AvatarProblem::not_an_image: return Message::avatar_not_image;
    case media::AvatarProblem::undecodable: return Message::avatar_undecodable;
    case media::AvatarProblem::too_many_pixels: return Message::avatar_too_many_pixels;
    case media::AvatarProblem::busy: return Message::service_busy;
  }
  return Message::avatar_undecodable;
}

}  // namespace tomewright::api
