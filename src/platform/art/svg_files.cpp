/*
 * Loads the art's SVG files on demand, indexes their ids, and follows references from one element
 * to another, within a file or across files. An `Element` is a light pair of file and node that
 * points into what `Files` owns, so `Files` has to outlive it. The mutex guards the map of files:
 * a `File` is filled while the lock is held and only read afterwards, which lets `resolve` search
 * the ids without locking.
 */
#include "platform/art/svg_files.h"

#include <algorithm>
#include <filesystem>

#include "platform/art/svg_values.h"

namespace harlowmere::svg {
namespace {

void indexIds(pugi::xml_node node, File& file) {
    // Of two elements with the same id the first in document order is kept, as `emplace` doesn't
    // replace. The keys are views of the document's own text.
    if (const auto id = node.attribute("id")) file.ids.emplace(id.value(), node);
    for (const pugi::xml_node child : node.children()) indexIds(child, file);
}

}  // namespace

std::string File::place(std::ptrdiff_t offset) const {
    const std::string_view before = source.substr(0, static_cast<std::size_t>(offset));
    return path + ":" + std::to_string(std::ranges::count(before, '\n') + 1);
}

double Element::number(const char* attribute, double absent) const {
    // A missing, malformed or multiple value gives `absent`: "12" is 12, but "12px" and "1 2" are
    // not numbers here.
    const auto numbers = parseNumbers((*this)[attribute]);
    return numbers && numbers->size() == 1 ? numbers->front() : absent;
}

std::vector<Element> Element::children() const {
    std::vector<Element> elements;
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) elements.push_back({file, child});
    }
    return elements;
}

std::string Element::describe() const {
    std::string text = file->place(node.offset_debug()) + ": <" + node.name();
    for (const char* attribute : {"id", "data-name"}) {
        if (has(attribute))
            text += " " + std::string(attribute) + "=\"" + std::string((*this)[attribute]) + "\"";
    }
    return text + ">";
}

bool showsInStill(const Element& element) {
    // An unreadable frame list counts as no frames, so the element is left out.
    return !element.is("text") && (!element.has("data-on") || parseFrames(element["data-on"]).value_or(0)[0]);
}

const File* Files::open(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    // A reference to the map's slot. If the file is missing the slot stays null, and the next call
    // asks for it again.
    auto& file = files_[path];
    if (file) return file.get();
    const auto source = assets_.bytes(path);
    if (!source) return nullptr;
    file = std::make_unique<File>();
    file->path = path;
    file->source = *source;
    file->parsed = file->document.load_buffer(source->data(), source->size());
    indexIds(file->document, *file);
    return file.get();
}

Element Files::resolve(const File* from, std::string_view reference) {
    const std::size_t hash = reference.find('#');
    if (hash == std::string_view::npos) return {};
    const File* file = from;
    if (hash > 0) {
        const auto folder = from ? std::filesystem::path(from->path).parent_path() : std::filesystem::path();
        // From level1/room.svg, "../props.svg#pot" leads to props.svg. Without normalising, one
        // file could be loaded under several spellings, and its elements would no longer compare
        // equal.
        file = open((folder / reference.substr(0, hash)).lexically_normal().generic_string());
    }
    if (!file) return {};
    const auto found = file->ids.find(reference.substr(hash + 1));
    return found == file->ids.end() ? Element() : Element{file, found->second};
}

Element Files::target(const Element& use) {
    return resolve(use.file, use.has("href") ? use["href"] : use["xlink:href"]);
}

bool Files::isTapMark(const Element& element) {
    return element.has("data-mark") || (element.is("use") && target(element).has("data-mark"));
}

}  // namespace harlowmere::svg
