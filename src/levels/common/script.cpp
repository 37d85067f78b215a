/*
 * Runs scripts and joins them: a list becomes one script that runs its steps in order and carries
 * the views of them all. Copies share one action, and its address serves as the handler name.
 */
#include "levels/common/script.h"

#include <cstdint>
#include <vector>

namespace harlowmere {

Script::Script(std::initializer_list<Script> steps)
    : Script([all = std::vector(steps)](Level& level, Clip& self) {
          for (const Script& step : all) step(level, self);
      }) {
    for (const Script& step : steps) views_.insert(views_.end(), step.views_.begin(), step.views_.end());
}

Script Script::goingTo(const std::vector<std::string>& views) const {
    // The action is shared, not copied, so the new script keeps its handler name.
    Script script = *this;
    script.views_.insert(script.views_.end(), views.begin(), views.end());
    return script;
}

void Script::operator()(Level& level, Clip& self) const {
    if (action_) (*action_)(level, self);
}

std::string Script::handlerName() const {
    return std::to_string(reinterpret_cast<std::uintptr_t>(action_.get()));
}

}  // namespace harlowmere
