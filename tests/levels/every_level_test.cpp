// What is asked of each level alike.
#include <gmock/gmock.h>

#include "clip/hit_test.h"
#include "support/player.h"
#include "support/shared_art.h"
#include "support/strip_check.h"

namespace harlowmere {
namespace {

using testing::IsEmpty;

bool canHold(const Symbol& symbol, std::string_view path) {
    const std::size_t dot = path.find('.');
    return std::ranges::any_of(symbol.placements, [&](const Placement& child) {
        return child.name == path.substr(0, dot) &&
               (dot == std::string_view::npos || canHold(*child.symbol, path.substr(dot + 1)));
    });
}

class EveryLevel : public testing::TestWithParam<int> {
protected:
    void TearDown() override { EXPECT_THAT(game.stage.takeFaults(), IsEmpty()); }

    HeadlessGame game{sharedArt()};
    Player player{game, walkthroughOf(GetParam())};
    Level& level = player.level();
};

TEST_P(EveryLevel, IsPlayedFromTheTitleScreenToItsResult) {
    player.beforeTap = [this](const std::string& path) { ASSERT_EQ(checkStrip(player, false), "") << path; };
    player.finish();

    const std::string number = std::to_string(GetParam());
    EXPECT_EQ(game.screen(), GetParam() == 9 ? "scorepage" : "escapepage");
    EXPECT_EQ(game.adverts.requests, player.walkthrough().adverts);
    const auto seconds = game.store.integer("timeCount" + number);
    ASSERT_GT(seconds.value_or(0), 0);
    EXPECT_EQ(game.store.integer("gameScore" + number), 5'000'000 / *seconds);
    EXPECT_THAT(level.strip().items(), IsEmpty()) << "every item has its use";
}

TEST_P(EveryLevel, ShowsATapMarkOnlyWhereATapActs) {
    std::size_t marks = 0;
    player.beforeTap = [&](const std::string& path) {
        const TapMap taps(game.stage.display());
        for (const Point mark : player.finger().marks()) {
            EXPECT_NE(taps.controlAt(mark), nullptr) << "a mark at " << mark.x << ", " << mark.y << " on "
                                                     << level.currentLabel() << ", before " << path;
            ++marks;
        }
    };
    player.finish();
    EXPECT_GT(marks, 0U);
}

TEST_P(EveryLevel, HasTheArtThatItsTablesName) {
    for (const Prop& prop : level.plan().props) {
        EXPECT_TRUE(canHold(level.symbol(), prop.path)) << prop.path;
        for (const std::string& view : prop.liveOn) {
            EXPECT_EQ(std::ranges::count(level.plan().views, view, &View::label), 1)
                << prop.path << " on " << view;
        }
    }
    for (const View& view : level.plan().views) {
        level.gotoAndStop(view.label);
        game.wait(500ms);
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryLevel, testing::Range(1, lastLevel + 1),
                         [](const auto& test) { return "level" + std::to_string(test.param); });

}  // namespace
}  // namespace harlowmere
