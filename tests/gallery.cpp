// Plays a level's walkthrough and draws what the player sees, for looking over the art in every state.
#include <cstdlib>
#include <iostream>

#include "sheet/contact_sheet.h"
#include "support/player.h"
#include "support/shared_art.h"

namespace harlowmere {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view usage = R"(usage: harlowmere-gallery LEVEL DIR [--areas]
  DIR/start, DIR/end   every view, as the level begins and just before its last move
  DIR/moves            the screen after each move
Each folder has the pictures singly and on sheets. --areas outlines the free square of every control.
)";

// Each added picture goes both to its own PNG and onto the contact sheet; finish is to be called
// after the last one.
class Album {
public:
    Album(fs::path folder, bool areas)
        : folder_(std::move(folder)), areas_(areas), sheet_(folder_ / "sheet.png", {}) {
        // Whatever the folder held is deleted, so pictures from an earlier run cannot mix with the
        // new ones.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }

    void add(Stage& stage, const std::string& name, const std::string& caption) {
        painter_.paint(stage);
        // Drawn over the painted stage and before either output is made, so the PNG and the sheet
        // both show the outlines.
        if (areas_) outlineControls(painter_, stage);
        painter_.writePng(folder_ / (name + ".png"));
        sheet_.add(painter_, caption);
    }

    void finish() { sheet_.finish(); }

private:
    // Has to stay ahead of sheet_, whose path is built from it.
    fs::path folder_;
    bool areas_;
    ContactSheet sheet_;
    Painter painter_{static_cast<int>(Stage::width), static_cast<int>(Stage::height)};
};

/// Each view gets a game of its own, since being shown can change a level.
void drawViews(int number, bool atEnd, Album album) {
    // The number of views is known only once a level exists, so the loop has no bound here: the
    // pass after the last view sets up a game, finds no such view and stops.
    for (std::size_t i = 0;; ++i) {
        HeadlessGame game(sharedArt());
        Player player(game, walkthroughOf(number), Player::Aim::quick);
        if (i == player.level().plan().views.size()) break;
        // Compares addresses: nextMove points into the walkthrough's own list, and the last move
        // is left unplayed.
        while (atEnd && player.nextMove() != &player.walkthrough().moves.back())
            player.play(*player.nextMove());
        player.recover();
        const std::string& label = player.level().plan().views[i].label;
        player.level().gotoAndStop(label);
        game.wait(500ms);
        album.add(game.stage, label, label);
    }
    album.finish();
}

void drawMoves(int number, Album album) {
    HeadlessGame game(sharedArt());
    Player player(game, walkthroughOf(number), Player::Aim::quick);
    for (int count = 1; const Move* move = player.nextMove(); ++count) {
        player.play(*move);
        // An ended level soon hands over to another screen, so its picture is taken earlier.
        game.wait(player.level().ended() ? 500ms : 2500ms);
        album.add(game.stage, std::to_string(count), std::to_string(count) + ". " + move->name);
    }
    album.finish();
}

}  // namespace
}  // namespace harlowmere

int main(int argc, char** argv) try {
    using namespace harlowmere;
    const bool areas = argc == 4 && std::string_view(argv[3]) == "--areas";
    // Two arguments are enough; a third must be exactly --areas, or the usage is printed and the
    // exit code is 2.
    if (argc != 3 && !areas) {
        std::cerr << usage;
        return 2;
    }
    const int level = std::stoi(argv[1]);
    const fs::path folder = argv[2];
    drawViews(level, false, Album(folder / "start", areas));
    drawMoves(level, Album(folder / "moves", areas));
    drawViews(level, true, Album(folder / "end", areas));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "harlowmere-gallery: " << error.what() << '\n';
    return EXIT_FAILURE;
}
