/*
 * Prepares a character record's features list for a reply in one locale. Features holding the
 * catalogue texts get a title and an HTML description built from that locale, and the texts member
 * is then removed. Every other description, and every enhancement description under info, is
 * passed through sanitize_html. Non-object entries, and a features member that is missing or is
 * not an array, are left alone.
 */
#include "api/feature_texts.h"

#include "markup/markdown.h"
#include "systems/dnd/dnd_features.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::api {
namespace {

using nlohmann::json;

// Changes the member in place. A missing member stays missing.
void sanitize_member(json& object, const char* name) {
  auto it = object.find(name);
  if (it == object.end()) return;
  // Whatever is not text is no markup a client could show.
  *it = it->is_string() ? json(markup::sanitize_html(it->get_ref<const std::string&>())) : json("");
}

// Only objects inside info.enhancements are touched; any other shape is skipped.
void sanitize_enhancements(json& feature) {
  auto info = feature.find("info");
  if (info == feature.end() || !info->is_object()) return;
  auto enhancements = info->find("enhancements");
  if (enhancements == info->end() || !enhancements->is_array()) return;
  for (json& enhancement : *enhancements) {
    if (enhancement.is_object()) sanitize_member(enhancement, "description");
  }
}

}  // namespace

void localize_features(json& record, std::string_view locale) {
  auto it = record.find("features");
  if (it == record.end() || !it->is_array()) return;
  for (json& entry : *it) {
    if (!entry.is_object()) continue;
    sanitize_enhancements(entry);
    auto texts = entry.find(systems::dnd::k_catalogue_texts);
    if (texts != entry.end() && texts->is_object()) {
      entry["title"] = systems::localized_text(systems::object_member(*texts, "title"), locale);
      entry["description"] =
          markup::markdown_to_html(systems::localized_text(systems::object_member(*texts, "description"), locale));
    } else {
      sanitize_member(entry, "description");
    }
    // The texts member is removed even when it is not an object, so it never reaches the reader.
    if (texts != entry.end()) entry.erase(texts);
  }
}

}  // namespace tomewright::api
