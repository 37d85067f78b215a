/*
 * Runs a headless game as a filter: it reads the options, then answers each line of standard input
 * with a line on standard output until the input ends.
 */
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "drive/driver.h"

int main(int argc, char** argv) {
    using namespace harlowmere;

    GameOptions options;
    int width = static_cast<int>(Stage::width);
    int height = static_cast<int>(Stage::height);
    for (int i = 1; i < argc; i += 2) {
        const std::string_view option = argv[i];
        // A missing value reads as an empty string, which each option refuses.
        std::istringstream value(i + 1 < argc ? argv[i + 1] : "");
        const auto plausible = [](int side) { return side >= 16 && side <= 8192; };
        bool understood = false;
        if (option == "--seed") {
            understood = value >> options.seed && value.eof();
        } else if (option == "--store") {
            options.storeFolder = value.str();
            understood = !options.storeFolder.empty();
        } else if (option == "--size") {
            // "640x360" passes, but "640x360a" doesn't, because the value must be used up.
            understood = value >> width && value.get() == 'x' && value >> height && value.eof() &&
                         plausible(width) && plausible(height);
        }
        if (!understood) {
            std::cerr << "usage: harlowmere-drive [--seed N] [--store DIR] [--size WxH]\n";
            return 2;
        }
    }

    GameArt art;
    HeadlessGame game(art, options);
    Driver driver(game, width, height);
    // Flushing after each answer lets a program at the other end of a pipe wait for it before
    // sending the next command.
    for (std::string line; std::getline(std::cin, line);) std::cout << driver.answer(line) << std::endl;
    return EXIT_SUCCESS;
}
