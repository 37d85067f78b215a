#include "platform/paint/painter.h"

#include <set>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "clip/stage.h"
#include "platform/art/svg_drawing.h"
#include "platform/paint/display_list.h"
#include "platform/paint/halo.h"
#include "platform/paint/sprite_cache.h"
#include "platform/paint/text.h"
#include "platform/paint/workers.h"

namespace harlowmere {
namespace {

constexpr double screensOfSprites = 12;
constexpr double smallestTile = 128;
constexpr double largestTile = 384;
constexpr double bandHeight = 64;
constexpr double subpixels = 16;

const svg::SvgDrawing& drawingOf(const Figure& figure) {
    return static_cast<const svg::SvgDrawing&>(*figure.drawing);
}

Rect pixelsOf(const Figure& figure, const Matrix& toPixels) {
    const Rect box = figure.boundsUnder(toPixels);
    return box.empty() ? box : box.grown(1).roundedOut();
}

Rect pixelsOf(const DisplayItem& item, const Matrix& toPixels) {
    // Accents and tails may stand a little outside a field's box.
    if (item.field) return toPixels.map(item.field->box.grown(item.field->format.size / 2)).roundedOut();
    Rect box;
    for (const Figure& figure : item.picture->figures) {
        // A window stands for what is seen through it, which needn't be read until it is in sight.
        box = box.united(figure.window ? toPixels.map(*figure.window).roundedOut()
                                       : pixelsOf(figure, toPixels));
    }
    return box;
}

template <class... Values>
std::string bytesOf(const Values&... values) {
    std::string bytes;
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    return bytes;
}

std::string keyOf(const DisplayItem& item, const Matrix& m) {
    std::string key = bytesOf(reinterpret_cast<std::uintptr_t>(item.picture), m.a, m.b, m.c, m.d, m.tx, m.ty);
    if (const TextField* field = item.field) {
        const TextFormat& format = field->format;
        key += bytesOf(field->box, format.size, format.bold, format.colour, format.align);
        key += format.font + '\n' + format.language + '\n' + field->text;
    }
    return key;
}

}  // namespace

class Painter::Implementation {
public:
    Implementation(int width, int height)
        : screen(Rect::at(0, 0, width, height)), image(makeSurface(width, height)) {}

    void paint(const std::vector<DisplayItem>& items, std::uint32_t ground) {
        measure(items, [](const Figure& figure) { return !figure.window; });
        for (const DisplayItem& item : items) lay(item);
        workers_.forEach(tiles_.size(), [this](std::size_t i) { draw(tiles_[i]); });
        for (const Tile& tile : tiles_) {
            std::erase_if(tile.sprite->patches, [](const Patch& patch) { return patch.box.empty(); });
        }
        for (const Task& paintOneHalo : halos_) paintOneHalo();
        const auto bands = static_cast<std::size_t>(std::ceil(screen.height() / bandHeight));
        workers_.forEach(bands, [&](std::size_t i) {
            compose(screen.intersection(
                        Rect::at(0, static_cast<double>(i) * bandHeight, screen.width(), bandHeight)),
                    ground);
        });
        cairo_surface_mark_dirty(image.get());
        drewAfresh = !tiles_.empty() || !halos_.empty();
        tiles_.clear();
        halos_.clear();
        laid_.clear();
        forgotten_ += sprites_.endFrame(screensOfSprites * screen.width() * screen.height());
    }

    void releaseForgotten() {
        if (forgotten_ < screen.width() * screen.height()) return;
        forgotten_ = 0;
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }

    const Rect screen;
    const Surface image;
    bool drewAfresh = false;

private:
    /// A patch of a new sprite, for one thread to draw.
    struct Tile {
        std::shared_ptr<Sprite> sprite;
        std::size_t patch;
        std::vector<const Figure*> figures;
        Matrix toSprite;
    };

    struct Laid {
        std::shared_ptr<Sprite> sprite;
        Point anchor;
        double alpha;
    };

    void measure(const std::vector<DisplayItem>& items, bool (*wanted)(const Figure&)) {
        std::set<const Drawing*> unknown;
        for (const DisplayItem& item : items) {
            if (!item.picture) continue;
            for (const Figure& figure : item.picture->figures) {
                if (wanted(figure) && !drawingOf(figure).measured()) unknown.insert(figure.drawing);
            }
        }
        const std::vector drawings(unknown.begin(), unknown.end());
        workers_.forEach(drawings.size(), [&](std::size_t i) { drawings[i]->bounds(); });
    }

    /// Finds or orders the item's sprite, and notes where it goes.
    void lay(const DisplayItem& item) {
        // A sprite depends on its place only through the fraction of a pixel.
        Matrix toSprite = item.toScreen;
        const Point place{std::round(toSprite.tx * subpixels) / subpixels,
                          std::round(toSprite.ty * subpixels) / subpixels};
        const Point anchor{std::floor(place.x), std::floor(place.y)};
        toSprite.tx = place.x - anchor.x;
        toSprite.ty = place.y - anchor.y;

        const Rect whole = pixelsOf(item, toSprite);
        const Rect window = screen.shifted({-anchor.x, -anchor.y});
        if (!whole.overlaps(window)) return;
        // What slides into sight is drawn at once, rather than a sliver more at every frame.
        const Rect box = item.mobile ? whole : whole.intersection(window);

        const std::string key = keyOf(item, toSprite) + bytesOf(box);
        std::shared_ptr<Sprite> sprite = sprites_.find(key);
        if (!sprite) {
            sprite = sprites_.add(key, box);
            order(sprite, item, toSprite);
        }
        laid_.push_back({item.halo ? haloOf(sprite, key, *item.halo) : sprite, anchor, item.alpha});
    }

