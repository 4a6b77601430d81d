/*
 * Turns uploaded bytes into a square avatar. square_avatar checks the byte size, sniffs PNG or
 * JPEG from the leading bytes, and reads the claimed width and height from headers without
 * decoding; it refuses images that are empty, wider or taller than 8192, or larger than
 * k_max_avatar_pixels. Only then does it take one of two process-wide decode turns. It decodes
 * with gdk-pixbuf through a loader fixed to the sniffed type, crops the centre square, shrinks it
 * to k_avatar_side if larger and encodes it again in the same format.
 */
#include "media/avatar_image.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <chrono>
#include <memory>
#include <semaphore>

namespace tomewright::media {
namespace {

// Larger pictures than this are not avatars; decoding one would take
// hundreds of megabytes.
constexpr int k_max_side = 8192;

// A deleter that tolerates null, so an empty GPtr releases nothing.
struct Unref {
  void operator()(void* object) const {
    if (object) g_object_unref(object);
  }
};
template <class T>
using GPtr = std::unique_ptr<T, Unref>;

// Shared by every caller in the process: at most two decodes hold a turn at once.
std::counting_semaphore<> g_decodes(2);
constexpr std::chrono::seconds k_decode_wait{5};

class DecodeTurn {
public:
  // Waits up to five seconds for a turn; m_held records whether one was taken, so the destructor
  // releases only a turn that was taken.
  DecodeTurn() : m_held(g_decodes.try_acquire_for(k_decode_wait)) {}
  ~DecodeTurn() {
    if (m_held) g_decodes.release();
  }
  // Not copyable, so each taken turn is released exactly once.
  DecodeTurn(const DecodeTurn&) = delete;
  DecodeTurn& operator=(const DecodeTurn&) = delete;
  bool held() const { return m_held; }

private:
  bool m_held;
};

// Reads count bytes as a big-endian number: 0x01 0x02 gives 258. Callers check that at + count
// lies within bytes.
unsigned read_be(std::string_view bytes, std::size_t at, int count) {
  unsigned value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

Result<Dimensions, AvatarProblem> png_dimensions(std::string_view bytes) {
  using R = Result<Dimensions, AvatarProblem>;
  // Signature (8), chunk length (4), "IHDR" (4), width (4), height (4).
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return R::fail(AvatarProblem::undecodable);
  // Width and height are the big-endian words at offsets 16 and 20 of the file.
  unsigned w = read_be(bytes, 16, 4);
  unsigned h = read_be(bytes, 20, 4);
  if (w > static_cast<unsigned>(k_max_side) || h > static_cast<unsigned>(k_max_side)) {
    return R::fail(AvatarProblem::undecodable);
  }
  return R::ok({static_cast<int>(w), static_cast<int>(h)});
}

Result<Dimensions, AvatarProblem> jpeg_dimensions(std::string_view bytes) {
  using R = Result<Dimensions, AvatarProblem>;
  // Scanning starts just past the two leading bytes that sniffing already matched and expects a
  // marker at each step.
  std::size_t pos = 2;
  while (pos + 4 <= bytes.size()) {
    if (static_cast<unsigned char>(bytes[pos]) != 0xFF) return R::fail(AvatarProblem::undecodable);
    unsigned char marker = static_cast<unsigned char>(bytes[pos + 1]);
    if (marker == 0xFF) {  // fill byte
      ++pos;
      continue;
    }
    // These markers carry no length field, so only their two bytes are skipped.
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      pos += 2;
      continue;
    }
    // The length counts its own two bytes but not the marker, hence the skip of 2 + length below.
    unsigned length = read_be(bytes, pos + 2, 2);
    if (length < 2) return R::fail(AvatarProblem::undecodable);
    // Frame headers use codes 0xC0 to 0xCF except 0xC4, 0xC8 and 0xCC; after the marker, the two
    // length bytes and one more byte, height comes first and then width.
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // pos + 9 covers the marker, the length, the one extra byte and the two 2-byte sizes read
      // next.
      if (pos + 9 > bytes.size()) return R::fail(AvatarProblem::undecodable);
      unsigned h = read_be(bytes, pos + 5, 2);
      unsigned w = read_be(bytes, pos + 7, 2);
      if (w > static_cast<unsigned>(k_max_side) || h > static_cast<unsigned>(k_max_side)) {
        return R::fail(AvatarProblem::undecodable);
      }
      return R::ok({static_cast<int>(w), static_cast<int>(h)});
    }
    pos += 2 + length;
  }
  // Running out of bytes before any frame header means no size was found.
  return R::fail(AvatarProblem::undecodable);
}

}  // namespace

