#pragma once
#include <string>
#include <vector>

// The system names files by ':'-separated paths (volume, then folder names).
// These functions are the only place where such a path meets a host path.
namespace Paths {

// Folders whose subfolders count as volumes: $VORTHANE_VOLUME_ROOTS, else the usual mount points.
std::vector<std::string> volumeRoots();

// Host path of a colon path. Names are matched exactly first, then ignoring ASCII case;
// a last component that does not exist is kept as written. Empty when the volume or a
// folder on the way is missing, or when the path cannot be named at all.
std::string hostFromColon(const std::string& colonPath);

// Colon path of an absolute host path; folders end with ':'. Empty when a component holds ':'.
std::string colonFromHost(const std::string& hostPath, bool isFolder);

// The folder holding the running executable, as host path (set once by main or the tests).
std::string programHostFolder();
void setProgramHostFolder(const std::string& hostFolder);

// The program's picture resources: the folder "resources" beside the executable, as host path.
std::string resourceHostFolder();

// The user's preferences folder ($XDG_CONFIG_HOME, else ~/.config), as host path.
std::string preferencesHostFolder();

} // namespace Paths
