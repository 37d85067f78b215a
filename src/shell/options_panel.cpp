/*
 * Wires the options button and the panel that it slides in during a level. Opening pauses the
 * level's clock and shows the `stopPanel` cover, and closing undoes both. The level-select and
 * menu buttons jump to another screen instead, without sliding the panel back.
 */
#include "shell/options_panel.h"

#include "shell/adverts.h"
#include "shell/buttons.h"
#include "shell/screens.h"
#include "shell/settings.h"

namespace harlowmere {
namespace {

constexpr Duration slideTime = 500ms;
constexpr double openY = 390;
constexpr double closedY = -390;

}  // namespace

OptionsPanel::OptionsPanel(Clip& root, int level, LevelClock& clock, Music& music, const Services& services)
    : root_(root),
      panel_(root.child("optionsPanel")),
      clock_(clock),
      music_(music),
      adverts_(services.adverts) {
    using enum EventType;
    // Levels count from 1 and the addresses from 0, so level 1 takes element 0.
    const std::string_view walkthrough = settings::walkthroughs.at(static_cast<std::size_t>(level - 1));
    // The listeners that hold `this` need the object to stay in place for as long as they can
    // fire.
    root.child("options").arm(click, "optionsFunc", [this](const Event&) { optionsFunc(); });
    panel_.child("closeOp").arm(click, "closeOptionsPanel", [this](const Event&) { closeOptionsPanel(); });
    panel_.child("sound").arm(click, "muteFunc", [this](const Event&) { muteFunc(); });
    panel_.child("walk_mc").arm(click, "walkFun", opens(services.application, walkthrough));
    panel_.child("levelSelectBtn").arm(click, "optionsLevSel", goesTo(root, screens::levelPage));
    panel_.child("menuBtn").arm(click, "menuFunc", [this](const Event&) { menuFunc(); });
    // The switch outlasts this object, so the button has to take up its present state.
    showSoundSwitch();
}

void OptionsPanel::optionsFunc() {
    interAdFun(adverts_);
    clock_.pause();
    root_.child("stopPanel").setVisible(true);
    panel_.tween({.time = slideTime, .y = openY});
}

void OptionsPanel::closeOptionsPanel() {
    // Lifts only the pause: if the level hasn't started its clock yet, nothing ticks until it
    // does.
    clock_.resume();
    root_.child("stopPanel").setVisible(false);
    panel_.tween({.time = slideTime, .y = closedY});
}

void OptionsPanel::muteFunc() {
    music_.toggle();
    showSoundSwitch();
}

void OptionsPanel::menuFunc() {
    music_.stop();
    root_.gotoAndStop(screens::title);
}

void OptionsPanel::showSoundSwitch() {
    panel_.child("sound").gotoAndStop(music_.switchedOff() ? 2 : 1);
}

}  // namespace harlowmere