    void order(const std::shared_ptr<Sprite>& sprite, const DisplayItem& item, const Matrix& toSprite) {
        const Rect& box = sprite->box;
        if (item.field) {
            const Context cr = sprite->patches.emplace_back(Patch{box}).begin();
            transform(cr.get(), toSprite);
            paintText(cr.get(), *item.field);
            return;
        }
        measure({item}, [](const Figure&) { return true; });
        // Enough tiles to occupy every core, though a drawing is walked once for each tile it touches.
        const double tileSide =
            std::clamp(std::sqrt(box.width() * box.height()) / 3, smallestTile, largestTile);
        const int across = static_cast<int>(std::ceil(box.width() / tileSide));
        const int down = static_cast<int>(std::ceil(box.height() / tileSide));
        const auto x = [&](int column) { return box.left + std::floor(box.width() * column / across); };
        const auto y = [&](int row) { return box.top + std::floor(box.height() * row / down); };
        for (int row = 0; row < down; ++row) {
            for (int column = 0; column < across; ++column) {
                orderTile(sprite, {x(column), y(row), x(column + 1), y(row + 1)}, *item.picture, toSprite);
            }
        }
    }

    void orderTile(const std::shared_ptr<Sprite>& sprite, const Rect& cell, const Picture& picture,
                   const Matrix& toSprite) {
        Tile tile{.sprite = sprite, .patch = sprite->patches.size(), .toSprite = toSprite};
        Rect inked;
        for (const Figure& figure : picture.figures) {
            const Rect part = pixelsOf(figure, toSprite).intersection(cell);
            if (part.empty()) continue;
            inked = inked.united(part);
            tile.figures.push_back(&figure);
        }
        if (inked.empty()) return;
        sprite->patches.push_back({inked});
        tiles_.push_back(std::move(tile));
    }

    std::shared_ptr<Sprite> haloOf(const std::shared_ptr<Sprite>& source, std::string key, const Glow& glow) {
        key += bytesOf(glow.colour, glow.alpha, glow.blur, glow.strength, glow.quality, glow.inner);
        if (auto known = sprites_.find(key)) return known;
        const double scale = screen.height() / Stage::height;
        auto halo = sprites_.add(key, source->box.grown(haloReach(glow, scale)));
        halos_.emplace_back([=] { paintHalo(*halo, *source, glow, scale); });
        return halo;
    }

    static void draw(const Tile& tile) {
        Patch& patch = tile.sprite->patches[tile.patch];
        patch.surface = makeSurface(patch.box.width(), patch.box.height());
        const Matrix toPatch = Matrix::translation(-patch.box.left, -patch.box.top) * tile.toSprite;
        for (const Figure* figure : tile.figures) {
            const Context cr(cairo_create(patch.surface.get()));
            if (figure->window) {
                for (const Point corner : toPatch.map(figure->window->corners()))
                    cairo_line_to(cr.get(), corner.x, corner.y);
                cairo_clip(cr.get());
            }
            drawingOf(*figure).paint(cr.get(), toPatch * figure->matrix);
        }
        patch.trim();
    }

    void compose(const Rect& band, std::uint32_t ground) const {
        const Surface target = windowOn(image.get(), band);
        const Context cr(cairo_create(target.get()));
        setColour(cr.get(), ground);
        cairo_paint(cr.get());
        for (const Laid& laid : laid_) {
            for (const Patch& patch : laid.sprite->patches) {
                const Rect box = patch.box.shifted(laid.anchor);
                const Rect part = box.intersection(band);
                if (part.empty()) continue;
                const Surface source = windowOn(patch.surface.get(), part.shifted({-box.left, -box.top}));
                cairo_set_source_surface(cr.get(), source.get(), part.left - band.left, part.top - band.top);
                cairo_paint_with_alpha(cr.get(), laid.alpha);
            }
        }
    }

    SpriteCache sprites_;
    std::vector<Tile> tiles_;
    std::vector<Task> halos_;
    std::vector<Laid> laid_;
    double forgotten_ = 0;  ///< Pixels let go since the last release.
    Workers workers_;
};

Painter::Painter(int width, int height) : implementation_(std::make_unique<Implementation>(width, height)) {}

Painter::~Painter() = default;

int Painter::width() const {
    return cairo_image_surface_get_width(image());
}

Matrix Painter::stageToImage() const {
    return Matrix::scaling(width() / Stage::width, height() / Stage::height);
}

int Painter::height() const {
    return cairo_image_surface_get_height(image());
}

void Painter::paint(const Stage& stage) {
    paint(stage.display(), stageToImage(), 0x000000);
}

void Painter::paint(Clip& clip, const Matrix& toImage, std::uint32_t ground) {
    implementation_->paint(displayList(clip, toImage), ground);
}

bool Painter::drewAfresh() const {
    return implementation_->drewAfresh;
}

bool Painter::rest(Stage& stage) {
    const auto foreseen = stage.takeForeseen();
    for (const auto& clip : foreseen) paint(*clip, stageToImage(), 0x000000);
    if (foreseen.empty()) implementation_->releaseForgotten();
    return !foreseen.empty();
}

cairo_surface_t* Painter::image() const {
    return implementation_->image.get();
}

bool Painter::writePng(const std::string& path) const {
    return cairo_surface_write_to_png(image(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace harlowmere
