/*
 * Lays pictures out left to right and top to bottom on a sheet that is made for its first picture
 * and written when its last cell fills or finish is called; the next picture then starts a new
 * one. Separate functions draw named outlines straight onto a painter's picture, so they must run
 * before that picture is added if the sheet is to show them.
 */
#include "sheet/contact_sheet.h"

#include <iostream>
#include <stdexcept>

#include "drive/finger.h"
#include "platform/paint/text.h"

namespace harlowmere {
namespace {

constexpr int captionHeight = 22;

void write(cairo_t* cr, const Rect& box, const std::string& text, std::uint32_t colour) {
    paintText(cr, {.box = box, .format = {.font = "Noto Sans", .size = 14, .colour = colour}, .text = text});
}

void outline(cairo_t* cr, const Polygon& shape, const std::string& name, std::uint32_t colour) {
    for (const Point corner : shape) cairo_line_to(cr, corner.x, corner.y);
    cairo_close_path(cr);
    setColour(cr, colour);
    cairo_stroke(cr);
    const Rect box = Rect::around(shape);
    const Rect plate = Rect::at(box.left, box.top, 8.0 * static_cast<double>(name.size()) + 4, 18);
    cairo_rectangle(cr, plate.left, plate.top, plate.width(), plate.height());
    setColour(cr, 0x000000, 0.6);
    cairo_fill(cr);
    write(cr, plate, name, colour);
}

}  // namespace

void ContactSheet::add(const Painter& painter, const std::string& caption) {
    const int rowHeight = grid_.cellHeight + captionHeight;
    if (!sheet_) sheet_ = makeSurface(grid_.columns * grid_.cellWidth, grid_.rows * rowHeight);
    {
        // The inner block ends the context before finish writes the sheet and lets it go.
        const Context cr(cairo_create(sheet_.get()));
        // A new context paints in opaque black, which backs the whole sheet.
        if (cells_ == 0) cairo_paint(cr.get());
        // With 3 columns, the fifth picture finds cells_ at 4 and goes to row 1, column 1, both
        // counted from 0.
        const int row = cells_ / grid_.columns;
        cairo_translate(cr.get(), cells_ % grid_.columns * grid_.cellWidth, row * rowHeight);
        write(cr.get(), Rect::at(4, 0, grid_.cellWidth - 8, captionHeight), caption, 0xFFFFFF);
        cairo_translate(cr.get(), 0, captionHeight);
        // Two pixels short of the cell, which leaves a gap between neighbours.
        cairo_scale(cr.get(), (grid_.cellWidth - 2.0) / painter.width(),
                    1.0 * grid_.cellHeight / painter.height());
        cairo_set_source_surface(cr.get(), painter.image(), 0, 0);
        cairo_paint(cr.get());
    }
    if (++cells_ == grid_.columns * grid_.rows) finish();
}

void ContactSheet::finish() {
    // Makes a closing call harmless when the sheet has just filled and been written.
    if (cells_ == 0) return;
    std::filesystem::path file = file_;
    if (++sheetsWritten_ > 1)
        file.replace_filename(file.stem().string() + "-" + std::to_string(sheetsWritten_) + ".png");
    // Rounds up, so 4 cells in 3 columns take (4 + 2) / 3 = 2 rows. The unused rest of the sheet
    // is cut off.
    const int rows = (cells_ + grid_.columns - 1) / grid_.columns;
    const Rect used = Rect::at(0, 0, std::min(cells_, grid_.columns) * grid_.cellWidth,
                               rows * (grid_.cellHeight + captionHeight));
    cairo_surface_flush(sheet_.get());
    if (cairo_surface_write_to_png(windowOn(sheet_.get(), used).get(), file.c_str()) !=
        CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("can't write " + file.string());
    }
    std::cout << file.string() << '\n';
    sheet_.reset();
    cells_ = 0;
}

void outlineTapAreas(const Painter& painter, const Clip& clip, const Matrix& toImage) {
    const Context cr(cairo_create(painter.image()));
    for (const Polygon& area : clip.tapAreas()) {
        // An area goes through its own clip's matrix first and then to the image, so children are
        // handed the same toImage.
        outline(cr.get(), (toImage * clip.stageMatrix()).map(area), clip.name(), 0x40E0FF);
    }
    for (const auto& child : clip.children()) outlineTapAreas(painter, *child, toImage);
}

void outlineControls(const Painter& painter, Stage& stage) {
    const Context cr(cairo_create(painter.image()));
    cairo_scale(cr.get(), painter.width() / Stage::width, painter.height() / Stage::height);
    for (const Reach& control : Finger(stage).controls()) {
        const Rect square = Rect::at(control.centre.x, control.centre.y, 0, 0).grown(control.size / 2.0);
        const std::string name = control.clip->name() + " " + std::to_string(control.size);
        outline(cr.get(), square.corners(), name, control.size >= fingerSize ? 0x60FF60 : 0xFF4040);
    }
}

}  // namespace harlowmere
