#pragma once

#include "clip/clip.h"
#include "clip/services.h"

namespace harlowmere {

/// The loading clip. It counts up to the loaded percentage by one a frame, and a second after reaching
/// 100 it calls `loadCompleteFun`.
class PreloaderClass {
public:
    PreloaderClass(Clip& clip, const Application& application, Task loadCompleteFun);

private:
    void loadSwf();

    Clip& clip_;
    const Application& application_;
    Task loadCompleteFun_;
    int loadedval_ = 0;
};

}  // namespace harlowmere
