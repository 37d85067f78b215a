// Each level's time and score, and their place in the store.
//
// A level's time is never reset: playing it again carries on from its total. A time stored without a
// score is provisional, and later saves replace it. Once a score is stored, the result never changes.
#pragma once

#include <array>
#include <cstdint>

#include "clip/services.h"
#include "shell/bookmark.h"

namespace harlowmere {

class Progress {
public:
    explicit Progress(Store& store) : store_(store) { final_refresh(); }

    int gameScore(int level) const { return results_.at(slot(level)).gameScore; }
    std::int64_t overallScore() const { return total(&Result::gameScore); }
    /// In seconds.
    std::int64_t overallTime() const { return total(&Result::timeCount); }

    /// Adds a second to the level's time.
    void timerFunc(int level);
    /// Turns the level's time into its score.
    void scoreFunc(int level);
    /// Saves every level. One that already has a stored result gets that result back.
    void incFunc();
    /// Takes every score and time that the store holds.
    void final_refresh();

private:
    /// 0 stands for none, and is never stored.
    struct Result {
        int timeCount = 0;
        int gameScore = 0;
    };

    static std::size_t slot(int level) { return static_cast<std::size_t>(level - 1); }
    std::int64_t total(int Result::*part) const;
    void load(int level);
    void save(int level);

    Store& store_;
    std::array<Result, levelCount> results_;
};

}  // namespace harlowmere
