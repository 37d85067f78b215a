/*
 * Draws art outside the game, for viewing and checking. The command line picks one job: the art is
 * loaded, the symbols asked for become clips on one stage, and their frames are scaled to fit a
 * picture that is written as PNG, added to a contact sheet or only timed. Problems are gathered
 * and printed at the end, so a run can write its pictures and still fail.
 */
#include <chrono>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <sstream>

#include "drive/headless_game.h"
#include "sheet/contact_sheet.h"

namespace harlowmere {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view usage = R"(usage: harlowmere-sheet [--art DIR] [--areas] COMMAND
  symbol FILE#ID OUT.png   every frame of a symbol
  file FILE OUT.png        every frame of every symbol of a file
  level N DIR              every view of a level's art, singly and on sheets
  shot FILE#ID FRAME OUT.png [PATH=FRAME ...]
                           one frame on the stage, with those children sent to those frames
  time FILE#ID FRAME       how long that frame takes to draw at 1920 by 1080, first and from the cache
  check                    the faults in the art
--art reads the art from a folder instead of the built-in copy; --areas outlines the tap areas.
)";

constexpr std::uint32_t ground = 0x4A4250;
constexpr Rect stageBox{0, 0, Stage::width, Stage::height};

/// The built-in assets, with the art of a folder laid over them.
class AssetFiles {
public:
    explicit AssetFiles(const fs::path& folder) : files(embeddedFiles().begin(), embeddedFiles().end()) {
        if (folder.empty()) return;
        // With a folder, every built-in SVG goes, even one that the folder lacks; other assets
        // stay.
        std::erase_if(files, [](const AssetFile& file) { return file.path.ends_with(".svg"); });
        for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
            if (file.extension() != ".svg") continue;
            // Relative to the folder and with forward slashes, the form that names such as
            // level1/views.svg#level use.
            const std::string& path = texts_.emplace_back(fs::relative(file, folder).generic_string());
            files.push_back(
                {path, texts_.emplace_back((std::ostringstream() << std::ifstream(file).rdbuf()).str())});
        }
    }

    std::vector<AssetFile> files;

private:
    // A deque, since a path is still in use when its file's text is added here, and a vector could
    // move it.
    std::deque<std::string> texts_;
};

class Sheets {
public:
    Sheets(const fs::path& artFolder, bool areas) : files_(artFolder), areas_(areas) {}

    void symbols(const std::vector<std::string>& names, const fs::path& out) {
        // A throwaway clip measures a lone symbol: one wider than 900 gets the widest cells,
        // another gets 460 by 400. Several symbols share small cells, 28 to a sheet.
        const bool one = names.size() == 1;
        const bool wide = one && boxOf(*make(names.front())).width() > 900;
        const ContactSheet::Grid grid = wide  ? ContactSheet::Grid()
                                        : one ? ContactSheet::Grid{4, 3, 460, 400}
                                              : ContactSheet::Grid{7, 4, 270, 270};
        ContactSheet sheet(out, grid);
        Painter painter(grid.cellWidth, grid.cellHeight);
        for (const std::string& name : names) {
            const auto clip = make(name);
            // One box serves every frame, so that the scale holds still from frame to frame.
            const Rect box = boxOf(*clip);
            if (box.empty()) continue;
            for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
                clip->gotoAndStop(frame);
                paint(painter, *clip, box);
                const std::string id = name.substr(name.find('#') + 1);
                sheet.add(painter, clip->totalFrames() == 1
                                       ? id
                                       : id + " " + std::to_string(frame) + " " + clip->currentLabel());
            }
        }
        sheet.finish();
    }

    void level(const std::string& number, const fs::path& folder) {
        fs::create_directories(folder);
        const auto clip = make("level" + number + "/views.svg#level");
        ContactSheet sheet(folder / "sheet.png", {});
        for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
            clip->gotoAndStop(frame);
            // Only labelled frames count as views. The label names the file, so of two alike the
            // later one stays.
            if (clip->currentLabel().empty()) continue;
            // The level hides these when it starts.
            for (const auto& child : clip->children()) {
                if (child->solid() || child->name().starts_with("panel")) child->setVisible(false);
            }
            // This leaves the view on stagePainter_, and the sheet takes it from there, so the
            // order of these two matters.
            writeStage(*clip, folder / (clip->currentLabel() + ".png"));
            sheet.add(stagePainter_, clip->currentLabel());
        }
        sheet.finish();
    }

    void shot(const std::string& name, int frame, const fs::path& out, std::span<const std::string> states) {
        const auto clip = make(name);
        clip->gotoAndStop(frame);
        for (const std::string& state : states) {
            const std::size_t equals = state.find('=');
            // For door=3, the child door goes to frame 3. If the frame isn't a number, stoi throws
            // and main reports it.
            clip->child(state.substr(0, equals)).gotoAndStop(std::stoi(state.substr(equals + 1)));
        }
        writeStage(*clip, out);
    }

    /// The painter keeps what it drew, so the second picture is laid down from its cache.
    void time(const std::string& name, int frame) {
        const auto clip = make(name);
        clip->gotoAndStop(frame);
        // A new painter has nothing cached yet. With --areas, the outlines count towards both
        // times.
        Painter painter(1920, 1080);
        for (const char* kind : {"first", "cached"}) {
            const auto start = std::chrono::steady_clock::now();
            paint(painter, *clip, stageBox);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            std::cout << kind << ": " << took.count() << " ms\n";
        }
    }

    ArtLibrary& library() { return art_.library; }
    std::vector<std::string> faults() { return stage_.takeFaults(); }

