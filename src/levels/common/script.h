// What a level does, as a value that tables can hold. A script is anything that can be called with the
// level and the clip it runs for, or a braced list of scripts, run in order. steps.h has the usual ones.
#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace harlowmere {

class Clip;
class Level;

class Script {
public:
    /// Does nothing.
    Script() = default;
    Script(std::initializer_list<Script> steps);
    template <class Action>
    requires(!std::same_as<Action, Script> && std::invocable<const Action&, Level&, Clip&>)
        Script(Action action)
        : action_(std::make_shared<const Function>(std::move(action))) {}

    void operator()(Level& level, Clip& self) const;
    /// The same for all copies of a script, so that wiring it to a control twice makes one listener.
    std::string handlerName() const;

    /// The views that running it may go to, so that a control that runs it can have them drawn ahead.
    const std::vector<std::string>& views() const { return views_; }
    /// The same script, which may also go to these views.
    Script goingTo(const std::vector<std::string>& views) const;

private:
    using Function = std::function<void(Level&, Clip&)>;
    std::shared_ptr<const Function> action_;
    std::vector<std::string> views_;
};

}  // namespace harlowmere
