// A Daggerheart character's long-running projects, kept in the record's
// `projects` (newest first) and advanced by long rests. Character updates
// never touch them: only these endpoints and the rest do.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "api/authentication.h"
#include "api/daggerheart/daggerheart_rest.h"
#include "api/json_body.h"
#include "api/refusal.h"
#include "api/system_routes.h"
#include "crypto/record_ids.h"
#include "http/reply.h"
#include "markup/markdown.h"
#include "store/connection_pool.h"
#include "systems/record_reading.h"
#include "text/utf8.h"

namespace tomewright::api::daggerheart {

using nlohmann::json;
using i18n::Message;
using systems::int_member;
using systems::string_member;

// Shared with the rest code through the header; the description is sent both raw and rendered to
// HTML, and complexity falls back to 1 when the stored entry lacks it.
json project_json(const json& stored) {
  std::string description = string_member(stored, "description");
  return {{"id", string_member(stored, "id")},
          {"title", string_member(stored, "title")},
          {"description", description},
          {"markdown_description", markup::markdown_to_html(description)},
          {"complexity", int_member(stored, "complexity", 1)},
          {"progress", int_member(stored, "progress")}};
}

namespace {

// Title length goes to is_acceptable_name; description length is counted in code points, not
// bytes.
constexpr std::size_t k_max_title = 100;
constexpr std::size_t k_max_description = 5000;
constexpr int k_max_complexity = 100;
// At most this many projects per character; checked only when one is created.
constexpr std::size_t k_max_projects = 100;

// Returns a copy holding only object entries with a non-empty id; create and change store this
// filtered copy back, so other entries vanish on their next write.
json projects_of(const json& record) {
  json projects = json::array();
  for (const json& p : systems::array_member(record, "projects")) {
    if (p.is_object() && !string_member(p, "id").empty()) projects.push_back(p);
  }
  return projects;
}

// The editable fields of a project from the body's `project`, or the refusal.
Result<json, http::Response> read_project(const http::Request& request) {
  using R = Result<json, http::Response>;
  auto body = parse_object_body(request);
  if (!body) return R::fail(body.error());
  BodyCheck check(request);
  const json* project = systems::find_member(*body, "project");
  // A null project is reported as missing, any other non-object as wrong.
  if (!project || project->is_null()) {
    check.missing("project");
    return R::fail(check.failure());
  }
  if (!project->is_object()) {
    check.wrong("project");
    return R::fail(check.failure());
  }
  auto title = check.text(*project, "title", "project.title", true);
  auto description = check.text(*project, "description", "project.description");
  // The wide range only checks the shape; the real 1 to k_max_complexity bound is checked below so
  // it gets its own message.
  auto complexity = check.number(*project, "complexity", "project.complexity", -1'000'000, 1'000'000);
  if (!check.ok()) return R::fail(check.failure());
  // The stored title is the trimmed one, e.g. "  Forge  " becomes "Forge".
  std::string_view trimmed = text::trim_ascii(*title);
  if (!text::is_acceptable_name(trimmed, k_max_title)) {
    return R::fail(refuse(422, Message::dh_project_title_invalid, request));
  }
  std::string text = description.value_or("");
  // A count that cannot be made is treated as over the limit, so it is refused like a long text.
  if (text::code_point_count(text).value_or(k_max_description + 1) > k_max_description) {
    return R::fail(refuse(422, Message::text_too_long, request, "description"));
  }
  // A missing complexity becomes 1; 0 or 101 is refused.
  int level = complexity.value_or(1);
  if (level < 1 || level > k_max_complexity) return R::fail(refuse(422, Message::dh_project_complexity_invalid, request));
  // Holds exactly these three keys, never id or progress, which callers set or keep themselves.
  return R::ok(json{{"title", std::string(trimmed)}, {"description", std::move(text)}, {"complexity", level}});
}

// GET /frontend/daggerheart/characters/{id}/projects.json
http::Response list(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  auto character = path_character(*db, request, *user, Access::read);
  if (!character) return character.error();
  json projects = json::array();
  // Entries come out in stored order, newest first.
  for (const json& p : projects_of(character->record)) projects.push_back(project_json(p));
  return http::json_reply(200, {{"projects", std::move(projects)}});
}

// POST /frontend/daggerheart/characters/{id}/projects.json {project}
http::Response create(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  // The body is checked before a connection is taken.
  auto fields = read_project(request);
  if (!fields) return fields.error();
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = path_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  json projects = projects_of(character->record);
  // The limit counts valid entries only; with 100 already stored a new project is refused.
  if (projects.size() >= k_max_projects) return refuse(422, Message::dh_project_limit, request);
  json stored = *fields;
  stored["id"] = crypto::generate_record_id();
  stored["progress"] = 0;
  // New projects start at progress 0 with a fresh id and go to the front to keep newest first.
  projects.insert(projects.begin(), stored);
  character->record["projects"] = std::move(projects);
  // A failed write returns before commit, so the project is not kept.
  if (auto failure = store_record(*db, character->row, character->record, *user, request)) return *failure;
  tx.commit();
  return http::json_reply(201, {{"project", project_json(stored)}});
}

// PATCH /frontend/daggerheart/characters/{id}/projects/{project}.json
// {project}: title, description and complexity; progress is the rests' own.
http::Response change(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto fields = read_project(request);
  if (!fields) return fields.error();
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = path_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  json projects = projects_of(character->record);
  // The path's project id; the route pattern always supplies it.
  const std::string& id = request.params.at("project");
  auto it = std::find_if(projects.begin(), projects.end(), [&](const json& p) { return string_member(p, "id") == id; });
  if (it == projects.end()) return not_found(request);
  // Copies the three edited keys over the stored entry, keeping id and progress; because
  // read_project always yields all three, an omitted description becomes empty and an omitted
  // complexity becomes 1.
  for (const auto& [key, value] : fields->items()) (*it)[key] = value;
  // Copied before projects is moved into the record.
  json changed = *it;
  character->record["projects"] = std::move(projects);
  if (auto failure = store_record(*db, character->row, character->record, *user, request)) return *failure;
  tx.commit();
  return http::json_reply(200, {{"project", project_json(changed)}});
}

// DELETE /frontend/daggerheart/characters/{id}/projects/{project}.json
http::Response remove(Context& context, http::Request& request) {
  auto user = authenticate(context, request);
  if (!user) return user.error();
  auto db = context.store.acquire();
  store::Transaction tx(*db);
  auto character = path_character(*db, request, *user, Access::write);
  if (!character) return character.error();
  // Removal works on the record's own list rather than the filtered copy; a false result is
  // answered with 404.
  if (!remove_list_entry(character->record, "projects", request.params.at("project"))) return not_found(request);
  if (auto failure = store_record(*db, character->row, character->record, *user, request)) return *failure;
  tx.commit();
  return http::json_reply(200, json::object());
}

}  // namespace

void register_project_routes(http::Router& router, Context& context) {
  // Same provider literal as the rest and craft routes; all four project routes are registered
  // under it.
  const char* provider = "daggerheart";
  add_provider_route(router, context, "GET", provider, "/characters/{id}/projects.json", list);
  add_provider_route(router, context, "POST", provider, "/characters/{id}/projects.json", create);
  add_provider_route(router, context, "PATCH", provider, "/characters/{id}/projects/{project}.json", change);
  add_provider_route(router, context, "DELETE", provider, "/characters/{id}/projects/{project}.json", remove);
}

}  // namespace tomewright::api::daggerheart