private:
    std::shared_ptr<Clip> make(const std::string& name) { return std::make_shared<Clip>(stage_, name, ""); }

    /// The box around all its frames; the stage, for what is drawn to fill the stage.
    static Rect boxOf(Clip& clip) {
        Rect box;
        // Counts down so that the clip is left at frame 1.
        for (int frame = clip.totalFrames(); frame >= 1; --frame) {
            clip.gotoAndStop(frame);
            box = box.united(clip.stageBounds());
        }
        if (box.empty()) return box;
        // Art that encloses the test rectangle is framed by the stage itself, so what spills over
        // the edge doesn't shrink the view. Other art gets a margin of 3% of its width: 6 for a
        // width of 200.
        return box.encloses({2, 2, 1130, 710}) ? stageBox : box.grown(box.width() * 0.03);
    }

    void paint(Painter& painter, Clip& clip, const Rect& box) const {
        // The smaller ratio makes the box fit both ways. A box of 200 by 100 in a cell of 460 by
        // 400 gets min(2.3, 4) = 2.3, which leaves 85 free above and below.
        const double scale = std::min(painter.width() / box.width(), painter.height() / box.height());
        // Read from the right: the box's centre moves to the origin, the scaling happens there,
        // and the result goes to the picture's centre.
        const Matrix toImage = Matrix::translation(painter.width() / 2.0, painter.height() / 2.0) *
                               Matrix::scaling(scale, scale) *
                               Matrix::translation(-(box.left + box.right) / 2, -(box.top + box.bottom) / 2);
        painter.paint(clip, toImage, ground);
        if (areas_) outlineTapAreas(painter, clip, toImage);
    }

    void writeStage(Clip& clip, const fs::path& out) {
        paint(stagePainter_, clip, stageBox);
        if (!stagePainter_.writePng(out)) throw std::runtime_error("can't write " + out.string());
    }

    // Members are made in this order, which must stay: files_ feeds art_, and art_ feeds stage_.
    AssetFiles files_;
    GameArt art_{files_.files};
    Stage stage_{art_.library};
    Painter stagePainter_{static_cast<int>(Stage::width), static_cast<int>(Stage::height)};
    bool areas_;
};

int run(const std::vector<std::string>& arguments) {
    std::vector<std::string> words;
    fs::path artFolder;
    bool areas = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Options may stand anywhere among the words. An --art with nothing after it is taken as a
        // plain word.
        if (arguments[i] == "--art" && i + 1 < arguments.size()) {
            artFolder = arguments[++i];
        } else if (arguments[i] == "--areas") {
            areas = true;
        } else {
            words.push_back(arguments[i]);
        }
    }

    Sheets sheets(artFolder, areas);
    const auto is = [&](std::string_view command, std::size_t count) {
        return words.size() == count && words[0] == command;
    };
    std::vector<std::string> problems;
    if (is("symbol", 3)) {
        sheets.symbols({words[1]}, words[2]);
    } else if (is("file", 3)) {
        sheets.symbols(sheets.library().symbolsOf(words[1]), words[2]);
    } else if (is("level", 3)) {
        sheets.level(words[1], words[2]);
    } else if (words.size() >= 4 && words[0] == "shot") {
        sheets.shot(words[1], std::stoi(words[2]), words[3], std::span(words).subspan(4));
    } else if (is("time", 3)) {
        sheets.time(words[1], std::stoi(words[2]));
    } else if (is("check", 1)) {
        problems = sheets.library().check();
    } else {
        std::cerr << usage;
        return 2;
    }
    // Faults that the stage gathered are added whatever the command was, so a job can end in
    // failure although its picture was written.
    for (std::string& fault : sheets.faults()) problems.push_back(std::move(fault));
    for (const std::string& problem : problems) std::cerr << problem << '\n';
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace harlowmere

// The try covers the whole of main, so a bad number or a file that can't be written ends in a
// message and a failure status.
int main(int argc, char** argv) try {
    return harlowmere::run({argv + 1, argv + argc});
} catch (const std::exception& error) {
    std::cerr << "harlowmere-sheet: " << error.what() << '\n';
    return EXIT_FAILURE;
}
