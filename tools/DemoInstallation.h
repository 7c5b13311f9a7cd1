#pragma once

class GameInstallation;

// The demo installation that the editor runs on when no game is configured, written with the
// same builder the tests use:
//   volumes/Zevor Combat/Data/Data/Base      Teams, TeamDesc, Batnames (150 team types, 60 battles)
//   volumes/Zevor Combat/Data/Data/Maps      Map100, Map110 ... Map210
//   volumes/Zevor Combat/Data/Data/Battles   a single-battle and an operation folder per battle
//   volumes/Zevor Combat/Data/Graphics       Gadget0, and Maps/OVMap100 ... OVMap210
//   install/CC2/Games/Battles                a few custom user battles
//   config/Vorthane.ini                      names the installation folder above
namespace DemoInstallation {

void write(const GameInstallation& game);

} // namespace DemoInstallation
