#include "levels/common/script.h"

#include <cstdint>
#include <vector>

namespace harlowmere {

Script::Script(std::initializer_list<Script> steps)
    : Script([all = std::vector(steps)](Level& level, Clip& self) {
          for (const Script& step : all) step(level, self);
      }) {}

void Script::operator()(Level& level, Clip& self) const {
    if (action_) (*action_)(level, self);
}

std::string Script::handlerName() const {
    return std::to_string(reinterpret_cast<std::uintptr_t>(action_.get()));
}

}  // namespace harlowmere
