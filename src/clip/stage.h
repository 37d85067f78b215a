// The display with its clock. A host feeds it input and time, and paints it when it has changed.
// Nothing here reads a real clock, so the same calls always give the same game.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "clip/clip.h"
#include "clip/scheduler.h"
#include "clip/tweens.h"

namespace harlowmere {

/// Makes a picture of what may show next, as it would show now; null if it is no longer in prospect.
using Foresight = std::function<std::shared_ptr<Clip>()>;

class Stage {
public:
    static constexpr double width = 1280;
    static constexpr double height = 720;
    static constexpr int framesPerSecond = 60;

    explicit Stage(Library& library);

    /// Everything that shows: `content` with `overlay` above it. All three are nameless, so they are
    /// no part of any path.
    Clip& display() const { return *display_; }
    Clip& content() const { return *display_->children().front(); }
    Clip& overlay() const { return *display_->children().back(); }

    /// A library symbol. A missing one is a fault, and shows nothing.
    const Symbol& symbol(std::string_view name);
    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return tweens_; }

    // For the host. None of these may be called from a listener, script or timer.

    void pointerDown(Point point);
    void pointerMove(Point point);
    void pointerUp(Point point);
    /// The back key, activation and deactivation.
    void send(EventType type);
    /// Runs the timers and frames of that much time.
    void advance(Duration time);
    /// How long nothing will happen without input; nothing if that is for ever.
    std::optional<Duration> idleTime() const;
    bool wantsHandCursor() const;
    /// Whether the picture has changed since this was last asked.
    bool takeChanged();
    /// Pictures that listeners expect to show soon, likeliest first, to be made and drawn ahead of time
    /// while nothing moves.
    std::vector<Foresight> takeForeseen() { return std::exchange(foreseen_, {}); }

    /// For listeners: what is likely to show next, made only when the host comes to draw it, so that a tap
    /// pays nothing for it. Only the latest few are kept for the host.
    void foresee(Foresight make);
    /// A clip of the symbol apart from the display, which takes no input, as a foresight makes.
    std::shared_ptr<Clip> makeApart(std::string_view symbolName) {
        return std::make_shared<Clip>(*this, symbolName, "");
    }

    // Faults are disagreements between code and art. The game goes on, and a test fails.

    void fault(std::string message);
    std::vector<std::string> takeFaults();

private:
    friend class Clip;
    using Chain = std::vector<std::shared_ptr<Clip>>;  ///< A clip and those around it, innermost first.

    void invalidate() { changed_ = true; }
    void keepForThisTurn(std::shared_ptr<Clip> clip) { removed_.push_back(std::move(clip)); }
    Clip& standIn();

    Chain chainAt(Point point) const;
    Chain hover(Point point);
    void dispatch(EventType type, const Chain& listeners, const Chain& underPointer);
    Chain everyListenerFor(EventType type) const;
    std::optional<Duration> nextFrame() const;

    Library& library_;
    const Symbol blank_;
    Scheduler scheduler_;
    Tweens tweens_;
    std::shared_ptr<Clip> display_;
    Chain removed_;
    Chain hovered_;
    Chain pressed_;
    Point pointer_{-1, -1};
    bool changed_ = true;
    std::vector<Foresight> foreseen_;
    std::vector<std::string> faults_;
};

}  // namespace harlowmere
