/*
 * Finds symbols by name in the SVG assets, and checks all the art in one pass. find resolves a
 * name to an element and compiles that one alone. check goes through each SVG file, tests its
 * elements, compiles its whole clips and adds the compiler's own problems at the end. Both work
 * through the same files_ and compiler_.
 */
#include "platform/art/art_library.h"

#include "platform/art/symbol_compiler.h"

namespace harlowmere {
namespace {

void checkElement(svg::Files& files, const svg::Element& element, std::vector<std::string>& problems) {
    const auto complain = [&](const std::string& problem) {
        problems.push_back(element.describe() + " " + problem);
    };
    // ids leads from an id to a single node, so an element that finds another node under its own
    // id is a repeat.
    if (element.has("id") && element.file->ids.at(element["id"]) != element.node) complain("repeats an id");
    for (const char* banned : {"pattern", "filter", "mask", "image", "style", "symbol"}) {
        if (element.is(banned)) complain("is not for this game's art");
    }
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        // The lookup by name gives the first attribute so called, and a second one differs from
        // it.
        if (element.node.attribute(attribute.name()) != attribute)
            complain("repeats " + std::string(attribute.name()));
        const auto reference = svg::parseReference(attribute.name(), attribute.value());
        if (reference && !files.resolve(element.file, *reference)) {
            complain("refers to the missing " + std::string(*reference));
        }
    }
    for (const svg::Element& child : element.children()) checkElement(files, child, problems);
}

}  // namespace

// compiler_ is built from *files_, so files_ has to stay declared ahead of it in the class.
ArtLibrary::ArtLibrary(const Assets& assets)
    : assets_(assets),
      files_(std::make_unique<svg::Files>(assets)),
      compiler_(std::make_unique<svg::SymbolCompiler>(*files_)) {}

// Defined here because the header only declares the two svg classes, and unique_ptr needs their
// full types to delete them.
ArtLibrary::~ArtLibrary() = default;

// Null for a name that resolves to no element. The nullptr stands for the file that a reference is
// read from, as there is none here.
const Symbol* ArtLibrary::find(std::string_view name) {
    const svg::Element element = files_->resolve(nullptr, name);
    return element ? &compiler_->compile(element) : nullptr;
}

std::vector<std::string> ArtLibrary::symbolsOf(const std::string& path) {
    std::vector<std::string> names;
    const svg::File* file = files_->open(path);
    if (!file) return names;
    for (const pugi::xml_node defs : file->document.document_element().children("defs")) {
        for (const svg::Element& element : svg::Element{file, defs}.children()) {
            // Gradients and clip paths sit in defs for other elements to refer to, and aren't
            // symbols to show.
            const bool paint =
                std::string_view(element.node.name()).ends_with("Gradient") || element.is("clipPath");
            if (element.has("id") && !paint) names.push_back(path + "#" + std::string(element["id"]));
        }
    }
    return names;
}

std::vector<std::string> ArtLibrary::check() {
    std::vector<std::string> problems;
    // A symbol without frames of its own may be a part of a longer clip, so only whole clips are compiled.
    const auto compileClips = [this](const svg::File& file) {
        for (const auto& [id, node] : file.ids) {
            const svg::Element element{&file, node};
            const bool usesFrames = !node.select_node(".//*[@data-on]").node().empty();
            if (element.has("data-frames") || (element.is("g") && !usesFrames)) compiler_->compile(element);
        }
    };
    for (const std::string& path : assets_.paths()) {
        if (!path.ends_with(".svg")) continue;
        const svg::File& file = *files_->open(path);
        if (!file.parsed) {
            problems.push_back(file.place(file.parsed.offset) + ": " + file.parsed.description());
            // A file that fails to parse may have left only part of a tree, so it gets this one
            // line and no further checks.
            continue;
        }
        checkElement(*files_, {&file, file.document.document_element()}, problems);
        compileClips(file);
    }
    // Read after the loop, because compiling the clips adds to this list.
    problems.insert(problems.end(), compiler_->problems().begin(), compiler_->problems().end());
    return problems;
}

}  // namespace harlowmere
