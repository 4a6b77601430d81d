/*
 * Renders a character sheet as a PDF. render_sheet_pdf opens a cairo PDF surface that streams into
 * a string, turns the stored avatar into a cairo image and lets a Renderer draw onto the surface.
 * The Renderer keeps one vertical cursor, m_y, and draws the header, then the title, values,
 * entries and text of each non-empty block in that order. Before each piece it calls make_room,
 * which starts a new page with a running header when the piece would cross the bottom margin. Text
 * lays out strings with Pango as plain text, and all sizes are in PDF points.
 */
#include "media/sheet_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tomewright::media {
namespace {

using systems::SheetBlock;
using systems::SheetDocument;
using systems::SheetEntry;
using systems::SheetValue;

// A 42-point margin on every side; the usable width is the page width less twice this.
constexpr double k_margin = 42.0;
// The avatar is drawn as a 72-point square, one inch, whatever its size in pixels.
constexpr double k_avatar_side = 72.0;
constexpr double k_block_gap = 14.0;
constexpr double k_cell_gap = 10.0;
// One typeface family for Latin and Cyrillic alike.
constexpr const char* k_family = "DejaVu Sans";

struct Size {
  double width;
  double height;
};

// Letter is 612 × 792 points and A4 is 595 × 842; anything but letter gets A4.
Size page_size(Paper paper) { return paper == Paper::letter ? Size{612.0, 792.0} : Size{595.0, 842.0}; }

cairo_status_t append_to_string(void* closure, const unsigned char* data, unsigned int length) {
  // A C callback: nothing may be thrown through cairo.
  try {
    // closure is the std::string that collects the PDF bytes as cairo writes them.
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  } catch (...) {
    // A write error puts the surface into an error status, which render_sheet_pdf checks after
    // finishing the surface.
    return CAIRO_STATUS_WRITE_ERROR;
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
struct AttrList {
  void operator()(PangoAttrList* a) const { pango_attr_list_unref(a); }
};

using Surface = std::unique_ptr<cairo_surface_t, CairoSurface>;

// The stored avatar (already a checked square PNG or JPEG) as a cairo image;
// nothing when it cannot be read, and the sheet is drawn without it.
Surface avatar_surface(std::string_view bytes) {
  // No stored avatar means no image and no decode attempt.
  if (bytes.empty()) return nullptr;
  // This loader picks the format from the bytes themselves.
  std::unique_ptr<GdkPixbufLoader, GObjectUnref> loader(gdk_pixbuf_loader_new());
  bool written = gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(bytes.data()), bytes.size(),
                                         nullptr);
  bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr);
  GdkPixbuf* pixbuf = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
  // Only 8-bit RGB pixel data can be copied by the loop below; anything else leaves the sheet
  // without an avatar.
  if (!pixbuf || gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 || gdk_pixbuf_get_colorspace(pixbuf) != GDK_COLORSPACE_RGB) {
    return nullptr;
  }
  int width = gdk_pixbuf_get_width(pixbuf);
  int height = gdk_pixbuf_get_height(pixbuf);
  int channels = gdk_pixbuf_get_n_channels(pixbuf);
  bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
  // Each pixel is read as channels bytes, so fewer than three, or four with alpha, would read past
  // the pixel.
  if (channels < (alpha ? 4 : 3)) return nullptr;
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  // Cairo requires a flush before its pixel data is written directly and mark_dirty afterwards.
  cairo_surface_flush(surface.get());
  const guchar* source = gdk_pixbuf_read_pixels(pixbuf);
  int source_stride = gdk_pixbuf_get_rowstride(pixbuf);
  unsigned char* target = cairo_image_surface_get_data(surface.get());
  int target_stride = cairo_image_surface_get_stride(surface.get());
  // Cairo keeps native-endian ARGB with the colour premultiplied by alpha.
  for (int y = 0; y < height; ++y) {
    const guchar* in = source + static_cast<std::ptrdiff_t>(y) * source_stride;
    auto* out = reinterpret_cast<std::uint32_t*>(target + static_cast<std::ptrdiff_t>(y) * target_stride);
    for (int x = 0; x < width; ++x, in += channels) {
      // Premultiplying: with a = 128, red 255 is stored as 255 × 128 / 255 = 128; an opaque pixel
      // keeps its colour.
      std::uint32_t a = alpha ? in[3] : 255;
      std::uint32_t r = in[0] * a / 255;
      std::uint32_t g = in[1] * a / 255;
      std::uint32_t b = in[2] * a / 255;
      // Packs alpha, red, green and blue into one native-endian 32-bit word with alpha in the top
      // byte, which is cairo's ARGB32 layout.
      out[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

enum class Style { name, header, block_title, label, body, small };

struct Font {
  double size;
  PangoWeight weight;
  double grey;
};

// grey is used for all three colour channels, from 0 for black to 1 for white.
Font font_of(Style style) {
  switch (style) {
    case Style::name: return {20, PANGO_WEIGHT_BOLD, 0.08};
    case Style::header: return {10.5, PANGO_WEIGHT_NORMAL, 0.25};
    case Style::block_title: return {12, PANGO_WEIGHT_BOLD, 0.08};
    case Style::label: return {9, PANGO_WEIGHT_NORMAL, 0.3};
    case Style::body: return {9.5, PANGO_WEIGHT_NORMAL, 0.1};
    case Style::small: return {8.5, PANGO_WEIGHT_NORMAL, 0.3};
  }
  // Reached only for a value outside the listed styles.
  return {10, PANGO_WEIGHT_NORMAL, 0.1};
}

// Text laid out at a width: wrapped at words (or inside a word too long for
// the line), never parsed as markup, so a record's text is shown as the
// characters it is. The bytes [bold_from, bold_to) are bold: a value after its
// label, an entry's name before its figures.
class Text {
public:
  Text(cairo_t* cr, const std::string& text, Style style, double width, std::size_t bold_from = std::string::npos,
       std::size_t bold_to = std::string::npos)
      : m_layout(pango_cairo_create_layout(cr)), m_grey(font_of(style).grey) {
    Font font = font_of(style);
    std::unique_ptr<PangoFontDescription, FontDescription> description(pango_font_description_new());
    pango_font_description_set_family(description.get(), k_family);
    pango_font_description_set_absolute_size(description.get(), font.size * PANGO_SCALE);
    pango_font_description_set_weight(description.get(), font.weight);
    pango_layout_set_font_description(m_layout.get(), description.get());
    // The width is given in Pango units and is at least 10 points, so a very narrow column still
    // lays out.
    pango_layout_set_width(m_layout.get(), static_cast<int>(std::max(width, 10.0) * PANGO_SCALE));
    pango_layout_set_wrap(m_layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_text(m_layout.get(), text.c_str(), static_cast<int>(text.size()));
    // The bold range is counted in bytes of text, the unit Pango attributes use. A range that
    // starts at or past the end adds no attributes, and bold_to is clamped to the length of the
    // text.
    if (bold_from < text.size()) {
      auto end = static_cast<guint>(std::min(bold_to, text.size()));
      std::unique_ptr<PangoAttrList, AttrList> attributes(pango_attr_list_new());
      PangoAttribute* bold = pango_attr_weight_new(PANGO_WEIGHT_BOLD);
      bold->start_index = static_cast<guint>(bold_from);
      bold->end_index = end;
      pango_attr_list_insert(attributes.get(), bold);
      // The bold part also gets a near-black foreground of 0x1400 out of 0xFFFF per channel, about
      // 0.078, close to the 0.08 grey of titles.
      PangoAttribute* dark = pango_attr_foreground_new(0x1400, 0x1400, 0x1400);
      dark->start_index = static_cast<guint>(bold_from);
      dark->end_index = end;
      pango_attr_list_insert(attributes.get(), dark);
      pango_layout_set_attributes(m_layout.get(), attributes.get());
    }
  }

  // The height after wrapping, converted from Pango units to points.
  double height() const {
    int width = 0;
    int height = 0;
    pango_layout_get_size(m_layout.get(), &width, &height);
    return static_cast<double>(height) / PANGO_SCALE;
  }

  void draw(cairo_t* cr, double x, double y) const {
    // The style's grey applies to everything outside the bold range.
    cairo_set_source_rgb(cr, m_grey, m_grey, m_grey);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, m_layout.get());
  }

private:
  std::unique_ptr<PangoLayout, GObjectUnref> m_layout;
  double m_grey;
};

class Renderer {
public:
  Renderer(cairo_t* cr, const SheetDocument& document, Size page, cairo_surface_t* avatar)
      : m_cr(cr), m_document(document), m_page(page), m_avatar(avatar), m_width(page.width - 2 * k_margin) {}

  // The final show_page emits the last page; new_page emits each earlier one.
  void draw() {
    first_header();
    for (const SheetBlock& block : m_document.blocks) {
      if (!block.empty()) draw_block(block);
    }
    cairo_show_page(m_cr);
  }

private:
  double bottom() const { return m_page.height - k_margin; }

  void first_header() {
    // Beside an avatar the header text narrows by the avatar's width plus a 12-point gap.
    double text_width = m_avatar ? m_width - k_avatar_side - 12 : m_width;
    double top = m_y;
    if (m_avatar) {
      int side = cairo_image_surface_get_width(m_avatar);
      if (side > 0) {
        cairo_save(m_cr);
        cairo_translate(m_cr, k_margin + m_width - k_avatar_side, top);
        // Scales the pixels to 72 points on each axis; the height is floored at 1, so a zero
        // height cannot divide by zero.
        cairo_scale(m_cr, k_avatar_side / side, k_avatar_side / std::max(1, cairo_image_surface_get_height(m_avatar)));
        cairo_set_source_surface(m_cr, m_avatar, 0, 0);
        cairo_paint(m_cr);
        cairo_restore(m_cr);
      }
    }
    Text name(m_cr, m_document.name, Style::name, text_width);
    name.draw(m_cr, k_margin, m_y);
    m_y += name.height() + 3;
    // The system name comes first among the header lines; empty lines are skipped and take no
    // space.
    std::vector<std::string> lines{m_document.system};
    lines.insert(lines.end(), m_document.header_lines.begin(), m_document.header_lines.end());
    for (const std::string& line : lines) {
      if (line.empty()) continue;
      Text text(m_cr, line, Style::header, text_width);
      text.draw(m_cr, k_margin, m_y);
      m_y += text.height() + 1;
    }
    // The rule below the header goes under whichever is lower, the text or the avatar.
    if (m_avatar) m_y = std::max(m_y, top + k_avatar_side);
    rule(m_y + 6, 0.8);
    m_y += 6 + k_block_gap;
  }

  // Every later page repeats who the sheet is of.
  void new_page() {
    // The current page is finished before the cursor resets, so nothing new is drawn over it.
    cairo_show_page(m_cr);
    m_y = k_margin;
    // A running header such as "Name — System · first header line", drawn in the small style.
    std::string line = m_document.name + " \u2014 " + m_document.system;
    if (!m_document.header_lines.empty()) line += " \u00b7 " + m_document.header_lines.front();
    Text text(m_cr, line, Style::small, m_width);
    text.draw(m_cr, k_margin, m_y);
    m_y += text.height() + 4;
    rule(m_y, 0.5);
    m_y += k_block_gap;
  }

  void rule(double y, double width) {
    cairo_set_source_rgb(m_cr, 0.55, 0.55, 0.55);
    cairo_set_line_width(m_cr, width);
    cairo_move_to(m_cr, k_margin, y);
    cairo_line_to(m_cr, k_margin + m_width, y);
    cairo_stroke(m_cr);
  }

  // Room for `height` more points on this page, or a new page. Something
  // taller than a whole page is drawn anyway and cut at the page's foot
  // rather than looping for ever.
  void make_room(double height) {
    // On letter paper bottom() is 750, so a 30-point piece at m_y 730 moves to a new page. No
    // break happens while m_y is within 40 points below the top margin, which is what keeps an
    // oversized piece from paging for ever.
    if (m_y + height > bottom() && m_y > k_margin + 40) new_page();
  }

  void draw_block(const SheetBlock& block) {
    Text title(m_cr, block.title, Style::block_title, m_width);
    // A title never ends a page alone: it stays with the first line of its block.
    make_room(title.height() + 4 + first_line_height(block));
    title.draw(m_cr, k_margin, m_y);
    m_y += title.height() + 2;
    rule(m_y, 0.4);
    m_y += 5;
    draw_values(block);
    draw_entries(block);
    draw_text(block);
    m_y += k_block_gap;
  }

  double first_line_height(const SheetBlock& block) {
    if (!block.values.empty()) return 14;
    if (!block.entries.empty()) return 24;
    return 14;
  }

  void draw_values(const SheetBlock& block) {
    if (block.values.empty()) return;
    // Columns are clamped to 1–6; with 3 on letter paper each cell is (528 − 2 × 10) / 3 ≈ 169.3
    // points wide.
    int columns = std::clamp(block.columns, 1, 6);
    double cell = (m_width - k_cell_gap * (columns - 1)) / columns;
    for (std::size_t start = 0; start < block.values.size(); start += columns) {
      std::vector<Text> row;
      double height = 0;
      for (std::size_t i = start; i < std::min(block.values.size(), start + columns); ++i) {
        const SheetValue& value = block.values[i];
        // A marked value gets a bullet before its label.
        std::string label = (value.marked ? "\u25cf " : "") + value.label;
        std::string text = value.value.empty() ? label : label + " " + value.value;
        // The value is bold: its range starts right after the label and the space that follows it.
        // A label without a value has no bold.
        row.emplace_back(m_cr, text, Style::label, cell, value.value.empty() ? std::string::npos : label.size() + 1);
        // A row is as tall as its tallest cell, and the whole row moves to a new page together.
        height = std::max(height, row.back().height());
      }
      make_room(height + 3);
      for (std::size_t i = 0; i < row.size(); ++i) row[i].draw(m_cr, k_margin + i * (cell + k_cell_gap), m_y);
      m_y += height + 3;
    }
    m_y += 3;
  }

  void draw_entries(const SheetBlock& block) {
    for (const SheetEntry& entry : block.entries) {
      std::string heading = entry.title;
      if (!entry.meta.empty()) heading += " \u00b7 " + entry.meta;
      // The bytes of the entry's title, before " · meta", are bold.
      Text title(m_cr, heading, Style::body, m_width, 0, entry.title.size());
      std::optional<Text> summary;
      if (!entry.summary.empty()) summary.emplace(m_cr, entry.summary, Style::small, m_width - 12);
      // The title and the summary of an entry stay together on one page.
      make_room(title.height() + (summary ? summary->height() + 1 : 0) + 4);
      title.draw(m_cr, k_margin, m_y);
      m_y += title.height();
      if (summary) {
        m_y += 1;
        summary->draw(m_cr, k_margin + 12, m_y);
        m_y += summary->height();
      }
      m_y += 4;
    }
  }

  void draw_text(const SheetBlock& block) {
    if (block.text.empty()) return;
    // Paragraph by paragraph, so that a long note flows onto the next page.
    std::size_t start = 0;
    // The loop runs while start ≤ size, so text that ends with a newline ends with one empty
    // paragraph: "a" followed by a newline draws "a" and then adds a 4-point gap.
    while (start <= block.text.size()) {
      std::size_t end = block.text.find('\n', start);
      if (end == std::string::npos) end = block.text.size();
      std::string paragraph = block.text.substr(start, end - start);
      if (paragraph.empty()) {
        m_y += 4;
      } else {
        Text text(m_cr, paragraph, Style::body, m_width);
        // The request is capped at the page's drawable height less 40 (668 points on letter), so a
        // paragraph taller than a page breaks at most once and then runs past the foot.
        make_room(std::min(text.height(), bottom() - k_margin - 40));
        text.draw(m_cr, k_margin, m_y);
        m_y += text.height() + 2;
      }
      start = end + 1;
    }
  }

  cairo_t* m_cr;
  // A reference, so the Renderer must not outlive the document; render_sheet_pdf builds and uses
  // it within one statement.
  const SheetDocument& m_document;
  Size m_page;
  // Borrowed and possibly null; render_sheet_pdf keeps ownership of the image.
  cairo_surface_t* m_avatar;
  double m_width;
  // The cursor for the next piece, starting at the top margin.
  double m_y = k_margin;
};

}  // namespace

// English gets Letter; every other locale gets A4.
Paper default_paper(i18n::Locale locale) { return locale == i18n::Locale::en ? Paper::letter : Paper::a4; }

std::optional<Paper> parse_paper(std::string_view text) {
  // Only these four spellings are accepted; anything else gives nullopt for the caller to handle.
  if (text == "a4" || text == "A4") return Paper::a4;
  if (text == "letter" || text == "Letter") return Paper::letter;
  return std::nullopt;
}

Result<std::string, std::string> render_sheet_pdf(const SheetDocument& document, std::string_view avatar,
                                                  Paper paper) {
  using R = Result<std::string, std::string>;
  Size page = page_size(paper);
  // An unreadable avatar gives null, and the sheet is drawn without it.
  Surface image = avatar_surface(avatar);
  std::string pdf;
  {
    Surface surface(cairo_pdf_surface_create_for_stream(append_to_string, &pdf, page.width, page.height));
    // Cairo reports a failed creation through the surface status, not through a null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return R::fail("cannot create the PDF");
    std::string title = document.name + " \u2014 " + document.system;
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "Tomewright");
    std::unique_ptr<cairo_t, CairoContext> cr(cairo_create(surface.get()));
    Renderer(cr.get(), document, page, image.get()).draw();
    // The context is released before the surface is finished and its status checked.
    cr.reset();
    // Finishing flushes the remaining PDF into pdf through append_to_string; a failed append shows
    // up in the status checked next.
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return R::fail("cannot write the PDF");
  }
  return R::ok(std::move(pdf));
}

}  // namespace tomewright::media
