/*
 * Decompresses in one call into a buffer of exactly expected_size bytes. Output that would be
 * longer makes BrotliDecoderDecompress fail, and shorter output leaves decoded_size smaller; both
 * come back as errors.
 */
#include "assets/brotli_decoding.hpp"

#include <brotli/decode.h>

namespace tomewright::assets {

Result<std::string, std::string> brotli_decode(std::string_view compressed, std::size_t expected_size) {
    std::string decoded(expected_size, '\0');
    // Passed in as the buffer's capacity and set by the call to the number of bytes written.
    std::size_t decoded_size = decoded.size();
    const auto status =
        BrotliDecoderDecompress(compressed.size(), reinterpret_cast<const uint8_t*>(compressed.data()),
                                &decoded_size, reinterpret_cast<uint8_t*>(decoded.data()));
    if (status != BROTLI_DECODER_RESULT_SUCCESS) {
        return fail(std::string("corrupt or oversized brotli stream"));
    }
    if (decoded_size != expected_size) {
        return fail(std::string("brotli stream is shorter than its recorded size"));
    }
    return decoded;
}

}  // namespace tomewright::assets