std::string_view sniff_image_type(std::string_view bytes) {
  // PNG needs its full eight-byte signature and JPEG its first three bytes; anything else gives an
  // empty view, which callers treat as not an image.
  if (bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return "image/png";
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF") return "image/jpeg";
  return {};
}

Result<Dimensions, AvatarProblem> image_dimensions(std::string_view bytes) {
  std::string_view type = sniff_image_type(bytes);
  if (type == "image/png") return png_dimensions(bytes);
  if (type == "image/jpeg") return jpeg_dimensions(bytes);
  return Result<Dimensions, AvatarProblem>::fail(AvatarProblem::not_an_image);
}

Result<SquareImage, AvatarProblem> square_avatar(std::string_view bytes) {
  using R = Result<SquareImage, AvatarProblem>;
  if (bytes.size() > k_max_avatar_bytes) return R::fail(AvatarProblem::too_large);
  std::string_view type = sniff_image_type(bytes);
  if (type.empty()) return R::fail(AvatarProblem::not_an_image);
  auto dimensions = image_dimensions(bytes);
  if (!dimensions) return R::fail(dimensions.error());
  // A zero side is rejected here because it would crop to nothing.
  if (dimensions->width == 0 || dimensions->height == 0) return R::fail(AvatarProblem::undecodable);
  // The product is taken in long long so that 8192 × 8192 cannot overflow int; 5000 × 4000 =
  // 20,000,000 exceeds 4096 × 4096 = 16,777,216 and is refused.
  if (static_cast<long long>(dimensions->width) * dimensions->height > k_max_avatar_pixels) {
    return R::fail(AvatarProblem::too_many_pixels);
  }
  // The turn is held until the function returns, so it covers decoding, cropping, scaling and
  // encoding.
  DecodeTurn turn;
  if (!turn.held()) return R::fail(AvatarProblem::busy);

  const bool png = type == "image/png";
  GError* error = nullptr;
  // The loader is chosen by us from the sniffed type, never by the bytes.
  GPtr<GdkPixbufLoader> loader(gdk_pixbuf_loader_new_with_type(png ? "png" : "jpeg", &error));
  if (!loader) {
    g_clear_error(&error);
    return R::fail(AvatarProblem::undecodable);
  }
  bool written = gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(bytes.data()),
                                         bytes.size(), &error);
  // When the write has already failed, close gets no error pointer, so the GError that is already
  // set is not overwritten.
  bool closed = gdk_pixbuf_loader_close(loader.get(), written ? &error : nullptr);
  g_clear_error(&error);
  GdkPixbuf* decoded = gdk_pixbuf_loader_get_pixbuf(loader.get());  // owned by the loader
  if (!written || !closed || !decoded) return R::fail(AvatarProblem::undecodable);

  int width = gdk_pixbuf_get_width(decoded);
  int height = gdk_pixbuf_get_height(decoded);
  int side = std::min(width, height);
  // Crop example: 800 × 600 gives a side of 600 at x offset 100 and y offset 0.
  GPtr<GdkPixbuf> square(gdk_pixbuf_new_subpixbuf(decoded, (width - side) / 2, (height - side) / 2, side, side));
  if (!square) return R::fail(AvatarProblem::undecodable);
  // Squares at or under k_avatar_side a side keep their size and are never enlarged.
  if (side > k_avatar_side) {
    // The scaled copy is made from the crop before reset releases the crop.
    square.reset(gdk_pixbuf_scale_simple(square.get(), k_avatar_side, k_avatar_side, GDK_INTERP_BILINEAR));
    if (!square) return R::fail(AvatarProblem::undecodable);
  }

  gchar* buffer = nullptr;
  gsize size = 0;
  // JPEG is encoded again at quality 90; PNG takes no options.
  gboolean saved = png ? gdk_pixbuf_save_to_buffer(square.get(), &buffer, &size, "png", &error, nullptr)
                       : gdk_pixbuf_save_to_buffer(square.get(), &buffer, &size, "jpeg", &error, "quality", "90",
                                                   nullptr);
  g_clear_error(&error);
  if (!saved || !buffer) {
    g_free(buffer);
    return R::fail(AvatarProblem::undecodable);
  }
  // The media type returned is the sniffed one, which matches the format just encoded.
  SquareImage image{std::string(type), std::string(buffer, size)};
  g_free(buffer);
  return R::ok(std::move(image));
}

}  // namespace tomewright::media
