// From input to finished picture, at 1920 by 1080, over every view of every level. Each row gives the
// mean as its time, and the median and the worst sample, in milliseconds, with the place of the worst.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>

#include "platform/paint/painter.h"
#include "support/player.h"

namespace harlowmere {
namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double milliseconds;
    std::string place;
};

/// The samples of one level, by figure.
using Figures = std::map<std::string, std::vector<Sample>>;

class Measurer {
public:
    explicit Measurer(int level) : number_(level) {}

    Figures measure() {
        measureStart();
        measureViews();
        measurePlay();
        return std::move(figures_);
    }

private:
    void time(const std::string& figure, const std::string& place, Stage& stage, const Task& input) {
        const Clock::time_point start = Clock::now();
        input();
        if (!stage.takeChanged()) return;
        painter_.paint(stage);
        // A step or a tween frame that shows something for the first time is timed as a first showing.
        const bool firstSight = painter_.drewAfresh() && (figure == "step" || figure == "tween frame");
        figures_[firstSight ? "new picture" : figure].push_back(
            {std::chrono::duration<double, std::milli>(Clock::now() - start).count(), place});
    }

    /// With nothing of the level read yet, but what the level page has shown of it.
    void measureStart() {
        HeadlessGame game(art_);
        const std::string button = "levl" + std::to_string(number_);
        const Finger finger(game.stage, 8);
        // As the window does once the screen is still.
        const auto settle = [&] {
            if (painter_.rest(game.stage)) painter_.paint(game.stage);
        };
        game.wait(3s);
        painter_.paint(game.stage);
        settle();
        time("level page", "play_btn", game.stage, [&] { finger.tap("play_btn"); });
        settle();
        while (!finger.reach(button) && finger.tap("prevlevel")) {
            for (int frame = 0; frame < 66; ++frame)
                time("level page", "prevlevel", game.stage, [&] { game.wait(16667us); });
            settle();
        }
        const Point place = finger.reach(button).value().centre;
        time("start", button, game.stage, [&] {
            finger.tap(place);
            game.wait(10ms);
        });
    }

    void measureViews() {
        HeadlessGame game(art_);
        const Player player(game, walkthroughOf(number_), Player::Aim::quick);
        Level& level = player.level();
        // As the window does: the first view, and what it foresees once it is still.
        painter_.paint(game.stage);
        if (painter_.rest(game.stage)) painter_.paint(game.stage);
        for (const View& view : level.plan().views) {
            if (&view == &level.plan().views.front()) continue;
            time("first showing", view.label, game.stage, [&] { level.gotoAndStop(view.label); });
            level.gotoAndStop(1);
            painter_.paint(game.stage);
            time("cached view", view.label, game.stage, [&] { level.gotoAndStop(view.label); });
        }
    }

    /// Every frame that the walkthrough changes without a change of view: dials, uses, panels and tweens.
    void measurePlay() {
        HeadlessGame game(art_);
        Player player(game, walkthroughOf(number_), Player::Aim::quick);
        std::string view;
        std::string lastTap;
        player.beforeTap = [&](const std::string& path) { lastTap = path; };
        player.eachFrame = [&] {
            const bool sameView =
                std::exchange(view, player.level().currentLabel()) == player.level().currentLabel();
            if (player.level().ended()) return;
            const char* figure = !sameView ? "" : game.stage.tweens().running() ? "tween frame" : "step";
            time(figure, view + " " + lastTap, game.stage, [] {});
        };
        for (const char* control : {"options", "closeOp"}) player.tap(control);
        player.finish();
        figures_.erase("");
    }

    int number_;
    GameArt art_;
    Painter painter_{1920, 1080};
    Figures figures_;
};

/// The process's resident memory now and at its peak, in megabytes, as the kernel counts them.
std::pair<double, double> residentAndPeak() {
    std::ifstream status("/proc/self/status");
    double resident = 0;
    double peak = 0;
    for (std::string key; status >> key;) {
        double kilobytes = 0;
        if (key == "VmRSS:" && status >> kilobytes) resident = kilobytes / 1024;
        if (key == "VmHWM:" && status >> kilobytes) peak = kilobytes / 1024;
    }
    return {resident, peak};
}

