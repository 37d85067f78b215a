// Taps at random, at any pace, in between and in the middle of a walkthrough's moves. The strip must stay
// true, and the level must still be finished.
//
// WANDER_SEEDS sets how many seeds each level gets, and WANDER_FIRST the first of them. WANDER_TRACE
// prints every tap.
#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>
#include <random>

#include "support/player.h"
#include "support/shared_art.h"
#include "support/strip_check.h"

namespace harlowmere {
namespace {

std::uint32_t setting(const char* name, std::uint32_t usual) {
    const char* value = std::getenv(name);
    return value ? static_cast<std::uint32_t>(std::stoul(value)) : usual;
}

class Wanderer {
public:
    Wanderer(int level, std::uint32_t seed)
        : random_(seed),
          game_(sharedArt(), {.seed = seed}),
          player_(game_, walkthroughOf(level), Player::Aim::quick) {}

    void run() {
        player_.beforeTap = [this](const std::string& path) {
            trace(path);
            check(false);
            if (tapsUntilInterruption_ > 0 && --tapsUntilInterruption_ == 0) throw Interruption();
        };
        // Some seeds hardly stray, and some hardly do anything else.
        const std::uint32_t strayPercent = 10 + upTo(50);
        for (int strays = 0; const Move* move = player_.nextMove();) {
            if (strays < 40 && upTo(99) < strayPercent) {
                ++strays;
                strayFrom(*move);
            } else {
                player_.play(*move);
            }
        }
        stray(5);
        player_.finish();
        check(false);
    }

private:
    struct Interruption {};

    std::uint32_t upTo(std::size_t most) { return static_cast<std::uint32_t>(random_() % (most + 1)); }

    /// Begins the move, and strays at one of its taps or just after its last, in mid-animation.
    void strayFrom(const Move& move) {
        tapsUntilInterruption_ = 1 + upTo(upTo(1) == 0 ? 6 : 40);
        try {
            move.play(player_);
        } catch (const Interruption&) {
            trace("(interrupted)");
        }
        tapsUntilInterruption_ = 0;
        stray(1 + upTo(14));
        trace("(recovering)");
        player_.recover();
        if (!player_.level().ended()) check(true);
    }

    void stray(std::uint32_t taps) {
        for (; taps > 0 && game_.screen() == "addlevel"; --taps) {
            std::vector<Reach> controls = player_.finger().controls();
            // These two would abandon the level.
            std::erase_if(controls, [](const Reach& control) {
                return control.clip->name() == "menuBtn" || control.clip->name() == "levelSelectBtn";
            });
            if (!controls.empty()) {
                const Reach& control = controls[upTo(controls.size() - 1)];
                trace("stray " + control.clip->path());
                player_.finger().tap(control.centre);
            }
            check(false);
            game_.wait(std::chrono::milliseconds(upTo(upTo(1) == 0 ? 60 : 700)));
        }
    }

    void check(bool atRest) {
        if (const std::string problem = checkStrip(player_, atRest); !problem.empty()) throw Stuck(problem);
        if (const auto faults = game_.stage.takeFaults(); !faults.empty()) throw Stuck(faults.front());
    }

    void trace(const std::string& what) {
        if (!tracing_) return;
        std::cout << game_.stage.scheduler().now().count() / 1000 << " ms, " << player_.level().currentLabel()
                  << ": " << what << '\n';
    }

    const bool tracing_ = std::getenv("WANDER_TRACE") != nullptr;
    std::mt19937 random_;
    HeadlessGame game_;
    Player player_;
    std::uint32_t tapsUntilInterruption_ = 0;
};

class Wandering : public testing::TestWithParam<int> {};

TEST_P(Wandering, LosesNothingAndMeetsNoDeadEnd) {
    const std::uint32_t first = setting("WANDER_FIRST", 1);
    for (std::uint32_t seed = first; seed < first + setting("WANDER_SEEDS", 10); ++seed) {
        ASSERT_NO_THROW(Wanderer(GetParam(), seed).run()) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(, Wandering, testing::Range(1, lastLevel + 1),
                         [](const auto& test) { return "level" + std::to_string(test.param); });

}  // namespace
}  // namespace harlowmere
