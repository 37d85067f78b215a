// A label clip shows one caption in its text field `txt`. Its tag in the art is the caption's key.
#pragma once

#include <string_view>

#include "clip/clip.h"
#include "shell/bookmark.h"
#include "shell/player_language.h"

namespace harlowmere {

class LabelClass {
public:
    static bool isLabel(const Clip& clip);

    /// Looks the caption up now, and again whenever the clip changes frame.
    LabelClass(Clip& clip, const PlayerLanguage& language, const Bookmark& bookmark);

private:
    std::string key() const;
    void hdd();

    Clip& clip_;
    const PlayerLanguage& language_;
    const Bookmark& bookmark_;
};

/// Makes every label inside `holder` look its caption up again.
void refreshLabels(const Clip& holder);

/// Fills a text field, in that language's letter forms.
void setTextIn(const Language& language, Clip& field, std::string_view text);

}  // namespace harlowmere
