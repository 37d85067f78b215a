/*
 * Scans the table line by line for a key without copying, so the result is a view that lasts only
 * as long as the table's text.
 */
#include "shell/language_table.h"

#include <algorithm>
#include <bit>

namespace harlowmere {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

/// Counts in 16-bit units, and never cuts a character in two.
std::string_view dropUnits(std::string_view text, std::size_t units) {
    std::size_t at = 0;
    for (std::size_t dropped = 0; dropped < units && at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The leading one bits give the sequence's length: none for ASCII, raised to 1, and two
        // for "é".
        const auto bytes = static_cast<std::size_t>(std::max(1, std::countl_one(lead)));
        // Four bytes make a surrogate pair in UTF-16, hence two units.
        dropped += bytes == 4 ? 2 : 1;
        at += bytes;
    }
    return text.substr(std::min(at, text.size()));
}

}  // namespace

std::string_view lookUp(std::string_view table, std::string_view key) {
    if (table.starts_with(byteOrderMark)) table.remove_prefix(byteOrderMark.size());
    for (;;) {
        const std::size_t end = table.find('\n');
        std::string_view line = table.substr(0, end);
        line = line.substr(0, line.find('|'));
        // `rfind` finds the last occurrence, so 0 rules out a line that repeats the key.
        if (line.rfind(key) == 0 || end == std::string_view::npos) return dropUnits(line, key.size());
        table.remove_prefix(end + 1);
    }
}

}  // namespace harlowmere
