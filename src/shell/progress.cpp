/*
 * Keeps each level's result in memory and reconciles it with the store. timerFunc and scoreFunc
 * change results_ alone; incFunc writes it out, and final_refresh only reads. Whatever storedCount
 * turns down leaves the value in memory as it is.
 */
#include "shell/progress.h"

#include <limits>

#include "shell/stored_value.h"

namespace harlowmere {
namespace {

constexpr int bestScore = 50000 * 100;  ///< For a level finished in one second.
constexpr int longestTime = std::numeric_limits<int>::max();

std::string scoreKey(int level) {
    return "gameScore" + std::to_string(level);
}

std::string timeKey(int level) {
    return "timeCount" + std::to_string(level);
}

}  // namespace

void Progress::timerFunc(int level) {
    int& seconds = results_.at(slot(level)).timeCount;
    // Stops at the largest int, since one more would overflow.
    if (seconds < longestTime) ++seconds;
}

void Progress::scoreFunc(int level) {
    Result& result = results_.at(slot(level));
    // Whole-number division: 90 seconds give 55555. A time of 0 gives 0, which means no score.
    result.gameScore = result.timeCount > 0 ? bestScore / result.timeCount : 0;
}

void Progress::incFunc() {
    store_.setInteger("selectCnt", levelCount);  // Every level is open from the start.
    for (int level = 1; level <= levelCount; ++level) {
        // The score alone decides, not the time. Loading before saving makes the stored result
        // win: with 40000 stored and 50000 in memory, 40000 ends up in both.
        const bool settled = storedCount(store_, scoreKey(level), bestScore).has_value();
        if (settled) load(level);
        save(level);
    }
    store_.flush();
}

void Progress::final_refresh() {
    for (int level = 1; level <= levelCount; ++level) load(level);
}

std::int64_t Progress::total(int Result::*part) const {
    // Wider than int, which a few very long times could overflow.
    std::int64_t sum = 0;
    for (const Result& result : results_) sum += result.*part;
    return sum;
}

void Progress::load(int level) {
    Result& result = results_.at(slot(level));
    result.gameScore = storedCount(store_, scoreKey(level), bestScore).value_or(result.gameScore);
    result.timeCount = storedCount(store_, timeKey(level), longestTime).value_or(result.timeCount);
}

void Progress::save(int level) {
    const Result& result = results_.at(slot(level));
    // Zeros are skipped, so a level without a result leaves its keys untouched.
    if (result.gameScore > 0) store_.setInteger(scoreKey(level), result.gameScore);
    if (result.timeCount > 0) store_.setInteger(timeKey(level), result.timeCount);
}

}  // namespace harlowmere
