// The art's files as XML trees, each read when it is first needed. Safe to use from any thread.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

#include "clip/services.h"

namespace harlowmere::svg {

struct File {
    std::string path;
    std::string_view source;
    pugi::xml_document document;
    pugi::xml_parse_result parsed;
    std::unordered_map<std::string_view, pugi::xml_node> ids;

    /// "level1/room.svg:12", for messages.
    std::string place(std::ptrdiff_t offset) const;
};

/// An element, with the file that its references start from. False when there is none.
struct Element {
    const File* file = nullptr;
    pugi::xml_node node;

    explicit operator bool() const { return !node.empty(); }
    bool is(std::string_view tag) const { return tag == node.name(); }
    bool has(const char* attribute) const { return !node.attribute(attribute).empty(); }
    std::string_view operator[](const char* attribute) const { return node.attribute(attribute).value(); }
    double number(const char* attribute, double absent = 0) const;
    std::vector<Element> children() const;
    /// `level1/room.svg:12: <use data-name="pot">`, for messages.
    std::string describe() const;
};

/// A still shows frame 1 of every clip in it, and no text fields.
bool showsInStill(const Element& element);

class Files {
public:
    explicit Files(const Assets& assets) : assets_(assets) {}

    /// Null if there is no such file.
    const File* open(const std::string& path);
    /// Follows "#id" or "other.svg#id" from a file, or "folder/file.svg#id" from none.
    Element resolve(const File* from, std::string_view reference);
    /// What a `<use>` places.
    Element target(const Element& use);
    /// Whether it is a tap mark (`data-mark`), or a `<use>` of one. A mark is drawn on its own, never as
    /// part of the drawing around it.
    bool isTapMark(const Element& element);

private:
    const Assets& assets_;
    std::mutex mutex_;
    std::map<std::string, std::unique_ptr<File>> files_;
};

}  // namespace harlowmere::svg
