// The store as one flat JSON object in `Tollvane.json`, replaced atomically and durably at each flush.
//
// A file that can't be understood is set aside under another name, and the store starts empty. A flush
// that fails leaves the old file whole. Both are reported on stderr, and neither stops the game.
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "clip/services.h"

namespace harlowmere {

class FileStore final : public Store {
public:
    /// With an empty `folder`, nothing is read or kept.
    explicit FileStore(const std::filesystem::path& folder);
    ~FileStore() override;

    std::optional<std::int64_t> integer(const std::string& key) const override;
    std::optional<std::string> text(const std::string& key) const override;
    void setInteger(const std::string& key, std::int64_t value) override;
    void setText(const std::string& key, const std::string& value) override;
    void flush() override;

private:
    void setAside();

    std::filesystem::path file_;
    std::unique_ptr<nlohmann::json> values_;
};

}  // namespace harlowmere
