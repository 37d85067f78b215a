/*
 * Turns attribute text into frame sets, numbers, matrices, colours and references. The list
 * readers eat a `string_view` from the front, with `take` reading a number and `skip` passing the
 * separators after it, until nothing is left. One bad item makes the whole value fail, so callers
 * never get half a list.
 */
#include "platform/art/svg_values.h"

#include <charconv>
#include <string>

namespace harlowmere::svg {
namespace {

void skip(std::string_view& text, std::string_view characters) {
    // If only separators are left the search gives `npos`, which `min` turns into the whole
    // length.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(characters)));
}

template <class Number, class... Base>
bool take(std::string_view& text, Number& value, Base... base) {
    // `from_chars` ignores the locale and accepts neither leading spaces nor a plus sign, so
    // separators have to be skipped first. `base` is passed on for integers only.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return error == std::errc();
}

constexpr std::string_view separators = ", \t\r\n";

std::optional<Matrix> transformOf(std::string_view name, const std::vector<double>& v) {
    const std::size_t count = v.size();
    if (name == "translate" && (count == 1 || count == 2))
        return Matrix::translation(v[0], count == 2 ? v[1] : 0);
    if (name == "scale" && (count == 1 || count == 2)) return Matrix::scaling(v[0], v.back());
    if (name == "rotate" && count == 1) return Matrix::rotation(v[0]);
    if (name == "rotate" && count == 3) {
        // The rightmost factor acts first: the centre goes to the origin, the turn is made, and
        // the centre goes back. So rotate(90 10 0) leaves the point (10, 0) where it is.
        return Matrix::translation(v[1], v[2]) * Matrix::rotation(v[0]) * Matrix::translation(-v[1], -v[2]);
    }
    if (name == "skewX" && count == 1) return Matrix{.c = std::tan(v[0] / degreesPerRadian)};
    if (name == "skewY" && count == 1) return Matrix{.b = std::tan(v[0] / degreesPerRadian)};
    if (name == "matrix" && count == 6) return Matrix{v[0], v[1], v[2], v[3], v[4], v[5]};
    return std::nullopt;
}

}  // namespace

std::optional<FrameSet> parseFrames(std::string_view text) {
    FrameSet frames;
    // The body runs at least once, so empty text fails at the first `take` instead of giving an
    // empty set. "1,3-5" sets bits 0, 2, 3 and 4.
    do {
        int first = 0;
        if (!take(text, first)) return std::nullopt;
        int last = first;
        if (text.starts_with('-')) {
            text.remove_prefix(1);
            if (!take(text, last)) return std::nullopt;
        }
        // Checked before the loop, because `set` throws for a bit outside the set.
        if (first < 1 || last < first || last > maxFrames) return std::nullopt;
        for (int frame = first; frame <= last; ++frame) frames.set(static_cast<std::size_t>(frame - 1));
        skip(text, separators);
    } while (!text.empty());
    return frames;
}

// Empty text is no failure but gives an empty list, so callers check the size. Separators are
// optional where a sign parts the numbers: "1-2" is 1 and -2.
std::optional<std::vector<double>> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (skip(text, separators); !text.empty(); skip(text, separators)) {
        if (!take(text, numbers.emplace_back())) return std::nullopt;
    }
    return numbers;
}

std::optional<Matrix> parseTransform(std::string_view text) {
    Matrix product;
    for (skip(text, separators); !text.empty(); skip(text, separators)) {
        const std::size_t open = text.find('(');
        const std::size_t close = text.find(')');
        // A missing "(" is caught too, as `npos` is greater than any position of ")".
        if (close == std::string_view::npos || open > close) return std::nullopt;
        const auto numbers = parseNumbers(text.substr(open + 1, close - open - 1));
        const auto factor = numbers ? transformOf(text.substr(0, open), *numbers) : std::nullopt;
        if (!factor) return std::nullopt;
        // Later transforms act first: "translate(10 0) scale(2)" takes (1, 0) to (2, 0) and then
        // to (12, 0).
        product = product * *factor;
        text.remove_prefix(close + 1);
    }
    return product;
}

std::optional<std::uint32_t> parseColour(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return std::nullopt;
    std::string digits;
    // The short form doubles each digit, so "#abc" is read as aabbcc.
    for (const char digit : text.substr(1)) digits.append(text.size() == 4 ? 2 : 1, digit);
    std::string_view rest = digits;
    std::uint32_t colour = 0;
    // Reading stops at the first character that isn't a hex digit, so a leftover means a bad
    // colour.
    if (!take(rest, colour, 16) || !rest.empty()) return std::nullopt;
    return colour;
}

std::optional<std::string_view> parseReference(std::string_view attribute, std::string_view value) {
    if (attribute == "href" || attribute == "xlink:href") return value;
    if (!value.starts_with("url(") || !value.ends_with(')')) return std::nullopt;
    // Five characters go, "url(" and ")": "url(#sky)" gives "#sky".
    return value.substr(4, value.size() - 5);
}

}  // namespace harlowmere::svg
