/*
 * Runs one level from its plan. Each view's label is matched to a frame of the level's symbol, and
 * the script on that frame runs the template's entry step, then the view's own script, and last
 * asks for the views it leads to to be drawn ahead. Clips passed to adopt are matched to props by
 * path and given the look that the flags call for. The flags are what carries progress from one
 * copy of a view to the next, and a change of flag redraws only what is drawn ahead, not the clips
 * already showing.
 */
#include "levels/common/level.h"

#include <algorithm>
#include <utility>

#include "clip/stage.h"

namespace harlowmere {

// The base takes its symbol and name from the plan before it is moved into plan_; the initializers
// after that read only plan_.
Level::Level(const LevelContext& context, const LevelRules& rules, LevelPlan plan)
    : Clip(context.stage, symbolOf(plan.number), "level" + std::to_string(plan.number)),
      rules_(rules),
      plan_(std::move(plan)),
      root_(context.root),
      random_(context.random),
      strip_(*this, rules_.strip,
             [this](Item item) {
                 strip_.mark(item);
                 select(item);
             }),
      panels_(*this, rules_.panels, plan_.panels, [this] { panelClosed(); }) {
    const auto& frames = symbol().frames;
    for (const View& view : plan_.views) {
        const auto frame = std::ranges::find(frames, view.label, &Frame::label);
        if (frame == frames.end()) stage().fault(name() + " has no view " + view.label);
        // The search counts from 0 and frames from 1, so a label found at index 2 gets its script
        // on frame 3. The view is captured by reference into plan_, which never changes.
        addFrameScript(static_cast<int>(frame - frames.begin()) + 1, [this, &view] {
            ++entries_;
            seen_.insert(view.label);
            waysOut_.clear();
            // While this is set, leadsTo only collects and flag changes ask for no redraw, so the
            // whole list goes to foresee once, at the end.
            entering_ = true;
            enterView(view);
            view.onEntry(*this, *this);
            entering_ = false;
            foresee(waysOut_);
        });
    }
}

Clip& Level::resolve(Clip& self, std::string_view path) {
    // A leading slash starts from the level instead of from the clip, so "/" alone gives the level
    // itself.
    if (path.starts_with('/')) return resolve(*this, path.substr(1));
    return path.empty() ? self : self.child(path);
}

void Level::delay(Clip& clip, Duration time, Task task) const {
    // With no time the task has finished before this returns, so callers must have their state in
    // order first.
    if (time == Duration::zero()) {
        task();
    } else {
        clip.after(time, rules_.delays, std::move(task));
    }
}

void Level::armControl(Clip& control, std::string_view handler, Listener listener) const {
    control.arm(rules_.controlEvent, handler, std::move(listener));
}

void Level::showBack(bool shown) {
    if (Clip* button = find("back_btn")) button->setVisible(shown && inCloseUp() && !ended_);
}

void Level::set(Flag flag) {
    if (flags_.insert(flag).second) flagsChanged();
}

void Level::clear(Flag flag) {
    if (flags_.erase(flag) > 0) flagsChanged();
}

void Level::leadsTo(std::string_view label) {
    // The view that shows and repeats are dropped, so naming a, b, a leaves a, b.
    if (label == currentLabel() || std::ranges::count(waysOut_, label) > 0) return;
    waysOut_.emplace_back(label);
    // A way that opens after the view was entered is drawn ahead on its own.
    if (!entering_) foresee({waysOut_.back()});
}

void Level::flagsChanged() {
    // What is drawn ahead shows the props as the flags had them, so once the tap is over it is drawn again.
    if (entering_ || std::exchange(refreshing_, true)) return;
    // The first change sets refreshing_ and later ones return early, so a pick-up that sets two
    // flags gets one redraw. If another view has been entered by then, entries_ has moved on and
    // that entry has asked for its own drawing.
    after(Duration::zero(), IfRemoved::drop, [this, entry = entries_] {
        refreshing_ = false;
        if (entry == entries_) foresee(waysOut_);
    });
}

void Level::foresee(std::vector<std::string> views) {
    // A view not seen yet is the likelier, and the costlier to show; one seen may well be drawn already.
    std::stable_partition(views.begin(), views.end(),
                          [this](const std::string& view) { return !seen_.contains(view); });
    // The order named is kept within each group: with a and c seen, a, b, c, d becomes b, d, a, c.
    for (const std::string& label : views) {
        // The weak pointer keeps a waiting drawing from holding the level alive.
        stage().foresee([self = weak_from_this(), label]() -> std::shared_ptr<Clip> {
            // Dressed only now, so that it shows the props as they stand when it is drawn.
            const auto level = std::static_pointer_cast<Level>(self.lock());
            if (!level || !level->onDisplay() || level->ended()) return nullptr;
            auto copy = level->stage().makeApart(symbolOf(level->plan_.number));
            copy->gotoAndStop(label);
            level->dress(*copy, *copy);
            return copy;
        });
    }
}

// Follows bringToLife but leaves out the prop's frames scripts, which belong to live clips. Paths
// are measured from the copy, so they match those that the plan gives from the level.
void Level::dress(Clip& copy, Clip& within) {
    for (const auto& clip : std::vector(within.children())) {
        if (const Prop* prop = propAt(clip->path(&copy))) {
            for (const PropState& state : prop->states) {
                if (holds(state.when)) clip->gotoAndStop(state.frame);
            }
            for (const FrameScript& look : prop->looks) {
                if (look.on.first <= clip->currentFrame() && clip->currentFrame() <= look.on.last)
                    look.script(*this, *clip);
            }
            if (holds(prop->hiddenWhen)) clip->setVisible(false);
        }
        if (isSpotOfTakenItem(*clip)) clip->setVisible(false);
        // The children come last, once the clip stands on the frame its states chose.
        dress(copy, *clip);
    }
}

// The first prop with the path wins. The pointer leads into plan_ and stays good as long as the
// level does.
const Prop* Level::propAt(const std::string& path) const {
    const auto prop = std::ranges::find(plan_.props, path, &Prop::path);
    return prop == plan_.props.end() ? nullptr : &*prop;
}

void Level::offer(Clip& holder, Item item) {
    // Room in the strip is checked at the tap, not when the spot is armed, as it may change in
    // between.
    armControl(holder.child(rules_.spotStem, item.number), "pickUp", [this, item](const Event& event) {
        if (!strip_.full()) pickUp(event.currentTarget, item, taken(item));
    });
}

void Level::offerPiece(Clip& holder, int number) {
    const Stack& stack = plan_.stack.value();
    armControl(holder.child(stack.spotStem, number), "pickUp", [this, &stack, number](const Event& event) {
        // A full strip still takes a piece if the stack already has its slot.
        if (strip_.full() && !strip_.contains(stack.item)) return;
        // The item goes into the strip before the count is written, because the count is a text on
        // its icon.
        pickUp(event.currentTarget, stack.item, stack.pieceTaken(number));
        setPiecesHeld(piecesHeld_ + 1);
    });
}

void Level::pickUp(Clip& spot, Item item, Flag takenFlag) {
    // This hides only the copy on screen; later copies are hidden through the flags, by
    // isSpotOfTakenItem.
    spot.setVisible(false);
    set(takenFlag);
    set(taken(item));
    panels_.notePickUp();
    strip_.add(item);
}

// Needs a piece in hand. Going from 2 to 1 only changes the count; going from 1 to 0 writes the
// count while the icon is still there, then retires the item.
void Level::spendPiece() {
    setPiecesHeld(piecesHeld_ - 1);
    if (piecesHeld_ == 0) retire(plan_.stack.value().item);
}

void Level::setPiecesHeld(int count) {
    piecesHeld_ = count;
    const Stack& stack = plan_.stack.value();
    if (!stack.countField.empty())
        strip_.icon(stack.item).child(stack.countField).setText(std::to_string(count));
}

void Level::end() {
    // From here on the back button stays hidden and waiting drawings give no clip.
    if (std::exchange(ended_, true)) return;
    showBack(false);
    root_->hideOptions();
    root_->scoreFunc();
    root_->incFunc();
    if (plan_.ending.myb != 0) root_->setMyb(plan_.ending.myb);
    // On the level itself, so that no change of view can cut it off.
    after(1000ms, IfRemoved::drop, [this] { root_->showResult(plan_.ending.screen); });
}

void Level::adopt(Clip& clip) {
    if (const Prop* prop = propAt(clip.path(this))) bringToLife(clip, *prop);
    if (isSpotOfTakenItem(clip)) clip.setVisible(false);
}

void Level::bringToLife(Clip& clip, const Prop& prop) {
    // Decided once, by the view that shows when the clip arrives.
    const bool live = prop.liveOn.empty() || std::ranges::count(prop.liveOn, currentLabel()) > 0;
    const auto runScripts = [this, &clip](const std::vector<FrameScript>& scripts, int frame) {
        for (const FrameScript& each : scripts) {
            // A script that sends the clip to another frame is the last of its own.
            if (each.on.first <= frame && frame <= each.on.last && clip.currentFrame() == frame)
                each.script(*this, clip);
        }
    };
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        clip.addFrameScript(frame, [=, &prop] {
            runScripts(prop.looks, frame);
            if (live) runScripts(prop.frames, frame);
        });
    }
    // The clip already stands on its first frame when the scripts are added, so that frame is run
    // by hand before the states move it on. A container whose condition holds thus goes from 1 to
    // 2, where its offer runs.
    clip.runFrameScript();
    for (const PropState& state : prop.states) {
        if (holds(state.when)) clip.gotoAndStop(state.frame);
    }
    if (holds(prop.hiddenWhen)) clip.setVisible(false);
}

// The stem must be followed by exactly the clip's number: with the stem "spot", "spot3" can match
// and "spot3b" cannot.
bool Level::isSpotOfTakenItem(const Clip& clip) const {
    const auto isNamed = [&](std::string_view stem) {
        return clip.name().starts_with(stem) &&
               clip.name().substr(stem.size()) == std::to_string(clip.number());
    };
    if (isNamed(rules_.spotStem)) return holds(taken({clip.number()}));
    return plan_.stack && isNamed(plan_.stack->spotStem) && holds(plan_.stack->pieceTaken(clip.number()));
}

}  // namespace harlowmere
