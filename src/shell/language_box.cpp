/*
 * Shows the chosen language in the box, opens and shuts the list by the pointer, and fills the
 * list's entries from the array of languages. A press on an entry's name records the choice,
 * redraws the box, shuts the list and then refreshes the labels under the root.
 */
#include "shell/language_box.h"

#include "shell/label_class.h"

namespace harlowmere {
namespace {

void showChoice(Clip& root, const PlayerLanguage& chosen) {
    setTextIn(chosen.loc1(), root.child("combobox.txt"), chosen.loc1().name);
    root.child("combobox.flag").gotoAndStop(chosen.loc2());
    root.child("langbox").setVisible(false);
}

void click_fun(Clip& root, PlayerLanguage& chosen, const Event& press) {
    Clip& entry = press.currentTarget;
    // The press is armed on the whole entry, but only one that lands on the name counts. A press
    // on the flag changes nothing.
    if (press.target != &entry.child("txt")) return;
    chosen.choose(entry.number(), entry.child("flag").currentFrame());
    showChoice(root, chosen);
    // Must follow `choose`, since the labels look their captions up in whatever language is
    // current at that moment.
    refreshLabels(root);
}

}  // namespace

void startfunloc(Clip& root, PlayerLanguage& chosen) {
    showChoice(root, chosen);
    const auto showList = [&root](bool shown) {
        return [&root, shown](const Event&) {
            // The pointer may leave the box after the box has left the screen.
            if (Clip* list = root.find("langbox")) list->setVisible(shown);
        };
    };
    root.child("combobox").setButtonMode(true);
    for (const char* part : {"combobox", "langbox"}) {
        root.child(part).on(EventType::over, "over_fun", showList(true));
        root.child(part).on(EventType::out, "out_fun", showList(false));
    }
    for (int index = 1; index <= languageCount; ++index) {
        const Language& offered = language(index);
        Clip& entry = root.child("langbox.lb", index);
        entry.arm(EventType::press, "click_fun",
                  [&root, &chosen](const Event& press) { click_fun(root, chosen, press); });
        setTextIn(offered, entry.child("txt"), offered.name);
        entry.child("flag").gotoAndStop(offered.flag);
    }
}

}  // namespace harlowmere
