// The vocabulary of level scripts.
//
// A script runs for a clip, `self`: the prop whose frame it is, or else the level. A path starts at
// `self`, or at the level if it begins with "/". The empty path is `self`.
#pragma once

#include <string>
#include <vector>

#include "clip/scheduler.h"
#include "levels/common/flags.h"
#include "levels/common/script.h"

namespace harlowmere::steps {

// Flow.

Script when(const Condition& condition, const Script& then, const Script& otherwise = {});
/// For a prop that is live on several views, but has a control on only one of them.
Script onView(const std::string& label, const Script& script);
/// A one-shot delay. If `self` has left the display by then, the level's rules say whether it runs.
Script after(Duration delay, const Script& script);
/// Runs the script for the clip at `path`.
Script in(const std::string& path, const Script& script);

// Progress.

Script set(Flag flag);
Script clear(Flag flag);
/// Takes the item out of the strip for good, if it is there.
Script retire(Item item);
/// Takes one piece off the level's stack, and retires the stack with the last.
Script spendPiece();
Script advert();
Script endLevel();

// Clips.

Script frame(int number);
Script frame(const std::string& path, int number);
/// A step of an animation: on to the next frame, unless something has moved `self` meanwhile.
Script nextFrameAfter(Duration delay);
/// Sends the clips `stem`1, `stem`2 and so on to these frames.
Script arrange(const std::string& stem, const std::vector<int>& frames);
Script play(const std::string& path, int firstFrame);
Script stop();
Script show(const std::string& path);
Script hide(const std::string& path);
/// Runs the script for the item's icon in the strip.
Script icon(Item item, const Script& script);
/// Gives the item's icon the frame of the clip at `path`.
Script iconFollows(Item item, const std::string& path);

// Views.

/// Shows a view, unless the player has already left `self` behind.
Script go(const std::string& label);
Script hideBack();
Script showBack();

// Controls. They get the hand cursor, and answer a press or a click as the level's rules say.

/// The script runs for `self`, not for the control.
Script button(const std::string& path, const Script& script);
/// A button that is used up by its first tap.
Script buttonOnce(const std::string& path, const Script& script);
/// A button to a view, which is hidden once `until` holds.
Script link(const std::string& path, const std::string& label, const Condition& until = never());
/// Lets the player take the item from its spot, a child of `self`. Every copy of a spot hides itself
/// once the item is taken, offered or not.
Script offer(Item item);
/// Likewise for a piece of the level's stack.
Script offerPiece(int number);

}  // namespace harlowmere::steps
