// From input to finished picture, over every view of every level, at 1920 by 1080 unless `--size WxH` says
// otherwise. Each row gives the mean as its time, and the median and the worst sample, in milliseconds, with
// the place of the worst.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <set>

#include "platform/paint/painter.h"
#include "support/player.h"

namespace harlowmere {
namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double milliseconds;
    std::string place;
};

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// What every thread of the process has spent of the processor so far, in milliseconds.
double processorMilliseconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
}

/// The painter's image, in pixels.
struct Size {
    int width = 1920;
    int height = 1080;
};

/// "WxH", with each side from 16 to 8192 pixels; nothing for anything else.
std::optional<Size> sizeOf(std::string_view text) {
    Size size;
    const char* const end = text.data() + text.size();
    const auto [cross, widthError] = std::from_chars(text.data(), end, size.width);
    if (widthError != std::errc() || cross == end || *cross != 'x') return std::nullopt;
    const auto [last, heightError] = std::from_chars(cross + 1, end, size.height);
    if (heightError != std::errc() || last != end) return std::nullopt;
    const auto plausible = [](int side) { return side >= 16 && side <= 8192; };
    if (!plausible(size.width) || !plausible(size.height)) return std::nullopt;
    return size;
}

/// Whether the window would rest now: nothing is due for a while.
bool isStill(const Stage& stage) {
    const std::optional<Duration> idle = stage.idleTime();
    return !idle || *idle > Painter::restingWait;
}

/// How long a player looks round before the next tap, at most, while the window draws ahead.
constexpr Clock::duration lookTime = 1s;

/// What the window does while the screen is still: it draws ahead, slice by slice, until something is due
/// soon, nothing is left to draw ahead or the look is over. `look` is what is left of the player's look, and
/// what this takes is spent from it. Each slice goes into `slices`, as the longest that a tap waits for it,
/// and what the slices spent of the processor, on every thread, is returned.
double lookRound(Painter& painter, Stage& stage, Clock::duration& look, std::vector<Sample>& slices,
                 const std::string& place) {
    const double before = processorMilliseconds();
    while (look > Clock::duration::zero() && isStill(stage)) {
        const Clock::time_point start = Clock::now();
        const bool more = painter.rest(stage);
        look -= Clock::now() - start;
        if (!more) break;
        slices.push_back({millisecondsSince(start), place});
    }
    return processorMilliseconds() - before;
}

/// The samples of one level, by figure.
using Figures = std::map<std::string, std::vector<Sample>>;

class Measurer {
public:
    Measurer(int level, Size size)
        : number_(level), size_(size), painter_(std::in_place, size.width, size.height) {}

    Figures measure() {
        measureStartAfterRest();
        measureStart();
        measureViews();
        measurePlay();
        measureLooks();
        return std::move(figures_);
    }

private:
    /// Times the input to its finished picture, if it changed the picture. An empty figure only paints.
    void time(Painter& painter, const std::string& figure, const std::string& place, Stage& stage,
              const Task& input) {
        const Clock::time_point start = Clock::now();
        input();
        if (!stage.takeChanged()) return;
        painter.paint(stage);
        // A step or a tween frame that shows something for the first time is timed as a first showing.
        const bool firstSight = painter.drewAfresh() && (figure == "step" || figure == "tween frame");
        if (firstSight || !figure.empty())
            figures_[firstSight ? "new picture" : figure].push_back({millisecondsSince(start), place});
    }

    /// On art and a cache of its own, both let go before the other figures are measured on theirs, so that
    /// the level is read for the first time in each, and the memory is never that of two.
    void measureStartAfterRest() {
        GameArt art;
        Painter painter(size_.width, size_.height);
        // The level page's own frames are timed here, as the window shows them: each screen drawn ahead.
        chooseLevel(art, painter, "level page", "choosing a level, after the level page has rested",
                    [&](Stage& stage) {
                        Clock::duration look = lookTime;
                        lookRound(painter, stage, look, figures_["a slice of drawing ahead"], "level page");
                    });
    }

    void measureStart() {
        // Cold: nothing is drawn ahead, as when the player taps at once.
        chooseLevel(art_, *painter_, "", "start", [](Stage&) {});
    }

