#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "result.h"

namespace tomewright::media {

inline constexpr std::size_t k_max_avatar_bytes = 1'000'000;
// Stored avatars are at most this many pixels a side: enough for any sheet,
// small enough to serve quickly.
inline constexpr int k_avatar_side = 512;

// Decoding takes about four bytes of memory per pixel: a picture of more
// pixels than this (4096 × 4096, 64 MB decoded) is refused unread.
inline constexpr long long k_max_avatar_pixels = 4096LL * 4096LL;

// too_many_pixels: wider × higher than k_max_avatar_pixels. busy: too many
// avatars are being decoded at once; the client may try again shortly.
enum class AvatarProblem { too_large, not_an_image, undecodable, too_many_pixels, busy };

struct SquareImage {
  std::string media_type;  // "image/png" or "image/jpeg"
  std::string bytes;
};

// "image/png", "image/jpeg" or empty, from the leading bytes alone: what a
// client says a file is decides nothing.
std::string_view sniff_image_type(std::string_view bytes);

// Width and height from the PNG header or a JPEG frame header, without
// decoding: a tiny file that claims a huge picture is refused before it can
// make us allocate for it.
struct Dimensions {
  int width = 0;
  int height = 0;
};
Result<Dimensions, AvatarProblem> image_dimensions(std::string_view bytes);

// At most two run at once (each may hold k_max_avatar_pixels decoded); a
// third waits a few seconds for its turn, then gives up with `busy`.
// Checks, decodes, crops the centre square, shrinks it to k_avatar_side and
// encodes it again in the type it came in.
Result<SquareImage, AvatarProblem> square_avatar(std::string_view bytes);

}  // namespace tomewright::media
