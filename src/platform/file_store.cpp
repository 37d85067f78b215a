/*
 * Holds the stored values as a JSON object in memory, read once at construction and written out
 * whole by `flush`. The getters and setters touch only that object, so a change outlasts the
 * process only if `flush` follows it. An empty `file_` means there is nowhere to write, and
 * `flush` then does nothing.
 */
#include "platform/file_store.h"

#include <glib.h>

#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

namespace harlowmere {
namespace {

// Looks at a link itself and not its target, so a dangling symlink still counts as present.
bool isThere(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

// Gives null if the file can't be read and a discarded value if it doesn't parse, as exceptions
// are off; the constructor's `is_object` test rejects both.
nlohmann::json readJson(const std::filesystem::path& file) {
    gchar* bytes = nullptr;
    gsize size = 0;
    if (!g_file_get_contents(file.c_str(), &bytes, &size, nullptr)) return nullptr;
    nlohmann::json parsed = nlohmann::json::parse(bytes, bytes + size, nullptr, false);
    g_free(bytes);
    return parsed;
}

}  // namespace

FileStore::FileStore(const std::filesystem::path& folder)
    : values_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {
    if (folder.empty()) return;
    file_ = folder / "Tollvane.json";
    if (!isThere(file_)) return;
    if (nlohmann::json stored = readJson(file_); stored.is_object()) {
        *values_ = std::move(stored);
    } else {
        setAside();
    }
}

FileStore::~FileStore() = default;

void FileStore::setAside() {
    std::filesystem::path aside;
    int number = 0;
    // A rename would replace an existing file, so the first free number is taken: with
    // `.damaged-1` present, the name ends in `.damaged-2`.
    do {
        aside = file_.string() + ".damaged-" + std::to_string(++number);
    } while (isThere(aside));

    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    std::cerr << "harlowmere: can't read " << file_.string();
    if (error) {
        std::cerr << " or move it (" << error.message() << "), so progress won't be saved\n";
        // The unreadable file is still in place, and without its path `flush` can't overwrite it.
        file_.clear();
    } else {
        std::cerr << "; it is kept as " << aside.filename().string() << '\n';
    }
}

std::optional<std::int64_t> FileStore::integer(const std::string& key) const {
    const auto found = values_->find(key);
    if (found == values_->end() || !found->is_number()) return std::nullopt;
    // Up to 2^53 a double holds every whole number exactly. A stored 3.0 gives 3, while 2.5 or
    // 1e300 counts as absent.
    constexpr double largestExact = 1LL << 53;
    const auto value = found->get<double>();
    if (value != std::trunc(value) || std::abs(value) > largestExact) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

std::optional<std::string> FileStore::text(const std::string& key) const {
    const auto found = values_->find(key);
    if (found == values_->end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

void FileStore::setInteger(const std::string& key, std::int64_t value) {
    (*values_)[key] = value;
}

void FileStore::setText(const std::string& key, const std::string& value) {
    (*values_)[key] = value;
}

void FileStore::flush() {
    if (file_.empty()) return;
    std::error_code ignored;  // The write below fails too, and says why.
    std::filesystem::create_directories(file_.parent_path(), ignored);

    // Invalid UTF-8 in a value becomes U+FFFD, where the default handler would throw.
    const std::string json = values_->dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    const auto flags =
        static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_DURABLE);
    GError* error = nullptr;
    if (!g_file_set_contents_full(file_.c_str(), json.data(), static_cast<gssize>(json.size()), flags, 0600,
                                  &error)) {
        std::cerr << "harlowmere: progress was not saved: " << error->message << '\n';
        g_error_free(error);
    }
}

}  // namespace harlowmere
