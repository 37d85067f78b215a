/*
 * Walks an element tree and sorts what it finds into the frames of a `Symbol`: pictures,
 * placements of other clips, tap areas and labels. `compile` starts a `Draft`, then `addChildren`,
 * `add` and `addContent` call each other downwards, each level with its own `Context` of matrix,
 * style, frames and window. Symbols, drawings and facts are cached in maps and referred to by
 * address, so entries must stay in place. `factsOf` has to run on an element before its references
 * are followed, since it finds the circles that would otherwise never end.
 */
#include "platform/art/symbol_compiler.h"

#include <algorithm>
#include <array>

namespace harlowmere::svg {
namespace {

/// A group with more elements than this is taken apart, so that its parts can be skipped one by one.
constexpr int largestDrawing = 40;
// Plain shapes in a row share a drawing up to this number: 20 of them give drawings of 8, 8 and 4.
constexpr std::size_t longestRunOfShapes = 8;

constexpr auto inheritedAttributes = std::to_array<std::string_view>(
    {"fill", "fill-opacity", "fill-rule", "stroke", "stroke-width", "stroke-opacity", "stroke-linecap",
     "stroke-linejoin", "stroke-dasharray", "stroke-dashoffset", "stroke-miterlimit", "color", "paint-order",
     "font-family", "font-size", "font-weight", "text-anchor"});

template <std::size_t count>
bool isOneOf(std::string_view name, const std::array<std::string_view, count>& names) {
    return std::ranges::find(names, name) != names.end();
}

bool isShape(const Element& element) {
    constexpr auto shapes =
        std::to_array<std::string_view>({"path", "rect", "circle", "ellipse", "line", "polygon", "polyline"});
    return isOneOf(element.node.name(), shapes);
}

/// Such an element has to be drawn whole.
bool isIndivisible(const Element& element) {
    return element.has("opacity") || element.has("clip-path") || element.has("mask") || element.has("style");
}

// Records which element gave each attribute, not the value, so a reference in it can still be
// followed from the giver's own file. An inner element replaces what the outer ones gave.
Style styleOf(const Element& element, Style style) {
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        if (isOneOf(attribute.name(), inheritedAttributes)) style[attribute.name()] = element;
    }
    return style;
}

std::string_view valueOf(const char* attribute, const Element& element, const Style& style) {
    if (element.has(attribute)) return element[attribute];
    const auto giver = style.find(attribute);
    return giver == style.end() ? std::string_view() : giver->second[attribute];
}

// An unpainted shape marks where taps count. The `fill="none"` has to be on the shape itself, but
// an inherited stroke is enough to make it a drawn outline instead.
bool isTapArea(const Element& element, const Style& style) {
    const std::string_view stroke = valueOf("stroke", element, style);
    return element["fill"] == "none" && (stroke.empty() || stroke == "none") &&
           (element.is("rect") || element.is("circle") || element.is("ellipse") || element.is("polygon"));
}

Polygon outlineOf(const Element& shape) {
    if (shape.is("rect")) {
        return Rect::at(shape.number("x"), shape.number("y"), shape.number("width"), shape.number("height"))
            .corners();
    }
    Polygon outline;
    if (shape.is("polygon")) {
        const auto numbers = parseNumbers(shape["points"]).value_or(std::vector<double>());
        // A last x without a y is dropped.
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
            outline.push_back({numbers[i], numbers[i + 1]});
        return outline;
    }
    const double radius = shape.number("r");
    const Matrix toEllipse = Matrix::translation(shape.number("cx"), shape.number("cy")) *
                             Matrix::scaling(shape.number("rx", radius), shape.number("ry", radius));
    // The unit circle is sampled every 15 degrees and stretched, which gives 24 corners. A circle
    // has no rx or ry, so its r serves for both.
    for (int degrees = 0; degrees < 360; degrees += 15) {
        outline.push_back((toEllipse * Matrix::rotation(degrees)).map(Point{1, 0}));
    }
    return outline;
}

FrameSet firstFrames(std::size_t count) {
    // All 64 bits are set, then shifted down until `count` remain: 3 frames shift by 61 and leave
    // bits 0 to 2. `count` must not exceed `maxFrames`.
    return ~FrameSet() >> (maxFrames - count);
}

template <class Visit>
void forEachFrame(Symbol& symbol, const FrameSet& frames, Visit visit) {
    for (std::size_t i = 0; i < symbol.frames.size(); ++i) {
        // The second argument tells whether the frame before is in the set too. For frames 1 and
        // 3-5 it is false, false, true, true.
        if (frames[i]) visit(symbol.frames[i], i > 0 && frames[i - 1]);
    }
}

}  // namespace

