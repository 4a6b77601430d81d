// Arbitrary bytes as a JSON request body, through everything a body reaches:
// the body parser and member reader, every game system's create, recompute,
// summary, reset and modifier look-ups, and the homebrew check. None may
// crash or throw anything but the documented std::invalid_argument.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "api/homebrew_document.h"
#include "api/json_body.h"
#include "systems/system.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tomewright;
  using nlohmann::json;
  http::Request request;
  request.body.assign(reinterpret_cast<const char*>(data), size);
  auto body = api::parse_object_body(request);
  if (!body) return 0;

  api::MemberReader reader(i18n::Locale::ru);
  const json* character = reader.object(&*body, "character", "character");
  reader.string(character, "name", "character.name");
  reader.optional_string(&*body, "platform", "platform");
  if (!reader.ok()) reader.failure();

  api::normalize_homebrew(*body);
  const json& form = character ? *character : *body;
  for (std::string_view provider : systems::providers()) {
    const systems::GameSystem* system = systems::find_system(provider);
    json record;
    try {
      record = system->create(form, "en");
    } catch (const std::invalid_argument&) {
      record = form;
    }
    // A record after a head-only update can hold anything the client sent.
    for (const auto& [key, value] : body->items()) record[key] = value;
    system->recompute(record);
    system->summary(record);
    for (auto kind : {systems::CheckKind::attribute, systems::CheckKind::save, systems::CheckKind::skill,
                      systems::CheckKind::attack, systems::CheckKind::spell_attack, systems::CheckKind::initiative,
                      systems::CheckKind::language, systems::CheckKind::stunt}) {
      system->modifier(record, kind, "str");
    }
    system->reset(record);
    record.dump(-1, ' ', false, json::error_handler_t::replace);
  }
  return 0;
}
