/*
 * Turns a host's pointer, key and time input into events on the clips of one display. Pointer
 * calls find the chain of clips under the point and dispatch to it, or to listeners across the
 * whole display. advance takes timers and frames in order of their due times, and steps tweens
 * before enterFrame. Clips put in removed_ stay alive until the next input call or turn of that
 * loop clears it.
 */
#include "clip/stage.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "clip/hit_test.h"

namespace harlowmere {
namespace {

using Clips = std::vector<std::shared_ptr<Clip>>;

Clips filtered(const Clips& clips, const Clips& others, bool amongOthers) {
    Clips result;
    std::ranges::copy_if(clips, std::back_inserter(result), [&](const auto& clip) {
        return (std::ranges::find(others, clip) != others.end()) == amongOthers;
    });
    return result;
}

Clips common(const Clips& clips, const Clips& others) {
    return filtered(clips, others, true);
}

Clips without(const Clips& clips, const Clips& others) {
    return filtered(clips, others, false);
}

// Depth first, with a clip ahead of its own children. The holder itself isn't asked, so display_
// gets no broadcast.
void collectListeners(const Clip& holder, EventType type, Clips& found) {
    for (const auto& clip : holder.children()) {
        if (clip->listensFor(type)) found.push_back(clip);
        collectListeners(*clip, type, found);
    }
}

std::optional<Duration> earlier(std::optional<Duration> a, std::optional<Duration> b) {
    if (a && b) return std::min(*a, *b);
    return a ? a : b;
}

}  // namespace

// blank_ is declared before display_, so it is destroyed after the stage lets go of these clips.
Stage::Stage(Library& library) : library_(library) {
    const Placement empty{.symbol = &blank_};
    display_ = std::make_shared<Clip>(*this, empty);
    display_->addChild(std::make_shared<Clip>(*this, empty));
    display_->addChild(std::make_shared<Clip>(*this, empty));
    display_->start();
}

const Symbol& Stage::symbol(std::string_view name) {
    if (const Symbol* found = library_.find(name)) return *found;
    fault("no symbol " + std::string(name));
    return blank_;
}

void Stage::pointerDown(Point point) {
    pressed_ = hover(point);
    dispatch(EventType::press, pressed_, pressed_);
}

void Stage::pointerMove(Point point) {
    const Chain under = hover(point);
    dispatch(EventType::moveAnywhere, everyListenerFor(EventType::moveAnywhere), under);
}

void Stage::pointerUp(Point point) {
    removed_.clear();
    pointer_ = point;
    const Chain under = chainAt(point);
    dispatch(EventType::release, under, under);
    dispatch(EventType::releaseAnywhere, everyListenerFor(EventType::releaseAnywhere), under);
    // A click needs press and release: pressed on a button in a panel but released on the panel
    // alone, it goes to the panel and its parents. Emptying pressed_ means that a second release
    // without a press clicks nothing.
    dispatch(EventType::click, common(under, std::exchange(pressed_, {})), under);
}

void Stage::send(EventType type) {
    removed_.clear();
    dispatch(type, everyListenerFor(type), {});
}

void Stage::advance(Duration time) {
    const Duration end = scheduler_.now() + time;
    for (;;) {
        removed_.clear();
        // Worked out afresh on each turn, because a timer or listener may have started or stopped
        // a tween.
        const auto frame = nextFrame();
        const auto next = earlier(frame, scheduler_.nextDue());
        if (!next || *next > end) break;
        scheduler_.runUntil(*next);
        // Only a timer was due, so the frame waits. When both fall at one moment, the timers have
        // already run and the frame follows.
        if (next != frame) continue;
        tweens_.step(*next);
        dispatch(EventType::enterFrame, everyListenerFor(EventType::enterFrame), {});
    }
    scheduler_.runUntil(end);
}

std::optional<Duration> Stage::idleTime() const {
    const auto next = earlier(nextFrame(), scheduler_.nextDue());
    if (!next) return std::nullopt;
    return *next - scheduler_.now();
}

// Frames are run only while something follows them, so a still game costs nothing.
std::optional<Duration> Stage::nextFrame() const {
    if (!tweens_.running() && everyListenerFor(EventType::enterFrame).empty()) return std::nullopt;
    const Duration frameTime = Duration(1s) / framesPerSecond;
    // Strictly after now: a clock standing on frame 3 gets frame 4, so advance can't run one frame
    // twice.
    return (scheduler_.now() / frameTime + 1) * frameTime;
}

bool Stage::wantsHandCursor() const {
    return std::ranges::any_of(chainAt(pointer_), &Clip::buttonMode);
}

bool Stage::takeChanged() {
    return std::exchange(changed_, false);
}

void Stage::foresee(Foresight make) {
    // A host that never draws ahead, such as a test's, must not gather them for ever.
    constexpr std::size_t kept = 24;
    if (foreseen_.size() == kept) foreseen_.erase(foreseen_.begin());
    foreseen_.push_back(std::move(make));
}

void Stage::fault(std::string message) {
    faults_.push_back(std::move(message));
}

std::vector<std::string> Stage::takeFaults() {
    return std::exchange(faults_, {});
}

// removed_ owns the clip, so the reference is good only until removed_ is next cleared.
Clip& Stage::standIn() {
    keepForThisTurn(std::make_shared<Clip>(*this, Placement{.name = "(missing)", .symbol = &blank_}));
    return *removed_.back();
}

Stage::Chain Stage::chainAt(Point point) const {
    Chain chain;
    for (Clip* clip = hitTest(*display_, point); clip; clip = clip->parent())
        chain.push_back(clip->shared_from_this());
    return chain;
}

// Moving from an icon to an arrow in the same strip sends out to the icon and over to the arrow,
// but nothing to the strip, which is in both chains.
Stage::Chain Stage::hover(Point point) {
    removed_.clear();
    pointer_ = point;
    const Chain before = std::exchange(hovered_, chainAt(point));
    dispatch(EventType::out, without(before, hovered_), before);
    dispatch(EventType::over, without(hovered_, before), hovered_);
    return hovered_;
}

// The list holds shared pointers, so a clip that one listener removes still exists when its turn
// comes.
void Stage::dispatch(EventType type, const Chain& listeners, const Chain& underPointer) {
    Clip* target = underPointer.empty() ? nullptr : underPointer.front().get();
    for (const auto& clip : listeners) clip->notify(type, target, pointer_);
}

Stage::Chain Stage::everyListenerFor(EventType type) const {
    Chain found;
    collectListeners(*display_, type, found);
    return found;
}

}  // namespace harlowmere
