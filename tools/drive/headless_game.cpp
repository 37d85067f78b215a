/*
 * Assembles a playable game from the art, the recording services and the root clip, and drives it
 * to a chosen level. The constructor puts the root on the stage, and the accessors read the game's
 * state back from the clip tree.
 */
#include "drive/headless_game.h"

#include "drive/finger.h"
#include "levels/catalogue.h"
#include "levels/common/level.h"
#include "nature/random_number.h"
#include "shell/mainclass.h"

namespace harlowmere {

HeadlessGame::HeadlessGame(GameArt& art, const GameOptions& options)
    : store(options.storeFolder), stage(art.library) {
    application.progress = art.assets.progress();
    LevelFactory levels = levelFactory(stage, randomNumber::seeded(options.seed));
    // The stage is bound by reference, which leaves a factory that takes the number and the root.
    if (options.levels) levels = std::bind_front(options.levels, std::ref(stage));
    const Services services{
        .assets = art.assets, .application = application, .sound = sound, .store = store, .adverts = adverts};
    root_ = std::make_shared<Mainclass>(stage, services, std::move(levels));
    stage.content().addChild(root_);
}

const std::string& HeadlessGame::screen() const {
    return root_->currentLabel();
}

Level* HeadlessGame::level() const {
    const Clip* container = root_->find("cont_mc");
    if (!container || container->children().empty()) return nullptr;
    // Null also when the clip on display is no Level, as replacement levels may be.
    return dynamic_cast<Level*>(container->children().front().get());
}

bool HeadlessGame::startLevel(int number) {
    const Finger finger(stage, 8);
    if (screen().empty()) wait(3s);
    if (screen() == "playPage" && !finger.tap("play_btn")) return false;
    const std::string button = "levl" + std::to_string(number);
    // Pages back until the button can be reached or the arrow can't, then forward likewise.
    for (const char* arrow : {"prevlevel", "nextlevel"}) {
        while (!finger.reach(button) && finger.tap(arrow)) wait(1100ms);
    }
    if (!finger.tap(button)) return false;
    wait(200ms);
    return true;
}

}  // namespace harlowmere
