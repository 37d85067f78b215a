// Plays level 1 in the real game on the current X display, which must be showing the level's start.
// A twin without a window follows the walkthrough. Each of its taps is repeated with the real pointer,
// once the real window shows the same picture as the twin.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "levels/level1/level1.h"
#include "platform/cairo_support.h"
#include "platform/paint/painter.h"
#include "support/player.h"
#include "support/shared_art.h"

namespace harlowmere {
namespace {

class WindowPlayer {
public:
    WindowPlayer(int width, int height)
        : painter_(width, height), toWindow_(Matrix::scaling(width / Stage::width, height / Stage::height)) {}

    void play() {
        twin_.beforeTap = [this](const std::string& path) {
            catchUp(path);
            click(twin_.finger().reach(path).value().centre);
        };
        twin_.playUntil(level1::plateTilesOut);
        copyTheDeal();
        twin_.finish();
    }

private:
    void click(Point onStage) const {
        const Point point = toWindow_.map(onStage);
        const std::string command = "xdotool sleep 0.05 mousemove " + std::to_string(std::lround(point.x)) +
                                    " " + std::to_string(std::lround(point.y)) + " click 1";
        if (std::system(command.c_str()) != 0) throw Stuck("xdotool failed");
    }

    void capture() {
        const Owned<FILE, pclose> pipe(popen("xwd -root -silent | convert xwd:- -depth 8 bgra:-", "r"));
        window_.resize(static_cast<std::size_t>(painter_.width()) *
                       static_cast<std::size_t>(painter_.height()));
        if (!pipe || std::fread(window_.data(), 4, window_.size(), pipe.get()) != window_.size())
            throw Stuck("can't see the window");
    }

    /// How many pixels of that part of the stage differ between the twin and the last capture.
    int differences(const Rect& onStage) {
        painter_.paint(game_.stage);
        const auto* twin =
            reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(painter_.image()));
        const Rect box = toWindow_.map(onStage);
        int count = 0;
        for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y) {
            for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x) {
                const int at = y * painter_.width() + x;
                if (((twin[at] ^ window_.begin()[at]) & 0xFFFFFF) != 0) ++count;
            }
        }
        return count;
    }

    /// Lets both games come to rest, dismisses the advert that only the real one shows, and compares them.
    void catchUp(
        const std::string& what, const Task& adjustTwin = [] {}) {
        game_.wait(2s);
        for (; advertsDismissed_ < game_.adverts.shown; ++advertsDismissed_) click({640, 360});
        for (int attempt = 0; attempt < 100; ++attempt) {
            capture();
            adjustTwin();
            if (differences({0, 0, Stage::width, Stage::height}) < 50) return;
            std::this_thread::sleep_for(100ms);
        }
        throw Stuck("the window differs from the twin before " + what);
    }

    /// The real game deals the plate's tiles by chance, so they are read off the screen.
    void copyTheDeal() {
        catchUp("the plate's tiles", [this] {
            std::set<int> undealt;
            for (int frame = 1; frame <= 16; ++frame) undealt.insert(frame);
            for (int number = 1; number <= 16; ++number) {
                Clip& tile = twin_.level().child("plate_mc.e", number);
                const int closest = std::ranges::min(undealt, {}, [&](int frame) {
                    tile.gotoAndStop(frame);
                    return differences(tile.stageBounds());
                });
                tile.gotoAndStop(closest);
                undealt.erase(closest);
            }
        });
    }

    HeadlessGame game_{sharedArt()};
    Player twin_{game_, walkthroughOf(1)};
    Painter painter_;
    Matrix toWindow_;
    std::vector<std::uint32_t> window_;
    int advertsDismissed_ = 0;
};

}  // namespace
}  // namespace harlowmere

int main(int argc, char** argv) try {
    if (argc != 3) throw std::invalid_argument("usage: window-player WIDTH HEIGHT");
    harlowmere::WindowPlayer(std::stoi(argv[1]), std::stoi(argv[2])).play();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
