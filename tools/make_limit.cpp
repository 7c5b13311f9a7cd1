#include "LimitInstallation.h"
#include "fixtures/GameInstallation.h"
#include <cstdlib>
#include <exception>
#include <iostream>

// Writes the limit-size installation into a folder: make_limit <root host folder>. Its
// preferences name every folder by its path from the root of the file system, so the editor
// finds the game with nothing but XDG_CONFIG_HOME=<folder>/config.
int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]).empty()) {
        std::cerr << "usage: make_limit <folder>\n";
        return 2;
    }
    try {
        GameInstallation game(argv[1]);
        // The game's volume is then named by its host path, not looked for among volume roots.
        unsetenv("VORTHANE_VOLUME_ROOTS");
        LimitInstallation::write(game);
        std::cout << "limit installation written to " << game.root()
                  << "; run the editor on it with XDG_CONFIG_HOME=" << game.configHost() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "make_limit: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
