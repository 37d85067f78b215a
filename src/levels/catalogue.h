#pragma once

#include "clip/services.h"
#include "root/root_view.h"

namespace harlowmere {

class Stage;

/// Makes the nine levels by number. All their chance comes from `random`.
LevelFactory levelFactory(Stage& stage, Random random);

}  // namespace harlowmere
