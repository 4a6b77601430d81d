/*
 * Gives a test its own scratch directory: the constructor creates a uniquely named folder under
 * the system temp path, and the destructor deletes it with its contents. Copying is disabled so
 * one object owns each folder.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace tomewright::testing {

// A fresh directory under the system's temporary folder, removed afterwards.
class TempDirectory {
public:
    TempDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tomewright-test-XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in place, so pattern becomes the created path; on failure
        // m_path stays empty.
        m_path = ::mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
    }
    ~TempDirectory() {
        // Errors are ignored so the destructor cannot throw.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace tomewright::testing
