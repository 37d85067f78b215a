#include "platform/paint/painter.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <limits>
#include <optional>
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

constexpr double screensOfSprites = 13;
constexpr double smallestTile = 128;
constexpr double largestTile = 384;
using Clock = std::chrono::steady_clock;
/// How long the threads paint in one slice of drawing ahead, once each has begun its figure.
constexpr Clock::duration paintingPerSlice = std::chrono::milliseconds(6);
constexpr double subpixels = 16;
/// The image is laid down again in cells of this size, wherever what lies on a cell has changed.
constexpr double cellWidth = 256;
constexpr double cellHeight = 64;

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
        : screen(Rect::at(0, 0, width, height)),
          image(makeSurface(width, height)),
          columns_(static_cast<std::size_t>(std::ceil(width / cellWidth))),
          rows_(static_cast<std::size_t>(std::ceil(height / cellHeight))) {}

    void paint(const std::vector<DisplayItem>& items, std::uint32_t ground) {
        measure(items, [](const Figure& figure) { return !figure.window; });
        for (const DisplayItem& item : items) lay(item);
        workers_.forEach(tiles_.size(), [this](std::size_t i) { draw(tiles_[i]); });
        for (const Tile& tile : tiles_) dropEmptyPatches(*tile.sprite);
        for (const Task& paintOneHalo : halos_) paintOneHalo();
        compose(ground);
        drewAfresh = !tiles_.empty() || !halos_.empty();
        shown_.clear();
        shownPixels_ = 0;
        for (const Laid& laid : laid_) {
            if (shown_.insert(laid.sprite->serial).second) shownPixels_ += pixelsIn(*laid.sprite);
        }
        tiles_.clear();
        halos_.clear();
        laid_.clear();
        endFrame();
    }

    /// Does a little of the drawing ahead: parses a few drawings, lays out the next foreseen clip, or draws
    /// a few patches of what it needs. False once everything foreseen is drawn.
    bool drawAhead(Stage& stage, const Matrix& stageToImage) {
        if (auto fresh = stage.takeForeseen(); !fresh.empty()) {
            // The player has moved on, and what was foreseen before is no longer in reach.
            foreseen_.assign(fresh.begin(), fresh.end());
            foreseeing_.reset();
            ahead_.clear();
            aheadPixels_ = 0;
            counted_.clear();
        }
        if (!ahead_.empty()) {
            drawAheadRound();
            return true;
        }
        while (!foreseeing_ && !foreseen_.empty()) {
            foreseeing_ = foreseen_.front()();
            foreseen_.pop_front();
        }
        if (!foreseeing_ || aheadPixels_ > spareForAhead()) return false;
        const std::vector<DisplayItem> items = displayList(*foreseeing_, stageToImage);
        // A slice measures as many drawings as there are threads.
        if (measure(items, everyFigure, workers_.size())) return true;
        for (const DisplayItem& item : items) foresee(item);
        foreseeing_.reset();
        endFrame();
        return true;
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
    Rect changed;  ///< What the last painting changed of the image.

private:
    /// A patch of a new sprite, for one thread to draw.
    struct Tile {
        std::shared_ptr<Sprite> sprite;
        std::size_t patch;
        std::vector<const Figure*> figures;
        Matrix toSprite;
        std::size_t painted = 0;  ///< Figures painted so far, in order, since a slice may stop between two.

        bool done() const { return painted == figures.size(); }
    };

    struct Laid {
        std::shared_ptr<Sprite> sprite;
        Point anchor;
        double alpha;
    };

    /// Where an item goes, and what it is known by in the cache.
    struct Place {
        std::string key;
        Rect box;
        Point anchor;
        Matrix toSprite;
    };

    /// A sprite being drawn ahead, which goes into the cache once all its tiles are drawn.
    struct Ahead {
        std::string key;
        std::shared_ptr<Sprite> sprite;
        std::vector<Tile> tiles;
        std::size_t drawn = 0;
    };

    /// Measures the wanted drawings that are not measured yet, or at most `most` of them; false if there
    /// were none.
    bool measure(const std::vector<DisplayItem>& items, bool (*wanted)(const Figure&),
                 std::size_t most = std::numeric_limits<std::size_t>::max()) {
        std::set<const Drawing*> unknown;
        for (const DisplayItem& item : items) {
            if (!item.picture) continue;
            for (const Figure& figure : item.picture->figures) {
                if (wanted(figure) && !drawingOf(figure).measured()) unknown.insert(figure.drawing);
            }
        }
        std::vector drawings(unknown.begin(), unknown.end());
        drawings.resize(std::min(drawings.size(), most));
        workers_.forEach(drawings.size(), [&](std::size_t i) { drawings[i]->bounds(); });
        return !drawings.empty();
    }

    static bool everyFigure(const Figure&) {
        return true;
    }

    /// Null if it is out of sight.
    std::optional<Place> placeOf(const DisplayItem& item) const {
        // A sprite depends on its place only through the fraction of a pixel.
        Matrix toSprite = item.toScreen;
        const Point place{std::round(toSprite.tx * subpixels) / subpixels,
                          std::round(toSprite.ty * subpixels) / subpixels};
        const Point anchor{std::floor(place.x), std::floor(place.y)};
        toSprite.tx = place.x - anchor.x;
        toSprite.ty = place.y - anchor.y;

        const Rect whole = pixelsOf(item, toSprite);
        const Rect window = screen.shifted({-anchor.x, -anchor.y});
        if (!whole.overlaps(window)) return std::nullopt;
        // What slides into sight is drawn at once, rather than a sliver more at every frame.
        const Rect box = item.mobile ? whole : whole.intersection(window);
        return Place{keyOf(item, toSprite) + bytesOf(box), box, anchor, toSprite};
    }

    /// Finds or orders the item's sprite, and notes where it goes.
    void lay(const DisplayItem& item) {
        const auto place = placeOf(item);
        if (!place) return;
        std::shared_ptr<Sprite> sprite = sprites_.find(place->key);
        if (!sprite) sprite = claimAhead(place->key);
        if (!sprite) {
            sprite = sprites_.add(place->key, place->box);
            order(sprite, item, place->toSprite, tiles_);
        }
        laid_.push_back(
            {item.halo ? haloOf(sprite, place->key, *item.halo) : sprite, place->anchor, item.alpha});
    }

    /// A sprite that is being drawn ahead, with what is left of it to be drawn now.
    std::shared_ptr<Sprite> claimAhead(const std::string& key) {
        const auto found = std::ranges::find(ahead_, key, &Ahead::key);
        if (found == ahead_.end()) return nullptr;
        for (std::size_t i = found->drawn; i < found->tiles.size(); ++i) {
            if (!found->tiles[i].done()) tiles_.push_back(std::move(found->tiles[i]));
        }
        std::shared_ptr<Sprite> sprite = sprites_.put(key, found->sprite);
        ahead_.erase(found);
        return sprite;
    }

    void foresee(const DisplayItem& item) {
        // Glows come and go with a choice, and are never foreseen.
        if (item.halo) return;
        const auto place = placeOf(item);
        if (!place) return;
        // What is in reach is kept before what is not, as far as the cache allows.
        if (const auto known = sprites_.find(place->key)) {
            // What shows now is counted already, as what the image needs.
            if (!shown_.contains(known->serial) && counted_.insert(known->serial).second)
                aheadPixels_ += pixelsIn(*known);
            return;
        }
        if (std::ranges::count(ahead_, place->key, &Ahead::key) > 0) return;
        Ahead& ahead = ahead_.emplace_back(Ahead{place->key, sprites_.make(place->box)});
        order(ahead.sprite, item, place->toSprite, ahead.tiles);
        if (ahead.tiles.empty()) finishAhead();
    }

    /// As many tiles as there are threads, and of each as many figures as fit in a slice, so that a tap
    /// waits no longer than that: where the art is dense, one tile can hold a hundred figures.
    void drawAheadRound() {
        std::vector<Tile*> round;
        for (Ahead& ahead : ahead_) {
            for (std::size_t i = ahead.drawn; i < ahead.tiles.size() && round.size() < workers_.size(); ++i) {
                if (!ahead.tiles[i].done()) round.push_back(&ahead.tiles[i]);
            }
        }
        const Clock::time_point until = Clock::now() + paintingPerSlice;
        workers_.forEach(round.size(), [&](std::size_t i) { draw(*round[i], until); });
        for (Ahead& ahead : ahead_) {
            while (ahead.drawn < ahead.tiles.size() && ahead.tiles[ahead.drawn].done()) ++ahead.drawn;
        }
        finishAhead();
    }

    /// Puts the sprites that are drawn in the cache, in the order they were foreseen.
    void finishAhead() {
        while (!ahead_.empty() && ahead_.front().drawn == ahead_.front().tiles.size()) {
            Ahead& done = ahead_.front();
            dropEmptyPatches(*done.sprite);
            aheadPixels_ += pixelsIn(*done.sprite);
            counted_.insert(done.sprite->serial);
            sprites_.put(done.key, std::move(done.sprite));
            ahead_.pop_front();
        }
    }

    /// What drawing ahead may fill without pushing out of the cache what shows, or what it drew itself.
    double spareForAhead() const {
        return (screensOfSprites - 0.5) * screen.width() * screen.height() - shownPixels_;
    }

    static double pixelsIn(const Sprite& sprite) {
        double pixels = 0;
        for (const Patch& patch : sprite.patches) pixels += patch.box.width() * patch.box.height();
        return pixels;
    }

    static void dropEmptyPatches(Sprite& sprite) {
        std::erase_if(sprite.patches, [](const Patch& patch) { return patch.box.empty(); });
    }

    void order(const std::shared_ptr<Sprite>& sprite, const DisplayItem& item, const Matrix& toSprite,
               std::vector<Tile>& into) {
        const Rect& box = sprite->box;
        if (item.field) {
            const Context cr = sprite->patches.emplace_back(Patch{box}).begin();
            transform(cr.get(), toSprite);
            paintText(cr.get(), *item.field);
            return;
        }
        measure({item}, everyFigure);
        // Enough tiles to occupy every core, though a drawing is walked once for each tile it touches.
        const double tileSide =
            std::clamp(std::sqrt(box.width() * box.height()) / 3, smallestTile, largestTile);
        const int across = static_cast<int>(std::ceil(box.width() / tileSide));
        const int down = static_cast<int>(std::ceil(box.height() / tileSide));
        const auto x = [&](int column) { return box.left + std::floor(box.width() * column / across); };
        const auto y = [&](int row) { return box.top + std::floor(box.height() * row / down); };
        for (int row = 0; row < down; ++row) {
            for (int column = 0; column < across; ++column) {
                orderTile(sprite, {x(column), y(row), x(column + 1), y(row + 1)}, *item.picture, toSprite,
                          into);
            }
        }
    }

    static void orderTile(const std::shared_ptr<Sprite>& sprite, const Rect& cell, const Picture& picture,
                          const Matrix& toSprite, std::vector<Tile>& into) {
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
        into.push_back(std::move(tile));
    }

    std::shared_ptr<Sprite> haloOf(const std::shared_ptr<Sprite>& source, std::string key, const Glow& glow) {
        key += bytesOf(glow.colour, glow.alpha, glow.blur, glow.strength, glow.quality, glow.inner);
        if (auto known = sprites_.find(key)) return known;
        const double scale = screen.height() / Stage::height;
        auto halo = sprites_.add(key, source->box.grown(haloReach(glow, scale)));
        halos_.emplace_back([=] { paintHalo(*halo, *source, glow, scale); });
        return halo;
    }

    /// Paints the tile's figures, or those that it has left, or as many as can be begun before `until`; and
    /// trims its patch once they are all painted. Painted one by one in order, they make the same patch.
    static void draw(Tile& tile, Clock::time_point until = Clock::time_point::max()) {
        if (tile.done()) return;
        Patch& patch = tile.sprite->patches[tile.patch];
        if (!patch.surface) patch.surface = makeSurface(patch.box.width(), patch.box.height());
        const Matrix toPatch = Matrix::translation(-patch.box.left, -patch.box.top) * tile.toSprite;
        do {
            const Figure* figure = tile.figures[tile.painted++];
            const Context cr(cairo_create(patch.surface.get()));
            if (figure->window) {
                for (const Point corner : toPatch.map(figure->window->corners()))
                    cairo_line_to(cr.get(), corner.x, corner.y);
                cairo_clip(cr.get());
            }
            drawingOf(*figure).paint(cr.get(), toPatch * figure->matrix);
        } while (!tile.done() && Clock::now() < until);
        if (tile.done()) patch.trim();
    }

    /// Lays down again only the cells of the image where what is laid there has changed.
    void compose(std::uint32_t ground) {
        std::vector<std::uint64_t> signatures(columns_ * rows_, ground);
        for (const Laid& laid : laid_) {
            const std::uint64_t mark = laid.sprite->serial * 0x9E3779B97F4A7C15U ^
                                       bytesHash(laid.anchor.x, laid.anchor.y, laid.alpha);
            for (const Patch& patch : laid.sprite->patches) {
                const Rect box = patch.box.shifted(laid.anchor).intersection(screen);
                if (box.empty()) continue;
                for (auto row = cellOf(box.top, cellHeight); row <= cellOf(box.bottom - 1, cellHeight);
                     ++row) {
                    for (auto column = cellOf(box.left, cellWidth);
                         column <= cellOf(box.right - 1, cellWidth); ++column) {
                        std::uint64_t& signature = signatures[row * columns_ + column];
                        signature = (signature ^ mark) * 0x100000001B3U;
                    }
                }
            }
        }
        // Neighbouring cells of a row that both changed are laid down as one, which costs less.
        std::vector<Rect> dirty;
        changed = {};
        for (std::size_t cell = 0; cell < signatures.size(); ++cell) {
            if (cell < signatures_.size() && signatures_[cell] == signatures[cell]) continue;
            const std::size_t row = cell / columns_;
            const std::size_t column = cell % columns_;
            const Rect box =
                screen.intersection(Rect::at(static_cast<double>(column) * cellWidth,
                                             static_cast<double>(row) * cellHeight, cellWidth, cellHeight));
            if (!dirty.empty() && dirty.back().top == box.top && dirty.back().right == box.left) {
                dirty.back().right = box.right;
            } else {
                dirty.push_back(box);
            }
            changed = changed.empty() ? box : changed.united(box);
        }
        signatures_ = std::move(signatures);
        workers_.forEach(dirty.size(), [&](std::size_t i) { compose(dirty[i], ground); });
        cairo_surface_mark_dirty(image.get());
    }

    std::size_t cellOf(double pixel, double side) const {
        return static_cast<std::size_t>(std::max(0.0, std::floor(pixel / side)));
    }

    template <class... Values>
    static std::uint64_t bytesHash(const Values&... values) {
        return std::hash<std::string>()(bytesOf(values...));
    }

    void compose(const Rect& part, std::uint32_t ground) const {
        const Surface target = windowOn(image.get(), part);
        const Context cr(cairo_create(target.get()));
        setColour(cr.get(), ground);
        cairo_paint(cr.get());
        for (const Laid& laid : laid_) {
            for (const Patch& patch : laid.sprite->patches) {
                const Rect box = patch.box.shifted(laid.anchor);
                const Rect overlap = box.intersection(part);
                if (overlap.empty()) continue;
                const Surface source = windowOn(patch.surface.get(), overlap.shifted({-box.left, -box.top}));
                cairo_set_source_surface(cr.get(), source.get(), overlap.left - part.left,
                                         overlap.top - part.top);
                cairo_paint_with_alpha(cr.get(), laid.alpha);
            }
        }
    }

    void endFrame() {
        forgotten_ += sprites_.endFrame(screensOfSprites * screen.width() * screen.height());
    }

    SpriteCache sprites_;
    std::vector<Tile> tiles_;
    std::vector<Task> halos_;
    std::vector<Laid> laid_;
    double forgotten_ = 0;  ///< Pixels let go since the last release.
    std::size_t columns_;
    std::size_t rows_;
    std::vector<std::uint64_t> signatures_;  ///< Of each cell, as the image has it now.
    std::deque<Foresight> foreseen_;
    std::shared_ptr<Clip> foreseeing_;  ///< Made, and waiting for its drawings to be measured.
    std::deque<Ahead> ahead_;
    double aheadPixels_ = 0;           ///< In reach, since the player last moved on.
    std::set<std::uint64_t> counted_;  ///< The sprites in `aheadPixels_`.
    std::set<std::uint64_t> shown_;    ///< The sprites that the image shows.
    double shownPixels_ = 0;           ///< Of the sprites that the image shows.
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

Rect Painter::changedArea() const {
    return implementation_->changed;
}

bool Painter::rest(Stage& stage) {
    if (implementation_->drawAhead(stage, stageToImage())) return true;
    implementation_->releaseForgotten();
    return false;
}

cairo_surface_t* Painter::image() const {
    return implementation_->image.get();
}

bool Painter::writePng(const std::string& path) const {
    return cairo_surface_write_to_png(image(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace harlowmere