/// Plays all nine levels twice in one game, as a player would who starts again from the end screen, and
/// paints as the window does, to show whether the second run needs more memory than the first.
void measureWholeGame(benchmark::State& state) {
    GameArt art;
    Painter painter(1920, 1080);
    HeadlessGame game(art);
    game.wait(3s);
    const Finger finger(game.stage, 8);
    std::vector<std::pair<double, double>> afterRun;
    for (int run = 0; run < 2; ++run) {
        for (int level = 1; level <= lastLevel; ++level) {
            Player player(game, walkthroughOf(level), Player::Aim::quick);
            player.eachFrame = [&] {
                if (game.stage.takeChanged()) painter.paint(game.stage);
                const std::optional<Duration> idle = game.stage.idleTime();
                if ((!idle || *idle > Painter::restingWait) && painter.rest(game.stage))
                    painter.paint(game.stage);
            };
            player.finish();
            if (level < lastLevel) finger.tap("nextbtnn");
        }
        finger.tap("nextbtnn1");
        game.wait(1s);
        afterRun.push_back(residentAndPeak());
        if (game.screen() != "compage" || !finger.tap("Again_btn")) {
            state.SkipWithError("the end screen was not reached");
            return;
        }
        game.wait(1s);
    }
    while (state.KeepRunning()) state.SetIterationTime(0);
    state.counters["resident after first run"] = afterRun[0].first;
    state.counters["peak after first run"] = afterRun[0].second;
    state.counters["resident after second run"] = afterRun[1].first;
    state.counters["peak after second run"] = afterRun[1].second;
}

void report(benchmark::State& state, std::vector<Sample> samples) {
    if (samples.empty()) {
        state.SkipWithError("nothing of this kind happens in the level");
        return;
    }
    std::ranges::sort(samples, {}, &Sample::milliseconds);
    double total = 0;
    for (const Sample& sample : samples) total += sample.milliseconds;
    while (state.KeepRunning()) state.SetIterationTime(total / 1000 / static_cast<double>(samples.size()));
    state.counters["samples"] = static_cast<double>(samples.size());
    state.counters["median"] = samples[samples.size() / 2].milliseconds;
    state.counters["worst"] = samples.back().milliseconds;
    state.SetLabel(samples.back().place);
}

/// The samples of one level, or with level 0 those of every level together, as a player meets them over the
/// whole game.
std::vector<Sample> samplesOf(std::map<int, Figures>& measured, int level, const std::string& figure) {
    std::vector<Sample> samples;
    for (int each = 1; each <= lastLevel; ++each) {
        if (level != 0 && each != level) continue;
        if (!measured.contains(each)) measured[each] = Measurer(each).measure();
        for (const Sample& sample : measured[each][figure]) {
            samples.push_back(
                {sample.milliseconds,
                 level != 0 ? sample.place : "level " + std::to_string(each) + " " + sample.place});
        }
    }
    return samples;
}

}  // namespace
}  // namespace harlowmere

int main(int argc, char** argv) {
    using namespace harlowmere;
    std::map<int, Figures> measured;
    for (int level = 1; level <= lastLevel + 1; ++level) {
        for (const char* figure :
             {"level page", "start", "first showing", "cached view", "new picture", "step", "tween frame"}) {
            const int shown = level <= lastLevel ? level : 0;
            const std::string name =
                (shown != 0 ? "level" + std::to_string(shown) : "all levels") + "/" + figure;
            const auto run = [&measured, shown, figure](benchmark::State& state) {
                report(state, samplesOf(measured, shown, figure));
            };
            benchmark::RegisterBenchmark(name.c_str(), run)
                ->UseManualTime()
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RegisterBenchmark("whole game/memory in MB", measureWholeGame)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
