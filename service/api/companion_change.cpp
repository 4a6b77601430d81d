/*
 * Reads a companion change from either a multipart form or a JSON body. read_companion_change
 * looks at Content-Type first. A multipart type with a usable boundary goes through read_form, a
 * multipart type without one is refused with 400, and anything else is handed to the caller's
 * read_json. read_form keeps the listed text fields and the file part. A file that came is decoded
 * into a square avatar, and a decoding error becomes the matching refusal status and message.
 */
#include "api/companion_change.h"

#include <algorithm>
#include <utility>

#include "api/refusal.h"
#include "http/multipart.h"
#include "text/utf8.h"

namespace tomewright::api {

using i18n::Message;

namespace {

struct Form {
  CompanionChange change;
  std::optional<std::string> upload;
};

Result<Form, http::Response> read_form(const http::Request& request, const std::string& boundary,
                                       std::initializer_list<std::string_view> fields) {
  using R = Result<Form, http::Response>;
  auto parts = http::parse_multipart(request.body, boundary);
  if (!parts) return R::fail(refuse(400, Message::multipart_invalid, request));
  Form form;
  for (auto& part : *parts) {
    if (part.name == "file") {
      // An empty file part with an empty filename means nothing was picked, so it is not treated
      // as an empty upload.
      if (part.body.empty() && part.filename && part.filename->empty()) continue;  // no file chosen
      form.upload = std::move(part.body);
      continue;
    }
    // Parts that carry a filename, or whose name is not in fields, are skipped. Text that
    // code_point_count cannot count is refused with 400, and a NUL byte with 422.
    if (part.filename || std::find(fields.begin(), fields.end(), part.name) == fields.end()) continue;
    if (!text::code_point_count(part.body)) return R::fail(refuse(400, Message::multipart_invalid, request));
    if (part.body.find('\0') != std::string::npos) return R::fail(refuse(422, Message::text_has_nul, request));
    // If a field name repeats, the last part wins.
    form.change.data[part.name] = std::move(part.body);
  }
  return R::ok(std::move(form));
}

}  // namespace

CompanionChangeResult read_companion_change(const http::Request& request, std::initializer_list<std::string_view> fields,
                                            const std::function<CompanionChangeResult(const http::Request&)>& read_json) {
  auto content_type = request.headers.find("Content-Type");
  auto boundary = content_type ? http::multipart_boundary(*content_type) : std::nullopt;
  if (!boundary) {
    if (content_type && std::string_view(*content_type).starts_with("multipart/")) {
      return CompanionChangeResult::fail(refuse(400, Message::multipart_invalid, request));
    }
    return read_json(request);
  }
  auto form = read_form(request, *boundary, fields);
  if (!form) return CompanionChangeResult::fail(form.error());
  if (form->upload) {
    auto image = media::square_avatar(*form->upload);
    if (!image) {
      return CompanionChangeResult::fail(
          refuse(avatar_refusal_status(image.error()), avatar_refusal(image.error()), request));
    }
    form->change.avatar = std::move(*image);
  }
  return CompanionChangeResult::ok(std::move(form->change));
}

}  // namespace tomewright::api
