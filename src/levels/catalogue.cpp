#include "levels/catalogue.h"

#include "levels/level1/level1.h"
#include "levels/level4_7/level5.h"
#include "levels/level4_7/level4.h"
#include "levels/level2_3/level3.h"
#include "levels/level4_7/level7.h"
#include "levels/level8_9/level9.h"
#include "levels/level8_9/level8.h"
#include "levels/level2_3/level2.h"
#include "levels/level4_7/level6.h"

namespace harlowmere {

LevelFactory levelFactory(Stage& stage, Random random) {
    return [&stage, random = std::move(random)](int number,
                                                std::shared_ptr<RootView> root) -> std::shared_ptr<Clip> {
        const LevelContext context{.stage = stage, .root = std::move(root), .random = random};
        switch (number) {
            case 1: return level1::make(context);
            case 5: return level5::make(context);
            case 4: return level4::make(context);
            case 3: return level3::make(context);
            case 7: return level7::make(context);
            case 9: return level9::make(context);
            case 8: return level8::make(context);
            case 2: return level2::make(context);
            case 6: return level6::make(context);
            default: return nullptr;
        }
    };
}

}  // namespace harlowmere
