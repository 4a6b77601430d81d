/*
 * Compresses a whole buffer in one call to the Brotli encoder at its highest quality and largest
 * window. The output is first sized to the encoder's worst-case bound and then trimmed to the
 * bytes actually written.
 */
#include "assets/embedder/brotli_encoding.hpp"

#include <brotli/encode.h>

namespace tomewright::embedder {

Result<std::string, std::string> brotli_encode(std::string_view data) {
    std::string compressed(BrotliEncoderMaxCompressedSize(data.size()), '\0');
    // The encoder's bound is zero only when the worst-case size would not fit in a size_t.
    if (compressed.empty()) {
        return fail(std::string("input too large to compress"));
    }
    // This goes in as the buffer's capacity and comes back as the length actually written, which
    // the resize below uses.
    std::size_t compressed_size = compressed.size();
    const bool ok = BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_MAX_WINDOW_BITS, BROTLI_MODE_GENERIC,
                                          data.size(), reinterpret_cast<const uint8_t*>(data.data()),
                                          &compressed_size, reinterpret_cast<uint8_t*>(compressed.data()));
    if (!ok) {
        return fail(std::string("brotli compression failed"));
    }
    compressed.resize(compressed_size);
    return compressed;
}

}  // namespace tomewright::embedder
