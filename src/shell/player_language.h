#pragma once

#include <string_view>

#include "clip/services.h"
#include "shell/languages.h"

namespace harlowmere {

/// The player's language, which is kept in the store. English until one has been chosen.
class PlayerLanguage {
public:
    PlayerLanguage(const Assets& assets, Store& store);

    const Language& current() const { return language(strloc_); }
    /// The current language's value for a key such as "IDS_TR_PLAY=".
    std::string_view getLanguage(std::string_view key) const;

    // What the language box shows: a language's name, and a frame of the flag clip.
    const Language& loc1() const { return *loc1_; }
    int loc2() const { return loc2_; }

    /// Changes the language and saves the choice.
    void choose(int index, int flagFrame);

private:
    void loadcook();

    const Assets& assets_;
    Store& store_;
    int strloc_ = 1;
    const Language* loc1_ = &language(1);
    int loc2_ = 1;
};

}  // namespace harlowmere
