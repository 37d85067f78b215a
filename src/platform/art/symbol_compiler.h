// Turns elements of the art into symbols, following the timeline attributes that docs/art.md describes.
// Faulty art is left out or taken as far as it makes sense, and noted.
#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "clip/symbol.h"
#include "platform/art/svg_drawing.h"
#include "platform/art/svg_files.h"
#include "platform/art/svg_values.h"

namespace harlowmere::svg {

class SymbolCompiler {
public:
    explicit SymbolCompiler(Files& files) : files_(files) {}

    /// The element as a clip's content, its own transform included.
    const Symbol& compile(const Element& element) { return compile(element, Style(), Origin::outside); }
    const std::set<std::string>& problems() const { return problems_; }

private:
    /// Whether an element's own transform is part of the symbol, or places it.
    enum class Origin { outside, inside };

    /// What the groups around an element, within its clip, hand down to it.
    struct Context {
        Matrix matrix;
        Style style;
        FrameSet frames;
        std::optional<Rect> window;
        bool still = false;
        bool takesPointer = true;
    };

    struct Facts {
        bool hasTimeline = false;
        bool hasMark = false;  ///< A tap mark is somewhere inside, to be drawn apart.
        int elementCount = 1;
    };

    struct Draft {
        Symbol& symbol;
        Picture* openPicture = nullptr;
        FrameSet openFrames;
    };

    using StyleKey = std::vector<std::pair<std::string_view, pugi::xml_node>>;

    const Symbol& compile(const Element& element, const Style& style, Origin origin);
    void addChildren(Draft& draft, const Element& group, const Context& context);
    void add(Draft& draft, const Element& element, Context context);
    void addContent(Draft& draft, const Element& element, Context context);
    void addClip(Draft& draft, const Element& element, const Context& context);
    void addFigure(Draft& draft, const std::vector<Element>& elements, const Context& context);
    void addMark(Draft& draft, const Element& mark, const Context& context);
    void addLabel(Draft& draft, const Element& element, const FrameSet& frames);
    Context entering(const Element& element, Context context);
    std::optional<Rect> windowOf(const Element& element, const Context& context);
    Matrix transformOf(const Element& element);
    TextField fieldOf(const Element& text, const Style& style);
    const Facts& factsOf(const Element& element);
    void complain(const Element& element, const std::string& problem);
    static StyleKey keyOf(const Style& style);

    Files& files_;
    HandlePool handles_;
    std::map<std::tuple<pugi::xml_node, StyleKey, Origin>, Symbol> symbols_;
    std::map<std::tuple<pugi::xml_node, std::size_t, StyleKey>, SvgDrawing> drawings_;
    std::map<pugi::xml_node, Facts> facts_;
    std::set<pugi::xml_node> beingRead_;
    std::set<pugi::xml_node> circular_;
    std::set<std::string> problems_;
};

}  // namespace harlowmere::svg
