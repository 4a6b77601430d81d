/*
 * Reads and writes the JSON store files. Loading gives an empty object for a missing file. A file
 * that is too large or not a JSON object is renamed aside with a timestamp, and loading then
 * starts empty. Saving writes the full text to a temporary file beside the target, syncs it,
 * renames it over the target and syncs the folder. ensure_private_directory creates missing
 * parents first, each requested with owner-only permissions.
 */
#include "services/settings_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>

#include "services/arguments.hpp"

namespace tomewright::services {
namespace {

namespace fs = std::filesystem;

std::string describe_errno(const std::string& what, int error) { return what + ": " + std::strerror(error); }

// Gives UTC time as year, month, day, 'T', hours, minutes, seconds and 'Z' with no separators, so
// names built from it sort by time.
std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

Result<fs::path, std::string> move_aside(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + timestamp();
    // Tries the plain name, then the "-1" to "-99" suffixes, skipping names that exist. A second
    // bad file within the same second therefore gets a suffix rather than replacing the first.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path target = attempt == 0 ? fs::path(base) : fs::path(base + "-" + std::to_string(attempt));
        std::error_code exists_error;
        if (fs::exists(target, exists_error)) continue;
        std::error_code error;
        fs::rename(file, target, error);
        if (error) return fail("cannot move the unreadable store aside: " + error.message());
        return target;
    }
    return fail(std::string("cannot find a free name to move the unreadable store aside"));
}

// write may store fewer bytes than asked. The loop advances past what was written and retries
// after EINTR; any other error stops it.
bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Syncing the folder makes the rename itself durable. A failure to open or sync is ignored,
// because the file content was already synced.
void sync_directory(const fs::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

Result<LoadedSettings, std::string> load_settings_file(const fs::path& file) {
    std::error_code error;
    const auto status = fs::status(file, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        return fail("cannot read the store: " + error.message());
    }
    if (!fs::exists(status)) {
        return LoadedSettings{};
    }
    if (!fs::is_regular_file(status)) {
        return fail(std::string("the store is not a regular file"));
    }
    const auto size = fs::file_size(file, error);
    if (error) {
        return fail("cannot read the store: " + error.message());
    }

    // Starts as discarded, so a file over the size limit is never read and takes the move-aside
    // path like unparsable text.
    nlohmann::json parsed = nlohmann::json::value_t::discarded;
    if (size <= k_max_settings_file_bytes) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            return fail(describe_errno("cannot open the store", errno));
        }
        const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) {
            return fail(std::string("cannot read the store"));
        }
        // With exceptions off, invalid JSON yields a discarded value instead of throwing.
        parsed = nlohmann::json::parse(content, nullptr, /*allow_exceptions=*/false);
    }
    if (!parsed.is_discarded() && parsed.is_object()) {
        return LoadedSettings{std::move(parsed), {}};
    }
    auto moved = move_aside(file);
    if (!moved) {
        return fail(moved.error());
    }
    return LoadedSettings{nlohmann::json::object(), std::move(moved).value()};
}

Result<bool, std::string> save_settings_file(const fs::path& file, const nlohmann::json& values) {
    const std::string content = to_json_text(values) + "\n";
    std::string temporary = file.string() + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return fail(describe_errno("cannot create a temporary file beside the store", errno));
    }
    // mkostemp already creates the file 0600; fchmod only guards a changed umask policy.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    const bool written = write_all(fd, content) && ::fsync(fd) == 0;
    // errno is saved before close can change it, so a write or fsync failure is reported with its
    // own cause.
    const int write_error = errno;
    if (::close(fd) != 0 || !written) {
        ::unlink(temporary.c_str());
        return fail(describe_errno("cannot write the store", written ? errno : write_error));
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int rename_error = errno;
        ::unlink(temporary.c_str());
        return fail(describe_errno("cannot replace the store", rename_error));
    }
    sync_directory(file.parent_path());
    return true;
}

Result<bool, std::string> ensure_private_directory(const fs::path& directory) {
    std::error_code error;
    if (fs::is_directory(directory, error)) {
        return true;
    }
    // Recursion stops at the root, whose parent path is itself. EEXIST is accepted in case the
    // folder appears between the check and mkdir.
    if (directory.has_parent_path() && directory.parent_path() != directory) {
        auto parent = ensure_private_directory(directory.parent_path());
        if (!parent) return parent;
    }
    if (::mkdir(directory.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        return fail(describe_errno("cannot create " + directory.string(), errno));
    }
    return true;
}

}  // namespace tomewright::services
