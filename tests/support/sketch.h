#pragma once

#include <string>

#include "clip/stage.h"
#include "platform/art/art_library.h"
#include "platform/embedded_assets.h"

namespace harlowmere {

/// A stage with a few lines of art of its own, as the file "test/sketch.svg".
struct Sketch {
    explicit Sketch(const std::string& defs)
        : svg("<svg xmlns='http://www.w3.org/2000/svg'><defs>\n" + defs + "\n</defs></svg>") {}

    std::shared_ptr<Clip> make(const std::string& id) {
        return std::make_shared<Clip>(stage, "test/sketch.svg#" + id, id);
    }

    /// Puts a clip of that symbol on the display, which is then its only owner.
    Clip& show(const std::string& id) {
        const auto clip = make(id);
        stage.content().addChild(clip);
        return *clip;
    }

    void tap(Point point) {
        stage.pointerDown(point);
        stage.pointerUp(point);
    }

    const std::string svg;
    const AssetFile files[1]{{"test/sketch.svg", svg}};
    const AssetTable assets{files};
    ArtLibrary library{assets};
    Stage stage{library};
};

}  // namespace harlowmere