    /// From the title to the level page's page that shows the level, with nothing of the level read yet but
    /// what the level page has shown of it, and then the tap that chooses the level. `settle` is what the
    /// window does each time the screen is still; the frames on the way are timed as `pageFigure`.
    void chooseLevel(GameArt& art, Painter& painter, const std::string& pageFigure, const std::string& figure,
                     const std::function<void(Stage&)>& settle) {
        HeadlessGame game(art);
        const std::string button = "levl" + std::to_string(number_);
        const Finger finger(game.stage, 8);
        game.wait(3s);
        painter.paint(game.stage);
        settle(game.stage);
        time(painter, pageFigure, "play_btn", game.stage, [&] { finger.tap("play_btn"); });
        settle(game.stage);
        while (!finger.reach(button) && finger.tap("prevlevel")) {
            for (int frame = 0; frame < 66; ++frame)
                time(painter, pageFigure, "prevlevel", game.stage, [&] { game.wait(16667us); });
            settle(game.stage);
        }
        const Point place = finger.reach(button).value().centre;
        time(painter, figure, button, game.stage, [&] {
            finger.tap(place);
            game.wait(10ms);
        });
    }

    void measureViews() {
        HeadlessGame game(art_);
        const Player player(game, walkthroughOf(number_), Player::Aim::quick);
        Level& level = player.level();
        // Cold: nothing is drawn ahead, as when the player taps at once.
        painter_->paint(game.stage);
        for (const View& view : level.plan().views) {
            if (&view == &level.plan().views.front()) continue;
            time(*painter_, "first showing", view.label, game.stage, [&] { level.gotoAndStop(view.label); });
            level.gotoAndStop(1);
            painter_->paint(game.stage);
            time(*painter_, "cached view", view.label, game.stage, [&] { level.gotoAndStop(view.label); });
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
            time(*painter_, figure, view + " " + lastTap, game.stage, [] {});
        };
        for (const char* control : {"options", "closeOp"}) player.tap(control);
        player.finish();
    }

    /// Every view that the walkthrough comes to for the first time, from the input that shows it to its
    /// picture, on a cache of its own. The window rests whenever the screen is still, as it does, for a look
    /// of at most a second before each tap. The input is the tap, or the frame that brings the view at the
    /// end of an animation. Besides, what drawing ahead spent of the processor, on every thread, while the
    /// player was at each view, from arriving to leaving it.
    void measureLooks() {
        HeadlessGame game(art_);
        // In place of the painter that the other figures filled, so that only one cache is full at a time.
        Painter& painter = painter_.emplace(size_.width, size_.height);
        Player player(game, walkthroughOf(number_), Player::Aim::quick);
        std::set<std::string> shown{player.level().currentLabel()};
        painter.paint(game.stage);
        game.stage.takeChanged();
        Clock::duration look = lookTime;
        Clock::time_point since = Clock::now();
        std::string lastTap;
        std::string lookedAt = player.level().currentLabel();
        double drawingAhead = 0;
        player.beforeTap = [&](const std::string& path) {
            drawingAhead +=
                lookRound(painter, game.stage, look, figures_["a slice of drawing ahead"], lookedAt);
            look = lookTime;
            lastTap = path;
            since = Clock::now();
        };
        player.eachFrame = [&] {
            if (game.stage.takeChanged()) {
                painter.paint(game.stage);
                const std::string& view = player.level().currentLabel();
                if (!player.level().ended() && shown.insert(view).second)
                    figures_["first showing after a look"].push_back(
                        {millisecondsSince(since), view + " " + lastTap});
                if (view != lookedAt) {
                    figures_["drawing ahead, processor time at a view"].push_back({drawingAhead, lookedAt});
                    lookedAt = view;
                    drawingAhead = 0;
                }
            }
            drawingAhead +=
                lookRound(painter, game.stage, look, figures_["a slice of drawing ahead"], lookedAt);
            since = Clock::now();
        };
        // The player is slower than the walkthrough. Before each tap it waits for the clock's tick, or
        // whatever else is due soon, so that the window can rest; and before each move it waits a second
        // besides, for what the last move set going to settle, since a move's taps count on one another.
        player.beforeAim = [&] {
            constexpr Duration frame = Duration(1s) / Stage::framesPerSecond;
            for (Duration waited{}; !isStill(game.stage) && waited < 1s; waited += frame) player.wait(frame);
        };
        while (const Move* move = player.nextMove()) {
            player.wait(1s);
            player.play(*move);
        }
        player.finish();
    }

