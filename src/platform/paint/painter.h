// Paints clips into an image. Each picture is drawn from its vectors once, at the size it has on screen,
// and kept as a sprite; a frame is those sprites laid over one another. Both steps use every core.
#pragma once

#include <memory>
#include <string>

#include "clip/clip.h"

using cairo_surface_t = struct _cairo_surface;  // NOLINT(bugprone-reserved-identifier): cairo's own name

namespace harlowmere {

class Painter {
public:
    /// When nothing is due for longer than this, nothing is moving.
    static constexpr Duration restingWait = std::chrono::milliseconds(100);

    Painter(int width, int height);
    ~Painter();

    int width() const;
    int height() const;
    /// Paints the stage, stretched to the whole image.
    void paint(const Stage& stage);
    /// Paints any clip; `toImage` leads from its parent's coordinates to pixels.
    void paint(Clip& clip, const Matrix& toImage, std::uint32_t ground);
    /// Whether the last painting drew anything from its vectors, rather than all from the cache.
    bool drewAfresh() const;
    /// The part of the image, in its pixels, that the last painting changed; it may be empty.
    Rect changedArea() const;
    /// What to do while nothing moves. Each call does a slice of a few milliseconds of drawing into the
    /// cache what the stage foresees, where the picture that shows it will find it, and returns true while
    /// there is more: look at the input, and call it again. The image is left as it is. Once everything
    /// foreseen is drawn, or as much as the cache can keep beside what shows, it hands back to the system
    /// the memory of the pictures that the cache has let go, once they come to a screenful (they were drawn
    /// on every core, and what they leave behind would otherwise stay with the process), and returns false.
    bool rest(Stage& stage);
    /// The last painting, as opaque 32-bit pixels.
    cairo_surface_t* image() const;
    bool writePng(const std::string& path) const;

private:
    Matrix stageToImage() const;

    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};

}  // namespace harlowmere
