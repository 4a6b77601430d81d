#include "api/feature_texts.h"

#include "markup/markdown.h"
#include "systems/dnd/dnd_features.h"
#include "systems/record_reading.h"
#include "systems/reference_tables.h"

namespace tomewright::api {

using nlohmann::json;

void localize_features(json& record, std::string_view locale) {
  auto it = record.find("features");
  if (it == record.end() || !it->is_array()) return;
  for (json& entry : *it) {
    if (!entry.is_object()) continue;
    auto texts = entry.find(systems::dnd::k_catalogue_texts);
    if (texts == entry.end()) continue;
    if (texts->is_object()) {
      entry["title"] = systems::localized_text(systems::object_member(*texts, "title"), locale);
      entry["description"] =
          markup::markdown_to_html(systems::localized_text(systems::object_member(*texts, "description"), locale));
    }
    entry.erase(texts);
  }
}

}  // namespace tomewright::api