    int number_;
    Size size_;
    GameArt art_;
    std::optional<Painter> painter_;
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
void measureWholeGame(benchmark::State& state, Size size) {
    GameArt art;
    Painter painter(size.width, size.height);
    HeadlessGame game(art);
    game.wait(3s);
    const Finger finger(game.stage, 8);
    std::vector<std::pair<double, double>> afterRun;
    for (int run = 0; run < 2; ++run) {
        for (int level = 1; level <= lastLevel; ++level) {
            Player player(game, walkthroughOf(level), Player::Aim::quick);
            // As though the player looked long enough at each still screen for all in reach to be drawn.
            player.eachFrame = [&] {
                if (game.stage.takeChanged()) painter.paint(game.stage);
                while (isStill(game.stage) && painter.rest(game.stage)) {
                }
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
std::vector<Sample> samplesOf(std::map<int, Figures>& measured, Size size, int level,
                              const std::string& figure) {
    std::vector<Sample> samples;
    for (int each = 1; each <= lastLevel; ++each) {
        if (level != 0 && each != level) continue;
        if (!measured.contains(each)) measured[each] = Measurer(each, size).measure();
        for (const Sample& sample : measured[each][figure]) {
            samples.push_back(
                {sample.milliseconds,
                 level != 0 ? sample.place : "level " + std::to_string(each) + " " + sample.place});
        }
    }
    return samples;
}

/// Takes `--size WxH` or `--size=WxH` out of the arguments, so that Google Benchmark reads only its own.
/// Nothing if a size is not understood.
std::optional<Size> takeSize(int& argc, char** argv) {
    Size size;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::string_view value;
        if (argument == "--size") {
            value = i + 1 < argc ? argv[++i] : "";
        } else if (argument.starts_with("--size=")) {
            value = argument.substr(std::string_view("--size=").size());
        } else {
            argv[kept++] = argv[i];
            continue;
        }
        const std::optional<Size> given = sizeOf(value);
        if (!given) {
            std::cerr << "harlowmere-bench: --size takes WxH, such as 3840x2160, with each side from 16 to "
                         "8192 pixels, not \""
                      << value << "\"\n";
            return std::nullopt;
        }
        size = *given;
    }
    argc = kept;
    argv[argc] = nullptr;
    return size;
}

/// Every level's figures, the figures of all levels together, and the whole game.
void registerFigures(std::map<int, Figures>& measured, Size size) {
    for (int level = 1; level <= lastLevel + 1; ++level) {
        for (const char* figure :
             {"level page", "start", "choosing a level, after the level page has rested", "first showing",
              "first showing after a look", "drawing ahead, processor time at a view",
              "a slice of drawing ahead", "cached view", "new picture", "step", "tween frame"}) {
            const int shown = level <= lastLevel ? level : 0;
            const std::string name =
                (shown != 0 ? "level" + std::to_string(shown) : "all levels") + "/" + figure;
            const auto run = [&measured, size, shown, figure](benchmark::State& state) {
                report(state, samplesOf(measured, size, shown, figure));
            };
            benchmark::RegisterBenchmark(name.c_str(), run)
                ->UseManualTime()
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RegisterBenchmark("whole game/memory in MB",
                                 [size](benchmark::State& state) { measureWholeGame(state, size); })
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::AddCustomContext("size", std::to_string(size.width) + "x" + std::to_string(size.height));
}

}  // namespace
}  // namespace harlowmere

int main(int argc, char** argv) {
    using namespace harlowmere;
    const std::optional<Size> size = takeSize(argc, argv);
    if (!size) return 2;
    std::map<int, Figures> measured;
    registerFigures(measured, *size);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
