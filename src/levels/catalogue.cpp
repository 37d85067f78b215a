#include "levels/catalogue.h"

#include "levels/level1/level1.h"
#include "levels/level4_7/level6.h"

namespace harlowmere {

LevelFactory levelFactory(Stage& stage, Random random) {
    return [&stage, random = std::move(random)](int number,
                                                std::shared_ptr<RootView> root) -> std::shared_ptr<Clip> {
        const LevelContext context{.stage = stage, .root = std::move(root), .random = random};
        switch (number) {
            case 1: return level1::make(context);
            case 6: return level6::make(context);
            default: return nullptr;
        }
    };
}

}  // namespace harlowmere
