#include "levels/common/steps.h"

#include "levels/common/level.h"

namespace harlowmere::steps {

Script when(Condition condition, Script then, Script otherwise) {
    return [=](Level& level, Clip& self) { (level.holds(condition) ? then : otherwise)(level, self); };
}

Script after(Duration delay, Script script) {
    return [=](Level& level, Clip& self) {
        level.delay(self, delay, [&level, &self, script] { script(level, self); });
    };
}

Script in(std::string path, Script script) {
    return [=](Level& level, Clip& self) { script(level, level.resolve(self, path)); };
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

Script frame(std::string path, int number) {
    return in(std::move(path), frame(number));
}

Script nextFrameAfter(Duration delay) {
    return [=](Level& level, Clip& self) {
        level.delay(self, delay, [&self, shown = self.currentFrame()] {
            if (self.currentFrame() == shown) self.gotoAndStop(shown + 1);
        });
    };
}

Script arrange(std::string stem, std::vector<int> frames) {
    return [=](Level&, Clip& self) {
        int number = 0;
        for (const int each : frames) self.child(stem, ++number).gotoAndStop(each);
    };
}

Script play(std::string path, int firstFrame) {
    return in(std::move(path), [=](Level&, Clip& clip) { clip.gotoAndPlay(firstFrame); });
}

Script stop() {
    return [](Level&, Clip& self) { self.stop(); };
}

Script show(std::string path) {
    return in(std::move(path), [](Level&, Clip& clip) { clip.setVisible(true); });
}

Script hide(std::string path) {
    return in(std::move(path), [](Level&, Clip& clip) { clip.setVisible(false); });
}

Script icon(Item item, Script script) {
    return [=](Level& level, Clip&) { script(level, level.strip().icon(item)); };
}

Script go(std::string label) {
    return [=](Level& level, Clip& self) {
        if (self.onDisplay()) level.gotoAndStop(label);
    };
}

Script hideBack() {
    return [](Level& level, Clip&) { level.showBack(false); };
}

Script showBack() {
    return [](Level& level, Clip&) { level.showBack(true); };
}

Script button(std::string path, Script script) {
    return [=](Level& level, Clip& self) {
        level.armControl(level.resolve(self, path), script.handlerName(),
                         [&level, &self, script](const Event&) { script(level, self); });
    };
}

Script buttonOnce(std::string path, Script script) {
    return button(path, {in(path, [](Level&, Clip& control) { control.disarm(); }), std::move(script)});
}

Script link(std::string path, std::string label, Condition until) {
    return when(std::move(until), hide(path), button(path, go(std::move(label))));
}

Script offer(Item item) {
    return [=](Level& level, Clip& self) { level.offer(self, item); };
}

Script offerPiece(int number) {
    return [=](Level& level, Clip& self) { level.offerPiece(self, number); };
}

}  // namespace harlowmere::steps
