#pragma once

#include <map>
#include <span>

#include "clip/services.h"

namespace harlowmere {

struct AssetFile {
    std::string_view path;
    std::string_view bytes;
};

/// The art, the language tables and the music that the build put into the executable.
std::span<const AssetFile> embeddedFiles();

/// Assets over memory that outlives them.
class AssetTable final : public Assets {
public:
    explicit AssetTable(std::span<const AssetFile> files) {
        for (const AssetFile& file : files) files_[file.path] = file.bytes;
    }

    std::optional<std::string_view> bytes(std::string_view path) const override {
        const auto found = files_.find(path);
        if (found == files_.end()) return std::nullopt;
        return found->second;
    }

    std::vector<std::string> paths() const override {
        std::vector<std::string> all;
        for (const auto& [path, bytes] : files_) all.emplace_back(path);
        return all;
    }

    Application::Progress progress() const {
        std::int64_t total = 0;
        for (const auto& [path, bytes] : files_) total += static_cast<std::int64_t>(bytes.size());
        return {.bytesLoaded = total, .bytesTotal = total};
    }

private:
    std::map<std::string_view, std::string_view> files_;
};

}  // namespace harlowmere