const Symbol& SymbolCompiler::compile(const Element& element, const Style& style, Origin origin) {
    // The key holds the style because the same element can look different under other groups, and
    // the origin because that decides whether its own transform counts.
    const auto [entry, isNew] = symbols_.try_emplace({element.node, keyOf(style), origin});
    Symbol& symbol = entry->second;
    if (!isNew) return symbol;
    factsOf(element);  // Finds circular references before anything follows them.

    // Without `data-frames` a clip has one frame. A value that can't be read becomes 0, so it is
    // reported and then raised to 1; 70 is reported and cut to 64.
    const double frameCount = element.number("data-frames", element.has("data-frames") ? 0 : 1);
    if (frameCount < 1 || frameCount > maxFrames) complain(element, "has a bad frame count");
    symbol.frames.resize(static_cast<std::size_t>(std::clamp<double>(frameCount, 1, maxFrames)));

    Draft draft{symbol};
    Context context{.style = style, .frames = firstFrames(symbol.frames.size())};
    // The placement already carries this element's transform, while the steps below apply it
    // again. Starting from the inverse cancels it: with translate(30 0) the content starts at -30
    // and ends up at 0.
    if (origin == Origin::inside) context.matrix = transformOf(element).inverse();
    // On a clip's own element, `opacity` is the clip's alpha rather than a reason to draw it whole.
    const bool whole = element.has("data-still") ||
                       (origin == Origin::outside ? isIndivisible(element) : element.has("clip-path"));
    if (element.is("text")) {
        symbol.field = fieldOf(element, style);
    } else if (element.is("g") && !whole) {
        addChildren(draft, element, entering(element, context));
    } else {
        addContent(draft, element, context);
    }
    return symbol;
}

void SymbolCompiler::addChildren(Draft& draft, const Element& group, const Context& context) {
    std::vector<Element> shapes;
    // Gathered shapes must be added before anything that follows them, or the stacking order would
    // change.
    const auto flush = [&] {
        if (!shapes.empty()) addFigure(draft, shapes, context);
        shapes.clear();
    };
    for (const Element& child : group.children()) {
        // Shapes with a name, frames, pointer settings or a tap area need the separate treatment
        // in `add`.
        const bool plainShape = isShape(child) && !child.has("data-name") && !child.has("data-on") &&
                                !child.has("pointer-events") && !isTapArea(child, context.style);
        if (!plainShape || shapes.size() == longestRunOfShapes) flush();
        if (plainShape) {
            shapes.push_back(child);
        } else {
            add(draft, child, context);
        }
    }
    flush();
}

// `context` is a copy, so what is narrowed here holds for this element and its contents but not
// for its siblings.
void SymbolCompiler::add(Draft& draft, const Element& element, Context context) {
    // In a still, names, labels and frame ranges have no effect of their own; they only decide
    // whether the element is in the picture.
    if (context.still) {
        if (showsInStill(element) && element["display"] != "none") addContent(draft, element, context);
        return;
    }
    if (element.has("data-on")) {
        const auto frames = parseFrames(element["data-on"]);
        // A range beyond the clip's end is reported, but its valid part is used: "2-5" in a clip
        // of 3 frames shows on 2 and 3. An unreadable range shows on none.
        if (!frames || (*frames & ~firstFrames(draft.symbol.frames.size())).any()) {
            complain(element, "has the bad frame range \"" + std::string(element["data-on"]) + "\"");
        }
        // Nested ranges intersect: "3-4" inside "1-3" leaves frame 3.
        context.frames &= frames.value_or(0);
    }
    // Comes after the narrowing above, since the label goes to the frames that are left.
    if (element.has("data-label")) addLabel(draft, element, context.frames);
    if (element["pointer-events"] == "none") context.takesPointer = false;

    // Names are tested before `display`, so a hidden clip is still placed, with `visible` false,
    // whereas hidden art without a name is dropped.
    if (element.has("data-name")) {
        addClip(draft, element, context);
    } else if (element.has("data-frames") && !element.has("data-still")) {
        complain(element, "has frames, but is placed without a name");
    } else if (element.is("text")) {
        complain(element, "is text without a name");
    } else if (element["display"] != "none") {
        addContent(draft, element, context);
    }
}

