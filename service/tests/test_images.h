/*
 * Builds and measures test images through gdk-pixbuf. make_image paints a two-colour RGB picture
 * and encodes it in the given format. decoded_size feeds bytes to a loader and reports the decoded
 * width and height.
 */
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <string>

namespace tomewright::testing {

// A width x height picture, red on the left half and blue on the right, as
// PNG or JPEG bytes.
inline std::string make_image(int width, int height, const char* type) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
  int stride = gdk_pixbuf_get_rowstride(pixbuf);
  guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Rows are addressed by rowstride, which may exceed width * 3 because of padding. Each pixel
      // takes three bytes since no alpha channel was requested.
      guchar* p = pixels + y * stride + x * 3;
      // With integer halving, a width of 5 makes columns 0 and 1 red and columns 2 to 4 blue.
      bool left = x < width / 2;
      p[0] = left ? 255 : 0;
      p[1] = 0;
      p[2] = left ? 0 : 255;
    }
  }
  gchar* buffer = nullptr;
  gsize size = 0;
  gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, type, nullptr, nullptr);
  std::string bytes(buffer, size);
  g_free(buffer);
  g_object_unref(pixbuf);
  return bytes;
}

struct DecodedSize {
  int width = 0;
  int height = 0;
};

inline DecodedSize decoded_size(const std::string& bytes) {
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(bytes.data()), bytes.size(), nullptr);
  gdk_pixbuf_loader_close(loader, nullptr);
  DecodedSize size;
  // When the bytes do not decode, no pixbuf exists and the size stays 0 by 0.
  if (GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader)) {
    size = {gdk_pixbuf_get_width(pixbuf), gdk_pixbuf_get_height(pixbuf)};
  }
  g_object_unref(loader);
  return size;
}

}  // namespace tomewright::testing
