/*
 * Recognises scripts by extension and turns script content into a content-security-policy hash
 * source. The content is hashed with GLib's SHA-256, and the 32-byte digest is base64-encoded
 * between quotes.
 */
#include "assets/embedder/script_digest.hpp"

#include <glib.h>

namespace tomewright::embedder {

// A case-sensitive suffix match: ".JS" or ".cjs" does not count as a script.
bool is_script_path(std::string_view path) { return path.ends_with(".js") || path.ends_with(".mjs"); }

std::string sha256_policy_source(std::string_view content) {
    GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA256);
    g_checksum_update(checksum, reinterpret_cast<const guchar*>(content.data()), static_cast<gssize>(content.size()));
    guint8 digest[32];
    // The length goes in as the buffer's capacity and comes back as the number of digest bytes
    // written.
    gsize length = sizeof digest;
    g_checksum_get_digest(checksum, digest, &length);
    g_checksum_free(checksum);
    gchar* encoded = g_base64_encode(digest, length);
    std::string source = "'sha256-" + std::string(encoded) + "'";
    g_free(encoded);
    return source;
}

}  // namespace tomewright::embedder