void SymbolCompiler::addContent(Draft& draft, const Element& element, Context context) {
    context.still |= element.has("data-still");
    if (isTapArea(element, context.style)) {
        if (context.still) return;
        // Mapped once into the symbol's coordinates, so a tap area doesn't depend on any picture.
        const Polygon outline = (context.matrix * transformOf(element)).map(outlineOf(element));
        forEachFrame(draft.symbol, context.frames,
                     [&](Frame& frame, bool) { frame.tapAreas.push_back(outline); });
        return;
    }
    // Entering an element marked as circular would recurse for ever. Tags that draw nothing by
    // themselves, such as `defs`, stop here as well.
    if (circular_.contains(element.node) || !(isShape(element) || element.is("g") || element.is("use")))
        return;
    if (element.has("data-mark")) {
        // A still is a picture only, where no tap acts.
        if (!context.still) addMark(draft, element, context);
        return;
    }

    const Facts& facts = factsOf(element);
    // Taking the element apart would lose its joint effect, and keeping it whole stops its clips
    // and marks from being separate. The effect wins, and the art is reported.
    if ((facts.hasTimeline || facts.hasMark) && isIndivisible(element) && !context.still) {
        complain(element,
                 "holds clips, frames or tap marks, so it can't have opacity, a style or a clip path");
        addFigure(draft, {element}, context);
    } else if (const auto window = windowOf(element, context);
               window && facts.elementCount > largestDrawing) {
        // The parts lose the group's clip path when they are drawn separately, so the window goes
        // down to every figure among them.
        context.window = window;
        addChildren(draft, element, entering(element, context));
    } else if (!isIndivisible(element) && element.is("use")) {
        // Drawing what it places lets all placements share one drawing.
        if (const Element target = files_.target(element)) add(draft, target, entering(element, context));
    } else if (!isIndivisible(element) && element.is("g") &&
               (facts.hasTimeline || facts.hasMark || facts.elementCount > largestDrawing)) {
        // Groups with clips, frames or marks are opened whatever their size; others only from 41
        // elements on, counting the group itself.
        addChildren(draft, element, entering(element, context));
    } else {
        // The context is passed on without `entering`, because the element goes into the drawing
        // together with its own transform and attributes.
        addFigure(draft, {element}, context);
    }
}

void SymbolCompiler::addClip(Draft& draft, const Element& element, const Context& context) {
    // A plain `<use>` places its target's symbol, which other placements under the same style
    // share. Anything else becomes a symbol by itself, compiled as `inside` because `matrix` below
    // already holds its transform.
    const bool placesSymbol = element.is("use") && !element.has("data-still") && !element.has("clip-path");
    const Element content = placesSymbol ? files_.target(element) : element;
    if (!content || circular_.contains(element.node)) return;
    // `compile` may add symbols while `draft.symbol` is half filled. That works because inserting
    // into a `std::map` leaves references to its other entries valid.
    const Placement placement{
        .name = std::string(element["data-name"]),
        .tag = std::string(element["data-tag"]),
        .symbol = placesSymbol ? &compile(content, styleOf(element, context.style), Origin::outside)
                               : &compile(content, context.style, Origin::inside),
        .matrix = context.matrix * transformOf(element),
        .alpha = element.number("opacity", 1),
        .visible = element["display"] != "none",
        .solid = element.has("data-solid") || content.has("data-solid"),
        .takesPointer = context.takesPointer};

    forEachFrame(draft.symbol, context.frames, [&](Frame& frame, bool continuesRun) {
        const bool taken = std::ranges::any_of(frame.layers, [&](const auto& layer) {
            const auto* other = std::get_if<const Placement*>(&layer);
            return other && (*other)->name == placement.name;
        });
        // Both clips are kept; the clash is only reported.
        if (taken) complain(element, "shares its name with another clip on the same frame");
        // One placement serves a run of consecutive frames, and a gap starts another: on frames 1,
        // 2 and 4, the first two share one and frame 4 gets its own. Layers point into
        // `placements`, so adding to it must not move earlier entries.
        if (!continuesRun) draft.symbol.placements.push_back(placement);
        frame.layers.emplace_back(&draft.symbol.placements.back());
    });
    // Art that follows has to lie above this clip, so it may not join a picture that lies below.
    draft.openPicture = nullptr;
}

