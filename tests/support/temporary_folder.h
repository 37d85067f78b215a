/*
 * Makes a folder with a unique name and deletes it, contents included, with the object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace harlowmere {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "harlowmere-XXXXXX";
        path = mkdtemp(name.data());
    }
    // A copy would delete the folder while the first still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

}  // namespace harlowmere
