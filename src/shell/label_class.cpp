/*
 * Fills a label's text field with the caption that its tag stands for, in the player's current
 * language. Each frame of the clip gets a script that looks the caption up, so `refreshLabels`
 * redoes the lookup just by running the current frame's script.
 */
#include "shell/label_class.h"

#include "shell/language_table.h"

namespace harlowmere {

bool LabelClass::isLabel(const Clip& clip) {
    return clip.tag().starts_with(keyPrefix);
}

LabelClass::LabelClass(Clip& clip, const PlayerLanguage& language, const Bookmark& bookmark)
    : clip_(clip), language_(language), bookmark_(bookmark) {
    // The scripts hold `this`, so the label must stay where it is for as long as they can run.
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) clip.addFrameScript(frame, [this] { hdd(); });
    hdd();
}

std::string LabelClass::key() const {
    const std::string& tag = clip_.tag();
    // This tag is only a stem: with `lev` at 3 the key becomes "IDS_TR_LEVELCOM_3=".
    if (tag == "IDS_TR_LEVELCOM_") return tag + std::to_string(bookmark_.lev) + "=";
    if (tag == "IDS_TR_SOUND_OFF=" && clip_.currentFrame() == 2) return "IDS_TR_SOUND_ON=";
    return tag;
}

void LabelClass::hdd() {
    setTextIn(language_.current(), clip_.child("txt"), language_.getLanguage(key()));
}

void refreshLabels(const Clip& holder) {
    for (const auto& clip : holder.children()) {
        if (LabelClass::isLabel(*clip)) clip->runFrameScript();
        refreshLabels(*clip);
    }
}

void setTextIn(const Language& language, Clip& field, std::string_view text) {
    TextFormat format = field.textFormat();
    format.language = language.tag;
    field.setTextFormat(std::move(format));
    field.setText(std::string(text));
}

}  // namespace harlowmere