void SymbolCompiler::addFigure(Draft& draft, const std::vector<Element>& elements, const Context& context) {
    // Neighbouring figures on the same frames collect in one picture, which is a single layer. A
    // change of frames starts a new one, even if the earlier frames return later.
    if (!draft.openPicture || draft.openFrames != context.frames) {
        draft.openPicture = &draft.symbol.pictures.emplace_back();
        draft.openFrames = context.frames;
        forEachFrame(draft.symbol, context.frames,
                     [&](Frame& frame, bool) { frame.layers.emplace_back(draft.openPicture); });
    }
    // A run consists of consecutive child elements, so its first node and its length identify it.
    // If the drawing exists, `try_emplace` returns it and placements differ only in the figure's
    // matrix, window and pointer setting.
    const auto drawing = drawings_.try_emplace({elements.front().node, elements.size(), keyOf(context.style)},
                                               files_, handles_, elements, context.style);
    draft.openPicture->figures.push_back(
        {&drawing.first->second, context.matrix, context.window, context.takesPointer});
}

void SymbolCompiler::addMark(Draft& draft, const Element& mark, const Context& context) {
    // A picture of its own, so that it can be left out while the art around it shows.
    draft.openPicture = nullptr;
    addFigure(draft, {mark},
              {.matrix = context.matrix,
               .style = context.style,
               .frames = context.frames,
               .window = context.window,
               .takesPointer = false});
    // The mark's own origin in the symbol's coordinates: translate(40 20) directly in the clip
    // gives (40, 20).
    draft.openPicture->marks = (context.matrix * transformOf(mark)).map(Point{});
    draft.openPicture = nullptr;
}

void SymbolCompiler::addLabel(Draft& draft, const Element& element, const FrameSet& frames) {
    const std::string_view label = element["data-label"];
    // A label has to be unique in the clip as well, so a second element with the same label is
    // refused. Only the label is dropped; `add` goes on to the element's content.
    if (frames.count() != 1 || std::ranges::count(draft.symbol.frames, label, &Frame::label) > 0) {
        complain(element, "must give its label to exactly one frame");
        return;
    }
    forEachFrame(draft.symbol, frames, [&](Frame& frame, bool) { frame.label = label; });
}

// Gives the context for an element's contents. Use it only when the element is taken apart, or its
// transform would count twice.
SymbolCompiler::Context SymbolCompiler::entering(const Element& element, Context context) {
    context.matrix = context.matrix * transformOf(element);
    context.style = styleOf(element, std::move(context.style));
    return context;
}

// A group that is only cut to an upright rectangle can be taken apart, if each part keeps the rectangle.
std::optional<Rect> SymbolCompiler::windowOf(const Element& element, const Context& context) {
    const auto reference = parseReference("clip-path", element["clip-path"]);
    // Opacity blends the group as one, so separate parts would show through where they overlap.
    if (!reference || !element.is("g") || element.has("opacity")) return std::nullopt;
    const Element path = files_.resolve(element.file, *reference);
    const std::vector<Element> shapes = path.children();
    // Units or a transform on the clip path would change where the rectangle lies, which the
    // matrix below doesn't include.
    if (shapes.size() != 1 || path.has("clipPathUnits") || path.has("transform")) return std::nullopt;
    const Element& shape = shapes.front();
    const Matrix matrix = context.matrix * transformOf(element) * transformOf(shape);
    // A nonzero b or c means a turn or skew, after which the rectangle can't be relied on to be
    // upright. Quarter turns are refused too.
    if (!shape.is("rect") || shape.has("rx") || matrix.b != 0 || matrix.c != 0) return std::nullopt;
    const Rect window = matrix.map(Rect::around(outlineOf(shape)));
    // Nested windows both apply, so the overlap remains.
    return context.window ? window.intersection(*context.window) : window;
}

