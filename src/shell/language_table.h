// A language table is UTF-8 behind a byte-order mark, with one `IDS_TR_NAME=value` to a line. A line
// counts only as far as its first "|".
#pragma once

#include <string_view>

namespace harlowmere {

constexpr std::string_view keyPrefix = "IDS_TR_";

/// The rest of the first line that begins with `key`, "=" included, and holds it only once. Failing that,
/// the last line from the key's length on, which is nothing when the table ends with a line feed.
std::string_view lookUp(std::string_view table, std::string_view key);

}  // namespace harlowmere
