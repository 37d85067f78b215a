/*
 * Makes the small scripts that level tables are built from. A call here only packs its arguments;
 * the effect comes when the script is run with a level and a clip. Steps that wrap another script
 * pass on its views, which lets a button tell the level where a press may lead.
 */
#include "levels/common/steps.h"

#include <utility>

#include "levels/common/level.h"

namespace harlowmere::steps {
namespace {

/// A step that runs `inner` in a way of its own, and so may go wherever `inner` goes.
template <class Run>
Script around(const Script& inner, Run run) {
    return Script(std::move(run)).goingTo(inner.views());
}

}  // namespace

Script when(const Condition& condition, const Script& then, const Script& otherwise) {
    // The views of both branches count, because the condition is tested at each run and may change
    // after the wiring.
    return around(Script{then, otherwise}, [=](Level& level, Clip& self) {
        (level.holds(condition) ? then : otherwise)(level, self);
    });
}

Script onView(const std::string& label, const Script& script) {
    return around(script, [=](Level& level, Clip& self) {
        // Inside a delay this is tested when the time is up, so the script is skipped if the
        // player has moved to another view.
        if (level.currentLabel() == label) script(level, self);
    });
}

Script after(Duration delay, const Script& script) {
    return around(script, [=](Level& level, Clip& self) {
        // The script is captured by value, since the task can outlast this step. The delay hangs
        // on the clip that the script will run for.
        level.delay(self, delay, [&level, &self, script] { script(level, self); });
    });
}

Script in(const std::string& path, const Script& script) {
    // The inner script gets the clip at the path as its own, so in("a", hide("b")) hides the b
    // inside a. The path is looked up at each run, which finds the copy that is there now.
    return around(script, [=](Level& level, Clip& self) { script(level, level.resolve(self, path)); });
}

Script set(Flag flag) {
    return [=](Level& level, Clip&) { level.set(flag); };
}

Script clear(Flag flag) {
    return [=](Level& level, Clip&) { level.clear(flag); };
}

Script retire(Item item) {
    return [=](Level& level, Clip&) { level.retire(item); };
}

Script spendPiece() {
    return [](Level& level, Clip&) { level.spendPiece(); };
}

Script advert() {
    return [](Level& level, Clip&) { level.root().interAdFun(); };
}

Script endLevel() {
    return [](Level& level, Clip&) { level.end(); };
}

Script frame(int number) {
    return [=](Level&, Clip& self) { self.gotoAndStop(number); };
}

Script frame(const std::string& path, int number) {
    return in(path, frame(number));
}

Script nextFrameAfter(Duration delay) {
    return [=](Level& level, Clip& self) {
        // Moves on only if nothing else has moved the clip meanwhile: from frame 3 it goes to 4,
        // but if it has since gone to 5 it stays there.
        level.delay(self, delay, [&self, shown = self.currentFrame()] {
            if (self.currentFrame() == shown) self.gotoAndStop(shown + 1);
        });
    };
}

Script arrange(const std::string& stem, const std::vector<int>& frames) {
    return [=](Level&, Clip& self) {
        int number = 0;
        // Children are numbered from 1, so frames {1, 3} send the first child to 1 and the second
        // to 3.
        for (const int each : frames) self.child(stem, ++number).gotoAndStop(each);
    };
}

Script play(const std::string& path, int firstFrame) {
    return in(path, [=](Level&, Clip& clip) { clip.gotoAndPlay(firstFrame); });
}

Script stop() {
    return [](Level&, Clip& self) { self.stop(); };
}

Script show(const std::string& path) {
    return in(path, [](Level&, Clip& clip) { clip.setVisible(true); });
}

Script hide(const std::string& path) {
    return in(path, [](Level&, Clip& clip) { clip.setVisible(false); });
}

Script icon(Item item, const Script& script) {
    return around(script, [=](Level& level, Clip&) { script(level, level.strip().icon(item)); });
}

Script iconFollows(Item item, const std::string& path) {
    return in(path,
              [=](Level& level, Clip& clip) { level.strip().icon(item).gotoAndStop(clip.currentFrame()); });
}

Script go(const std::string& label) {
    return Script([=](Level& level, Clip& self) {
               // A clip that has left the display no longer changes the view, so a late step
               // cannot pull the player out of another one.
               if (self.onDisplay()) level.gotoAndStop(label);
           })
        .goingTo({label});
}

Script hideBack() {
    return [](Level& level, Clip&) { level.showBack(false); };
}

Script showBack() {
    return [](Level& level, Clip&) { level.showBack(true); };
}

Script button(const std::string& path, const Script& script) {
    return [=](Level& level, Clip& self) {
        // The script runs for the clip that the step was given, not for the control, so its paths
        // start from there.
        level.armControl(level.resolve(self, path), script.handlerName(),
                         [&level, &self, script](const Event&) { script(level, self); });
        // Told at wiring, not at the press, so that the views can be drawn while the player looks.
        for (const std::string& view : script.views()) level.leadsTo(view);
    };
}

Script buttonOnce(const std::string& path, const Script& script) {
    // Disarming comes first, so the control is already dead while the script runs. A later run of
    // this step arms it again.
    return button(path, {in(path, [](Level&, Clip& control) { control.disarm(); }), script});
}

Script link(const std::string& path, const std::string& label, const Condition& until) {
    // The condition is tested when the step runs: if it holds the control is hidden and not armed,
    // otherwise it leads to the view.
    return when(until, hide(path), button(path, go(label)));
}

Script offer(Item item) {
    return [=](Level& level, Clip& self) { level.offer(self, item); };
}

Script offerPiece(int number) {
    return [=](Level& level, Clip& self) { level.offerPiece(self, number); };
}

}  // namespace harlowmere::steps
