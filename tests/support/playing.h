#pragma once

#include <gmock/gmock.h>

#include "support/player.h"
#include "support/shared_art.h"

namespace harlowmere {

/// A test fixture: a game at the start of a level. The test fails if code and art disagree on the way.
template <int number>
class Playing : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(game.stage.takeFaults(), testing::IsEmpty()); }

    const std::string& view() const { return level.currentLabel(); }
    int frameOf(const std::string& path) const { return level.child(path).currentFrame(); }
    /// Taps at once, where `player.tap` would wait for the control and then pause.
    bool tapNow(const std::string& path) const { return player.finger().tap(path); }

    HeadlessGame game{sharedArt()};
    Player player{game, walkthroughOf(number)};
    Level& level = player.level();
};

}  // namespace harlowmere
