#include "shell/player_language.h"

#include <algorithm>

#include "shell/language_table.h"
#include "shell/stored_value.h"

namespace harlowmere {

PlayerLanguage::PlayerLanguage(const Assets& assets, Store& store) : assets_(assets), store_(store) {
    // The three are saved together, so a language index that can't be used takes its name and flag with it.
    const auto index = storedCount(store, "strloc", languageCount);
    if (!index) return;
    strloc_ = *index;
    const auto named = std::ranges::find(languages, store.text("loc1").value_or(""), &Language::name);
    if (named == languages.end()) return;
    loc1_ = &*named;
    loc2_ = storedCount(store, "loc2", languageCount).value_or(1);
}

std::string_view PlayerLanguage::getLanguage(std::string_view key) const {
    return lookUp(assets_.bytes(current().table).value_or(""), key);
}

void PlayerLanguage::choose(int index, int flagFrame) {
    strloc_ = index;
    loc1_ = &language(index);
    loc2_ = flagFrame;
    loadcook();
}

void PlayerLanguage::loadcook() {
    store_.setInteger("strloc", strloc_);
    store_.setText("loc1", std::string(loc1_->name));
    store_.setInteger("loc2", loc2_);
    store_.flush();
}

}  // namespace harlowmere
