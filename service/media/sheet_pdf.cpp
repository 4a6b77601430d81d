#include "media/sheet_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <new>

namespace tomewright::media {
namespace {

using nlohmann::json;

constexpr double k_page_width = 595.0;  // A4 in points
constexpr double k_page_height = 842.0;
constexpr double k_margin = 48.0;
// A record can be large; the PDF shows the first values, not megabytes of them.
constexpr std::size_t k_max_lines = 400;
constexpr std::size_t k_max_value_chars = 300;

struct Labels {
  const char* sheet;
  const char* system;
  const char* level;
  const char* details;
  const char* yes;
  const char* no;
};

const Labels& labels(i18n::Locale locale) {
  static const Labels en{"Character sheet", "System", "Level", "Details", "yes", "no"};
  static const Labels ru{"Лист персонажа", "Система", "Уровень", "Подробности", "да", "нет"};
  static const Labels es{"Hoja de personaje", "Sistema", "Nivel", "Detalles", "sí", "no"};
  switch (locale) {
    case i18n::Locale::ru: return ru;
    case i18n::Locale::es: return es;
    case i18n::Locale::en: break;
  }
  return en;
}

cairo_status_t append_to_string(void* closure, const unsigned char* data, unsigned int length) {
  // A C callback: nothing may be thrown through cairo.
  try {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  } catch (...) {
    return CAIRO_STATUS_WRITE_ERROR;
  }
}

std::string shorten(std::string text) {
  if (text.size() <= k_max_value_chars) return text;
  std::size_t cut = k_max_value_chars;
  // Do not cut a UTF-8 sequence in half.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text.resize(cut);
  return text + "…";
}

std::string plain_value(const json& value, const Labels& words) {
  if (value.is_string()) return shorten(value.get<std::string>());
  if (value.is_boolean()) return value.get<bool>() ? words.yes : words.no;
  if (value.is_number()) return value.dump();
  return {};
}

// "key: value" lines of the record's plain members, one level into objects
// ("abilities.str: 14"), lists of plain values joined.
void collect_lines(const json& record, const Labels& words, std::vector<std::pair<std::string, std::string>>& out) {
  for (const auto& [key, value] : record.items()) {
    if (out.size() >= k_max_lines) return;
    if (key == "name" || key == "avatar" || key == "guide_step" || key == "level") continue;
    if (value.is_object()) {
      for (const auto& [inner, v] : value.items()) {
        std::string text = plain_value(v, words);
        if (!text.empty() && out.size() < k_max_lines) out.emplace_back(key + "." + inner, text);
      }
    } else if (value.is_array()) {
      std::string joined;
      for (const json& v : value) {
        std::string text = plain_value(v, words);
        if (text.empty()) continue;
        if (!joined.empty()) joined += ", ";
        joined += text;
      }
      if (!joined.empty()) out.emplace_back(key, shorten(joined));
    } else {
      std::string text = plain_value(value, words);
      if (!text.empty()) out.emplace_back(key, text);
    }
  }
}

struct CairoSurface {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoContext {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct GObjectUnref {
  void operator()(void* o) const { g_object_unref(o); }
};
struct FontDescription {
  void operator()(PangoFontDescription* f) const { pango_font_description_free(f); }
};

class Writer {
public:
  explicit Writer(cairo_t* cr) : m_cr(cr), m_layout(pango_cairo_create_layout(cr)) {
    pango_layout_set_width(m_layout.get(), static_cast<int>((k_page_width - 2 * k_margin) * PANGO_SCALE));
    pango_layout_set_wrap(m_layout.get(), PANGO_WRAP_WORD_CHAR);
  }

  void line(const std::string& text, const char* font, double gap_after) {
    std::unique_ptr<PangoFontDescription, FontDescription> description(pango_font_description_from_string(font));
    pango_layout_set_font_description(m_layout.get(), description.get());
    // Markup is never parsed: record text is shown as the characters it is.
    pango_layout_set_text(m_layout.get(), text.c_str(), static_cast<int>(text.size()));
    int width = 0;
    int height = 0;
    pango_layout_get_size(m_layout.get(), &width, &height);
    double h = static_cast<double>(height) / PANGO_SCALE;
    if (m_y + h > k_page_height - k_margin && m_y > k_margin) {
      cairo_show_page(m_cr);
      m_y = k_margin;
    }
    cairo_move_to(m_cr, k_margin, m_y);
    pango_cairo_show_layout(m_cr, m_layout.get());
    m_y += h + gap_after;
  }

private:
  cairo_t* m_cr;
  std::unique_ptr<PangoLayout, GObjectUnref> m_layout;
  double m_y = k_margin;
};

}  // namespace

std::string_view provider_display_name(std::string_view provider) {
  static constexpr std::pair<std::string_view, std::string_view> k_names[] = {
      {"dnd5", "D&D 5"},       {"dnd2024", "D&D 2024"},        {"pathfinder2", "Pathfinder 2"},
      {"daggerheart", "Daggerheart"}, {"dc20", "DC20"},         {"fate", "Fate"},
      {"cosmere", "Cosmere"},  {"fallout", "Fallout 2D20"},    {"cthulhu7", "Call of Cthulhu 7"},
  };
  for (const auto& [key, name] : k_names) {
    if (key == provider) return name;
  }
  return provider;
}

Result<std::string, std::string> render_sheet_pdf(std::string_view provider, const json& record,
                                                  i18n::Locale locale) {
  using R = Result<std::string, std::string>;
  const Labels& words = labels(locale);
  std::string pdf;
  {
    std::unique_ptr<cairo_surface_t, CairoSurface> surface(
        cairo_pdf_surface_create_for_stream(append_to_string, &pdf, k_page_width, k_page_height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return R::fail("cannot create the PDF");
    std::unique_ptr<cairo_t, CairoContext> cr(cairo_create(surface.get()));
    cairo_set_source_rgb(cr.get(), 0.1, 0.1, 0.1);

    Writer writer(cr.get());
    std::string name;
    if (auto it = record.find("name"); it != record.end() && it->is_string()) name = shorten(it->get<std::string>());
    writer.line(words.sheet, "DejaVu Sans 10", 6);
    writer.line(name.empty() ? "—" : name, "DejaVu Sans Bold 22", 10);
    writer.line(std::string(words.system) + ": " + std::string(provider_display_name(provider)), "DejaVu Sans 12", 4);
    std::string level = "1";
    if (auto it = record.find("level"); it != record.end() && it->is_number()) level = it->dump();
    writer.line(std::string(words.level) + ": " + level, "DejaVu Sans 12", 14);

    std::vector<std::pair<std::string, std::string>> lines;
    if (record.is_object()) collect_lines(record, words, lines);
    if (!lines.empty()) writer.line(words.details, "DejaVu Sans Bold 14", 6);
    for (const auto& [key, value] : lines) writer.line(key + ": " + value, "DejaVu Sans 10", 2);

    cairo_show_page(cr.get());
    cr.reset();
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return R::fail("cannot write the PDF");
  }
  return R::ok(std::move(pdf));
}

}  // namespace tomewright::media
