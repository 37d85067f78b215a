/*
 * Measures and paints SVG elements with librsvg and cairo. An Excerpt copies the elements, their
 * style and all they refer to into one document, and parses it to a handle. bounds measures such a
 * handle once, and paint borrows one from HandlePool, draws with it and gives it back. Drawings
 * that use opacity are parsed anew for each paint instead, because their matrix is written into
 * the document.
 */
#include "platform/art/svg_drawing.h"

#include <utility>

#include "clip/stage.h"
#include "platform/art/svg_values.h"

namespace harlowmere::svg {
namespace {

constexpr int elementsPerGeneration = 10'000;
constexpr RsvgRectangle stageViewport{0, 0, Stage::width, Stage::height};

/// Writes elements and everything they refer to, from whichever file, as one document.
class Excerpt {
public:
    Excerpt(Files& files, const std::vector<Element>& elements, const Style& style) : files_(files) {
        pugi::xml_node svg = document_.append_child("svg");
        svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        defs_ = svg.append_child("defs");
        body_ = svg.append_child("g");
        // Each style attribute is copied with the element that gives it, since a reference in it
        // is resolved from that element's file.
        for (const auto& [name, giver] : style) copy(giver.node.attribute(name.data()), giver, body_);
        for (const Element& element : elements) copy(element, body_);
    }

    void bakeIn(const Matrix& m) {
        std::string text = "matrix(";
        for (const double value : {m.a, m.b, m.c, m.d, m.tx, m.ty}) {
            char digits[G_ASCII_DTOSTR_BUF_SIZE];
            // This writes a point as the decimal mark in every locale, where a comma would spoil
            // the matrix.
            text += std::string(" ") + g_ascii_dtostr(digits, sizeof digits, value);
        }
        body_.append_attribute("transform") = (text + ")").c_str();
    }

    HandlePool::Handle parse() const {
        struct Writer : pugi::xml_writer {
            std::string text;
            void write(const void* data, std::size_t size) override {
                text.append(static_cast<const char*>(data), size);
            }
        } writer;
        document_.save(writer, "", pugi::format_raw | pugi::format_no_declaration);
        return HandlePool::Handle(rsvg_handle_new_from_data(
            reinterpret_cast<const guint8*>(writer.text.data()), writer.text.size(), nullptr));
    }

    int elementCount = 0;
    bool usesOpacity = false;

private:
    pugi::xml_node copy(const Element& element, pugi::xml_node parent) {
        pugi::xml_node copied = parent.append_child(element.node.name());
        ++elementCount;
        // One such element, even one copied only because another refers to it, switches the whole
        // drawing to roughInk and to the slower way of painting.
        usesOpacity |= element.has("opacity") || element.has("clipPathUnits");
        for (const pugi::xml_attribute attribute : element.node.attributes())
            copy(attribute, element, copied);
        for (const Element& child : element.children()) {
            // A child that fails this test is left out with all that is beneath it. The elements
            // given to the constructor and the targets of references aren't tested.
            if (showsInStill(child) && !files_.isTapMark(child)) copy(child, copied);
        }
        return copied;
    }

    void copy(pugi::xml_attribute attribute, const Element& owner, pugi::xml_node onto) {
        const std::string_view name = attribute.name();
        // Elements from different files may share an id, so the old ones are dropped and idOf
        // gives new ones: i0, i1 and so on.
        if (name == "id" || name.starts_with("data-")) return;
        const auto reference = parseReference(name, attribute.value());
        if (!reference) {
            onto.append_copy(attribute);
        } else if (name.ends_with("href")) {
            // The excerpt declares no xlink namespace, so xlink:href is written as plain href.
            onto.append_attribute("href") = ("#" + idOf(files_.resolve(owner.file, *reference))).c_str();
        } else {
            const std::string url = "url(#" + idOf(files_.resolve(owner.file, *reference)) + ")";
            onto.append_attribute(attribute.name()) = url.c_str();
        }
    }

    std::string idOf(const Element& element) {
        if (!element) return "missing";
        // The id is entered before the element is copied, so a chain of references that comes back
        // to it finds the id and ends. The copying may add more ids, but inserting into a map
        // leaves entry valid.
        const auto [entry, isNew] = ids_.emplace(element.node, "i" + std::to_string(ids_.size()));
        if (isNew) copy(element, defs_).append_attribute("id") = entry->second.c_str();
        return entry->second;
    }

