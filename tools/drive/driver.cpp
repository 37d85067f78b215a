/*
 * Turns a line of text into an action on a headless game or a question about it, and the outcome
 * into JSON. Driver::answer splits off the command word, leaves the rest to Arguments and hands
 * both to run, which picks the helper. Questions return their findings, while actions return an
 * empty object, so their reply is a bare "ok" unless the stage reports faults. Failures travel as
 * exceptions up to answer, which makes an error reply of them.
 */
#include "drive/driver.h"

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "clip/hit_test.h"
#include "drive/finger.h"
#include "levels/common/level.h"
#include "platform/paint/display_list.h"

namespace harlowmere {
namespace {

using Json = nlohmann::ordered_json;

constexpr double longestWait = 24 * 3600 * 1000;

/// The words after a command's name. Asking for what isn't there throws, before anything has been done.
class Arguments {
public:
    // Skipping leading blanks here means that a command followed by blanks alone counts as having
    // no arguments.
    explicit Arguments(std::istream& line) { std::getline(line >> std::ws, rest_); }

    void none() const {
        if (!rest_.empty()) throw std::invalid_argument("this command takes no arguments");
    }

    std::string text() const {
        if (rest_.empty()) throw std::invalid_argument("this command needs an argument");
        // Only the end needs trimming, and the search can't fail, since the constructor left a
        // non-blank character in front. Blanks in the middle stay, so a file name may hold spaces.
        return rest_.substr(0, rest_.find_last_not_of(" \t\r") + 1);
    }

    std::vector<double> numbers(std::size_t count) const {
        std::istringstream words(rest_);
        std::vector<double> values(count);
        for (double& value : values) words >> value;
        // A missing or malformed number sets the fail bit, and a word left over is refused too:
        // for a count of 2, "5" and "5 6 7" both throw, while "5 6" passes.
        if (std::string extra; words.fail() || words >> extra) {
            throw std::invalid_argument("this command needs " + std::to_string(count) + " number(s)");
        }
        return values;
    }

    Point point() const {
        const auto values = numbers(2);
        return {values[0], values[1]};
    }

private:
    std::string rest_;
};

Duration waitingTime(const Arguments& arguments) {
    const double milliseconds = arguments.numbers(1).front();
    if (milliseconds < 0 || milliseconds > longestWait)
        throw std::invalid_argument("a wait lasts from 0 ms to a day");
    // Duration counts microseconds, so 1.5 ms becomes 1500. The range check comes first, which
    // keeps the product well within what llround can return.
    return Duration(std::llround(milliseconds * 1000));
}

void tap(const Finger& finger, const std::string& path) {
    // Checked apart from the tap, so that a mistyped path gets a different error from a clip that
    // exists but can't be reached.
    if (finger.matches(path).empty()) throw std::runtime_error("no clip matches " + path);
    if (!finger.tap(path)) throw std::runtime_error(path + " is hidden, covered or takes no taps");
}

Json describeClip(const Finger& finger, const std::string& path) {
    const auto matches = finger.matches(path);
    if (matches.empty()) throw std::runtime_error("no clip matches " + path);
    // Of several matches, this describes the one that a tap would land on. If none can be reached
    // it falls back to the topmost, so hidden clips can be inspected too.
    const auto reach = finger.reach(path);
    const Clip& clip = reach ? *reach->clip : *matches.front();
    const Point origin = clip.localToGlobal({});
    return {{"frame", clip.currentFrame()},
            {"visible", clip.visible()},
            {"alpha", clip.alpha()},
            {"rotation", clip.rotation()},
            {"text", clip.field() ? Json(clip.text()) : Json()},
            {"origin", {origin.x, origin.y}}};
}

Json look(const HeadlessGame& game, const Finger& finger) {
    const auto label = [](const std::string& text) { return text.empty() ? Json() : Json(text); };
    Json strip = Json::array();
    Json view;
    // Without a level, "view" stays null and "strip" an empty array.
    if (Level* level = game.level()) {
        view = label(level->currentLabel());
        for (const Item item : level->strip().items()) strip.push_back(item.number);
    }
    Json controls = Json::array();
    for (const Reach& control : finger.controls()) {
        controls.push_back({{"path", control.clip->path()},
                            {"x", std::lround(control.centre.x)},
                            {"y", std::lround(control.centre.y)},
                            {"size", control.size}});
    }
    Json marks = Json::array();
    for (const Point mark : finger.marks()) marks.push_back({mark.x, mark.y});
    return {{"screen", label(game.screen())},
            {"view", view},
            {"strip", strip},
            {"controls", controls},
            {"marks", marks},
            {"adverts", game.adverts.requests},
            {"pages", game.application.pages},
            {"music", !game.sound.playing.empty()}};
}

Json hit(const Stage& stage, Point point) {
    const Clip* control = TapMap(stage.display()).controlAt(point);
    return {{"path", control ? Json(control->path()) : Json()}};
}

Json run(HeadlessGame& game, Painter& painter, const std::string& command, const Arguments& arguments) {
    static const std::map<std::string, EventType> signals{{"back", EventType::backKey},
                                                          {"activate", EventType::activate},
                                                          {"deactivate", EventType::deactivate}};
    // These members of Stage share one signature, so a single branch below can call whichever the
    // command names.
    static const std::map<std::string, void (Stage::*)(Point)> pointer{
        {"down", &Stage::pointerDown}, {"move", &Stage::pointerMove}, {"up", &Stage::pointerUp}};
    const Finger finger(game.stage);

    if (command == "clip") return describeClip(finger, arguments.text());
    if (command == "hit") return hit(game.stage, arguments.point());
    if (command == "look") {
        arguments.none();
        return look(game, finger);
    }
    if (signals.contains(command)) {
        arguments.none();
        game.stage.send(signals.at(command));
    } else if (pointer.contains(command)) {
        (game.stage.*pointer.at(command))(arguments.point());
    } else if (command == "tap") {
        tap(finger, arguments.text());
    } else if (command == "wait") {
        game.wait(waitingTime(arguments));
    } else if (command == "shot") {
        const std::string file = arguments.text();
        painter.paint(game.stage);
        if (!painter.writePng(file)) throw std::runtime_error("can't write " + file);
    } else {
        throw std::invalid_argument("unknown command \"" + command + "\"");
    }
    return Json::object();
}

}  // namespace

std::string Driver::answer(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    Json reply{{"ok", true}};
    try {
        // As in the window, delays of no length have run before anyone can look.
        game_.wait(Duration::zero());
        // The findings are merged in behind "ok", and the ordered JSON type keeps them in that
        // order.
        reply.update(run(game_, painter_, command, Arguments(words)));
    } catch (const std::exception& error) {
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // Outside the try block, so that faults are reported beside an error as well as beside a
    // success.
    if (const auto faults = game_.stage.takeFaults(); !faults.empty()) reply["faults"] = faults;
    // An error may echo input that is not valid UTF-8. The replace handler substitutes U+FFFD,
    // where the default one would throw with no handler left in this method. The indent of -1
    // keeps the reply on one line.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace harlowmere
