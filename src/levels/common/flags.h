// A level's progress is a set of flags in numbered families, and its tables test them with conditions:
//
//     constexpr Flag waterDyed = use(1);
//     const Condition ready = waterDyed && !taken(knife);
#pragma once

#include <compare>
#include <functional>
#include <set>
#include <string_view>

namespace harlowmere {

struct Item {
    int number = 0;
    auto operator<=>(const Item&) const = default;
};

struct Flag {
    std::string_view family;
    int number = 0;
    auto operator<=>(const Flag&) const = default;
};

/// The flags that are set.
using Flags = std::set<Flag>;

struct Family {
    std::string_view name;
    constexpr Flag operator()(int number) const { return {name, number}; }
};

/// The item has been picked up: `n` in levels 1 to 3, `th` in levels 4 to 9.
constexpr Flag taken(Item item) {
    return {"taken", item.number};
}

class Condition {
public:
    /// Always true.
    Condition() = default;
    Condition(Flag flag) : test_([flag](const Flags& flags) { return flags.contains(flag); }) {}
    explicit Condition(std::function<bool(const Flags&)> test) : test_(std::move(test)) {}

    bool holdsIn(const Flags& flags) const { return !test_ || test_(flags); }

private:
    std::function<bool(const Flags&)> test_;
};

Condition operator!(const Condition& condition);
Condition operator&&(const Condition& left, const Condition& right);
Condition operator||(const Condition& left, const Condition& right);
Condition never();
/// Every flag of the family from `first` to `last`.
Condition allOf(Family family, int first, int last);

}  // namespace harlowmere
