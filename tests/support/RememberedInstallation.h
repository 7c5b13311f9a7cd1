#pragma once
#include "fixtures/FullInstallation.h"
#include "fixtures/GameInstallation.h"
#include "fixtures/PreferencesWriter.h"

// The full-size installation with a preferences file that remembers it, as a user's is after
// the first start: start-up finds the game without asking. Returns the preferences written.
inline PreferencesContent writeRememberedInstallation(const GameInstallation& install) {
    writeFullInstallation(install);
    PreferencesContent prefs;
    prefs.abtfFolder = install.installFolder();
    PreferencesWriter::write(install.configHost(), prefs);
    return prefs;
}
