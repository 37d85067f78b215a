// The tables that make one level differ from the next. docs/wiring.md walks through them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/common/flags.h"
#include "levels/common/script.h"

namespace harlowmere {

struct View {
    std::string label;
    /// Where the back button leads. Rooms have none, and neither have the views of a two-room level.
    std::string backtarget;
    /// Runs at every showing, when the view's props have been brought up to date.
    Script onEntry;
};

/// One frame, or `{first, last}`.
struct FrameRange {
    FrameRange(int only) : first(only), last(only) {}
    FrameRange(int from, int to) : first(from), last(to) {}

    int first;
    int last;
};

struct FrameScript {
    FrameRange on;
    Script script;
};

struct PropState {
    Condition when;
    int frame = 1;
};

/// A clip with states or behaviour. Each view has a fresh copy of it, under the same path from the level.
struct Prop {
    std::string path;
    /// The views on which its `frames` run; all, if none is named. Elsewhere it is only a picture.
    std::vector<std::string> liveOn;
    std::vector<FrameScript> frames;
    /// Scripts for every copy, which only set its look. They run before those of `frames`.
    std::vector<FrameScript> looks;
    /// Once a new copy has started on frame 1, it goes to the frame of each state that holds, in order.
    std::vector<PropState> states;
    Condition hiddenWhen = never();
};

/// The commonest prop: it stands open on frame 2 once `opened` holds, and offers an item on one view.
Prop container(const std::string& path, const std::string& view, const Condition& opened, Item item);
std::vector<Prop> joined(std::initializer_list<std::vector<Prop>> tables);

/// An item that is examined in a panel rather than used. Its scripts run for the panel's clip.
struct Panel {
    Item item;
    int number = 0;  ///< In the names of the panel and its close button.
    Script onOpen;
    Script onClose;
    /// The item has nothing more to give, and is retired when the level's rules say.
    Condition spentWhen = never();
};

/// Like pieces that share one item and one slot.
struct Stack {
    Item item;
    std::string spotStem;
    Family pieceTaken;
    std::string countField;  ///< The icon's text field for the count, if it shows one.
};

struct Ending {
    std::string screen = "escapepage";
    int myb = 0;  ///< The page flag that it sets, if any.
};

struct LevelPlan {
    int number = 0;
    std::vector<View> views;
    std::vector<Prop> props;
    std::vector<Panel> panels;
    std::optional<Stack> stack;
    Ending ending;
};

}  // namespace harlowmere
