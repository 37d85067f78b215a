// Captioned pictures on a grid, written as PNG. What overflows a sheet goes on "-2", "-3" and so on.
#pragma once

#include <filesystem>
#include <string>

#include "clip/stage.h"
#include "platform/cairo_support.h"
#include "platform/paint/painter.h"

namespace harlowmere {

class ContactSheet {
public:
    struct Grid {
        int columns = 3;
        int rows = 3;
        int cellWidth = 640;
        int cellHeight = 360;
    };

    ContactSheet(std::filesystem::path file, const Grid& grid) : file_(std::move(file)), grid_(grid) {}

    /// Adds the painter's last painting, scaled to a cell.
    void add(const Painter& painter, const std::string& caption);
    /// Writes the last sheet. Like `add`, it prints each file's name, and throws if it can't write one.
    void finish();

private:
    std::filesystem::path file_;
    Grid grid_;
    Surface sheet_;
    int cells_ = 0;
    int sheetsWritten_ = 0;
};

/// Outlines, on the last painting, the tap areas that the art gives the clips inside `clip`.
void outlineTapAreas(const Painter& painter, const Clip& clip, const Matrix& toImage);
/// Outlines, on the last painting, the free square of each control: green if it suits a finger, else red.
void outlineControls(const Painter& painter, Stage& stage);

}  // namespace harlowmere
