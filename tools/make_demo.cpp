#include "DemoInstallation.h"
#include "fixtures/GameInstallation.h"
#include <QGuiApplication>
#include <cstdlib>
#include <exception>
#include <iostream>

// Writes the demo installation into a folder: make_demo <root host folder>.
int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]).empty()) {
        std::cerr << "usage: make_demo <folder>\n";
        return 2;
    }
    // The pictures are drawn off screen; no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication qtApp(argc, argv);
    try {
        GameInstallation game(argv[1]);
        if (game.installFolder().empty()) {
            std::cerr << "make_demo: the editor cannot name the folder " << game.installHost()
                      << " (a ':' in its path?)\n";
            return 1;
        }
        DemoInstallation::write(game);
        std::cout << "demo installation written to " << game.root() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "make_demo: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
