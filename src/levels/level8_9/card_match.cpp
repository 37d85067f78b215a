#include "levels/level8_9/card_match.h"

#include <utility>

#include "levels/common/running_puzzle.h"

namespace harlowmere {
namespace {

constexpr int pairs = 3;
constexpr Duration mismatchShows = 400ms;

class RunningMatch : RunningPuzzle<CardMatch> {
public:
    RunningMatch(CardMatch plan, Level& level, Clip& puzzle) : RunningPuzzle(std::move(plan), level, puzzle) {
        armCards();
    }

private:
    void forEachCard(const std::function<void(Clip&)>& visit) const {
        for (const char* row : {"s", "ss"}) {
            for (int number = 1; number <= pairs; ++number) visit(puzzle_.child(row, number));
        }
    }

    void armCards() {
        forEachCard([this](Clip& card) {
            card.arm(EventType::press, "click_fun",
                     [this](const Event& event) { turn(event.currentTarget); });
        });
    }

    void turn(Clip& card) {
        card.gotoAndStop(CardMatch::faceUp);
        card.disarm();
        // The waiting card takes no press, so a card of its number can only be its partner.
        if (waiting_ == 0) {
            waiting_ = card.number();
        } else if (std::exchange(waiting_, 0) != card.number()) {
            undo();
        } else if (++count_ == pairs) {
            run(plan_.onSolved);
        }
    }

    void undo() {
        count_ = 0;
        armCards();
        after(mismatchShows, [this] {
            if (count_ < pairs) forEachCard([](Clip& card) { card.gotoAndStop(CardMatch::faceDown); });
        });
    }

    int waiting_ = 0;  ///< The number of the card that is up without its partner.
    int count_ = 0;    ///< Of the pairs made since the last undo.
};

}  // namespace

void CardMatch::operator()(Level& level, Clip& puzzle) const {
    puzzle.attach<RunningMatch>(*this, level, puzzle);
}

}  // namespace harlowmere
