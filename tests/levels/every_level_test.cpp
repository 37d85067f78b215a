// What is asked of each level alike.
#include <gmock/gmock.h>

#include "clip/hit_test.h"
#include "platform/paint/display_list.h"
#include "support/player.h"
#include "support/shared_art.h"
#include "support/strip_check.h"

namespace harlowmere {
namespace {

using testing::IsEmpty;

/// A picture where it lies on the stage.
using Placed = std::tuple<const Picture*, long, long, long, long>;

// Keys each picture by its scale in thousandths and its position in whole units, so that tiny
// differences between two layouts do not count: a scale of 0.5 at x 99.6 is kept as 500 and 100.
// When areas is given, it also gets the area of each bounding box within the stage; a picture
// wholly off the stage is in the set but has no area.
std::set<Placed> picturesOf(Clip& top, std::map<Placed, double>* areas = nullptr) {
    std::set<Placed> pictures;
    const Rect stage = Rect::at(0, 0, Stage::width, Stage::height);
    for (const DisplayItem& item : displayList(top, Matrix())) {
        if (!item.picture || item.picture->marks) continue;
        const Matrix& m = item.toScreen;
        const Placed placed{item.picture, std::lround(m.a * 1000), std::lround(m.d * 1000), std::lround(m.tx),
                            std::lround(m.ty)};
        pictures.insert(placed);
        if (!areas) continue;
        Rect box;
        for (const Figure& figure : item.picture->figures) box = box.united(figure.boundsUnder(m));
        box = box.intersection(stage);
        if (!box.empty()) (*areas)[placed] += box.width() * box.height();
    }
    return pictures;
}

/// The share of what shows, by area, that was drawn already: in the copy, or in what showed before.
double shareAlike(Clip& shown, Clip& copy, std::set<Placed> drawn) {
    drawn.merge(picturesOf(copy));
    std::map<Placed, double> areas;
    picturesOf(shown, &areas);
    double all = 0;
    double alike = 0;
    for (const auto& [placed, area] : areas) {
        all += area;
        if (drawn.contains(placed)) alike += area;
    }
    // With boxes of 300 and 100 and only the larger one drawn already, this is 0.75. An empty view
    // counts as wholly alike, which also avoids dividing by zero.
    return all > 0 ? alike / all : 1;
}

// Follows a dotted path through the symbols' placements, one name per call: "a.b" needs a child a
// whose symbol can hold b. Several placements may share a name, so each is tried until one leads
// to the end.
bool canHold(const Symbol& symbol, std::string_view path) {
    const std::size_t dot = path.find('.');
    return std::ranges::any_of(symbol.placements, [&](const Placement& child) {
        return child.name == path.substr(0, dot) &&
               (dot == std::string_view::npos || canHold(*child.symbol, path.substr(dot + 1)));
    });
}

class EveryLevel : public testing::TestWithParam<int> {
protected:
    // A fault that is reported during a test and not taken makes it fail, so the tests below need
    // not look for faults themselves.
    void TearDown() override { EXPECT_THAT(game.stage.takeFaults(), IsEmpty()); }

    // Keep this order: player is built on game, and level is taken from player.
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
    // Must hold before the score is checked, which divides by it: 400 seconds make 12,500.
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
    // Without a single mark the check above would never have been put to use.
    EXPECT_GT(marks, 0U);
}

TEST_P(EveryLevel, DrawsAheadEachViewThatATapLeadsToAsItThenShows) {
    std::map<std::string, std::shared_ptr<Clip>> ahead;
    std::set<Placed> shownBefore;
    Flags flagsBefore;
    std::string before = level.currentLabel();
    int arrivals = 0;
    int foreseen = 0;
    // Compares the present view with what was recorded before the previous tap: if the label
    // changed, it counts the arrival and looks for a copy foreseen under that label. Then it
    // records this view's copies, pictures and flags for the next round.
    player.beforeTap = [&](const std::string& path) {
        const std::string now = level.currentLabel();
        if (now != before) {
            ++arrivals;
            foreseen += ahead.contains(now) ? 1 : 0;
            // Only a tap that changes nothing on its way can find the view just as it was foreseen, and a
            // view's entry may yet deal out its puzzle afresh.
            if (ahead.contains(now) && level.flags() == flagsBefore) {
                EXPECT_GT(shareAlike(level, *ahead.at(now), shownBefore), 0.9)
                    << now << " from " << before << ", before " << path;
            }
            // Copies are dropped on arrival only; while the player stays in a view, newer ones
            // replace older ones with the same label.
            ahead.clear();
        }
        for (const Foresight& make : game.stage.takeForeseen()) {
            if (const auto copy = make()) ahead[copy->currentLabel()] = copy;
        }
        shownBefore = picturesOf(level);
        flagsBefore = level.flags();
        before = now;
    };
    player.finish();
    // Some props lead to close-ups of their own by ways that are not known before they are tapped.
    EXPECT_GT(foreseen, arrivals * 8 / 10);
}

TEST_P(EveryLevel, HasTheArtThatItsTablesName) {
    for (const Prop& prop : level.plan().props) {
        EXPECT_TRUE(canHold(level.symbol(), prop.path)) << prop.path;
        for (const std::string& view : prop.liveOn) {
            EXPECT_EQ(std::ranges::count(level.plan().views, view, &View::label), 1)
                << prop.path << " on " << view;
        }
    }
    // Asserts nothing itself: entering every view brings out faults, which TearDown then finds.
    for (const View& view : level.plan().views) {
        level.gotoAndStop(view.label);
        game.wait(500ms);
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryLevel, testing::Range(1, lastLevel + 1),
                         [](const auto& test) { return "level" + std::to_string(test.param); });

}  // namespace
}  // namespace harlowmere
