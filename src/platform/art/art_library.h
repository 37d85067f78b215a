// The game's symbols, read from the SVG files among its assets as they are first asked for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "clip/services.h"
#include "clip/symbol.h"

namespace harlowmere {

namespace svg {
class Files;
class SymbolCompiler;
}  // namespace svg

class ArtLibrary final : public Library {
public:
    explicit ArtLibrary(const Assets& assets);
    ~ArtLibrary() override;

    const Symbol* find(std::string_view name) override;
    /// The names of the symbols in a file's `<defs>`, in order.
    std::vector<std::string> symbolsOf(const std::string& path);
    /// Reads all the art, and returns a line for each fault that names its file, line and element.
    std::vector<std::string> check();

private:
    const Assets& assets_;
    std::unique_ptr<svg::Files> files_;
    std::unique_ptr<svg::SymbolCompiler> compiler_;
};

}  // namespace harlowmere