Matrix SymbolCompiler::transformOf(const Element& element) {
    const auto matrix = parseTransform(element["transform"]);
    // An unreadable transform is reported and then treated as none.
    if (!matrix) complain(element, "has a bad transform");
    const Matrix offset =
        element.is("use") ? Matrix::translation(element.number("x"), element.number("y")) : Matrix();
    // The x and y of a `<use>` act before its transform: x="5" with scale(2) moves the content by
    // 10.
    return matrix.value_or(Matrix()) * offset;
}

TextField SymbolCompiler::fieldOf(const Element& text, const Style& style) {
    // `child_value` gives the first text directly inside the element, not text in nested tags.
    TextField field{.text = text.node.child_value()};
    const auto box = parseNumbers(text["data-field"]);
    if (box && box->size() == 4) {
        field.box = Rect::at((*box)[0], (*box)[1], (*box)[2], (*box)[3]);
    } else {
        complain(text, "needs a data-field box");
    }
    TextFormat& format = field.format;
    if (const auto font = valueOf("font-family", text, style); !font.empty()) format.font = font;
    // A size with a unit, such as "24px", doesn't parse and leaves the format's default.
    if (const auto size = parseNumbers(valueOf("font-size", text, style)); size && !size->empty()) {
        format.size = size->front();
    }
    const std::string_view weight = valueOf("font-weight", text, style);
    format.bold = weight == "bold" || weight == "600" || weight == "700";
    const std::string_view fill = valueOf("fill", text, style);
    // No fill at all is accepted and gives black. A named colour or a gradient is reported and
    // gives black too.
    if (!fill.empty() && !parseColour(fill)) complain(text, "needs a plain #rrggbb fill");
    format.colour = parseColour(fill).value_or(0);
    const std::string_view anchor = valueOf("text-anchor", text, style);
    if (anchor == "middle") format.align = TextFormat::Align::centre;
    if (anchor == "end") format.align = TextFormat::Align::right;
    return field;
}

const SymbolCompiler::Facts& SymbolCompiler::factsOf(const Element& element) {
    if (const auto known = facts_.find(element.node); known != facts_.end()) return known->second;
    // Holds the path from the starting element down to this one. Meeting one of its members again
    // closes a circle.
    beingRead_.insert(element.node);
    std::vector<Element> parts = element.children();
    // A `<use>` counts what it places instead of its own children.
    if (const Element target = element.is("use") ? files_.target(element) : Element()) parts = {target};

    Facts facts;
    for (const Element& part : parts) {
        if (beingRead_.contains(part.node)) {
            complain(element, "is part of a circle of references");
            // The element that closes the circle is marked: if a group holds a `<use>` of itself,
            // the `<use>` is left out and the rest of the group remains.
            circular_.insert(element.node);
            continue;
        }
        const Facts& inner = factsOf(part);
        // Counts start at 1 for the element itself, so a group of 3 shapes has 4 and a `<use>` of
        // it has 5.
        facts.elementCount += inner.elementCount;
        // A part's own name or frames count for whoever holds it, not in the part's own facts.
        facts.hasTimeline |= inner.hasTimeline || part.has("data-name") || part.has("data-on");
        facts.hasMark |= inner.hasMark;
    }
    facts.hasMark |= element.has("data-mark");
    // A still is one fixed picture, so the groups around it needn't be opened for what it
    // contains.
    if (element.has("data-still")) facts.hasTimeline = facts.hasMark = false;
    // Must be undone here, or a second use of the same element elsewhere would pass for a circle.
    beingRead_.erase(element.node);
    return facts_[element.node] = facts;
}

void SymbolCompiler::complain(const Element& element, const std::string& problem) {
    // A set, because an element compiled under several styles raises the same problem each time.
    problems_.insert(element.describe() + " " + problem);
}

SymbolCompiler::StyleKey SymbolCompiler::keyOf(const Style& style) {
    StyleKey key;
    // Compares givers, not values: two groups with equal fills give different keys. The map's
    // order makes equal styles give equal keys.
    for (const auto& [name, giver] : style) key.emplace_back(name, giver.node);
    return key;
}

}  // namespace harlowmere::svg