    Files& files_;
    pugi::xml_document document_;
    pugi::xml_node defs_;
    pugi::xml_node body_;
    std::map<pugi::xml_node, std::string> ids_;
};

/// Never too small, but it ignores clip paths, and stretches to the origin for a line without area.
Rect roughInk(RsvgHandle* handle) {
    RsvgRectangle box{};
    rsvg_handle_get_geometry_for_layer(handle, nullptr, &stageViewport, &box, nullptr, nullptr);
    return Rect::at(box.x, box.y, box.width, box.height);
}

/// Exact, but not for translucent groups, which librsvg cuts to the viewport.
Rect ink(RsvgHandle* handle) {
    constexpr double precision = 16;  // A recording measures in whole units.
    const Surface recording(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    const Context cr(cairo_create(recording.get()));
    // Drawn 16 times larger, an edge at 10.3 falls at 164.8, so whole units there are sixteenths
    // in the result.
    cairo_scale(cr.get(), precision, precision);
    rsvg_handle_render_document(handle, cr.get(), &stageViewport, nullptr);
    RsvgRectangle box{};
    cairo_recording_surface_ink_extents(recording.get(), &box.x, &box.y, &box.width, &box.height);
    return Rect::at(box.x / precision, box.y / precision, box.width / precision, box.height / precision);
}

}  // namespace

// The handle leaves the pool, so no two callers draw with the same one at once. On null the caller
// has to parse its own.
HandlePool::Handle HandlePool::borrow(const Drawing& drawing) {
    const std::scoped_lock lock(mutex_);
    if (auto spare = recent_.extract(&drawing)) {
        recentElements_ -= spare.mapped().elementCount;
        return std::move(spare.mapped().handle);
    }
    // Nothing is subtracted here, because recentElements_ counts only the recent generation.
    if (auto spare = older_.extract(&drawing)) return std::move(spare.mapped().handle);
    return nullptr;
}

void HandlePool::giveBack(const Drawing& drawing, Handle handle, int elementCount) {
    Generation forgotten;  // Freed after the lock is released.
    const std::scoped_lock lock(mutex_);
    recent_.emplace(&drawing, Spare{std::move(handle), elementCount});
    recentElements_ += elementCount;
    if (recentElements_ <= elementsPerGeneration) return;
    // With 9,990 elements counted, a handle of 20 makes 10,010 and turns the generation: recent
    // becomes older, and the former older is freed. A drawing in regular use returns to recent
    // with each giveBack, and one left unused through two such turns is dropped.
    forgotten = std::exchange(older_, std::exchange(recent_, {}));
    recentElements_ = 0;
}

Rect SvgDrawing::bounds() const {
    // Threads that arrive together wait here while one of them measures.
    if (!measured_) std::call_once(measuring_, [this] { measure(); });
    return bounds_;
}

void SvgDrawing::measure() const {
    const Excerpt excerpt(files_, elements_, style_);
    elementCount_ = excerpt.elementCount;
    usesOpacity_ = excerpt.usesOpacity;
    if (HandlePool::Handle handle = excerpt.parse()) {
        bounds_ = usesOpacity_ ? roughInk(handle.get()) : ink(handle.get());
        // Kept so that the first paint needn't parse again.
        pool_.giveBack(*this, std::move(handle), elementCount_);
    }
    // Set last, because bounds skips call_once when it sees this and reads the results directly.
    measured_ = true;
}

void SvgDrawing::paint(cairo_t* cr, const Matrix& matrix) const {
    // This call has to come first even for a drawing with ink, since measuring also fills in
    // usesOpacity_ and elementCount_, which are read below.
    if (bounds().empty()) return;
    if (usesOpacity_) {
        // librsvg cuts translucent groups to the viewport, so the viewport has to be the surface itself.
        Excerpt excerpt(files_, elements_, style_);
        // The viewport is now in the surface's pixels, so the matrix goes into the document and cr
        // is left as it is.
        excerpt.bakeIn(matrix);
        cairo_surface_t* surface = cairo_get_target(cr);
        // These calls give 0 for other kinds of surface, so cr has to draw on an image surface.
        const RsvgRectangle viewport{0, 0, 1.0 * cairo_image_surface_get_width(surface),
                                     1.0 * cairo_image_surface_get_height(surface)};
        rsvg_handle_render_document(excerpt.parse().get(), cr, &viewport, nullptr);
        return;
    }
    HandlePool::Handle handle = pool_.borrow(*this);
    if (!handle) handle = Excerpt(files_, elements_, style_).parse();
    transform(cr, matrix);
    rsvg_handle_render_document(handle.get(), cr, &stageViewport, nullptr);
    pool_.giveBack(*this, std::move(handle), elementCount_);
}

}  // namespace harlowmere::svg
