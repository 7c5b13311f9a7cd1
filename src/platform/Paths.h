#pragma once
#include <string>
#include <vector>

// The system names files by ':'-separated paths (volume, then folder names).
// These functions are the only place where such a path meets a host path.
namespace Paths {

// Folders whose subfolders count as volumes: $VORTHANE_VOLUME_ROOTS, else the usual mount points.
// The setting separates folders by ':' like PATH; "\:" is a ':' within a folder's path and "\\"
// a '\'.
const std::vector<std::string>& volumeRoots();

// Host path of a colon path. Names are matched exactly first, then ignoring ASCII case;
// a last component that does not exist is kept as written. Empty when the volume or a
// folder on the way is missing, or when the path cannot be named at all. A '/' in a name
// stands for a ':' of the host name.
std::string hostFromColon(const std::string& colonPath);

// The host path that hostFromColon gives first: the colon path as written under the first
// volume root, found without looking whether it is there. Empty when the path has no such form.
std::string hostAsWritten(const std::string& colonPath);

// Colon path of an absolute host path; folders end with ':'. A ':' in a host name is written
// as '/', so that it cannot be taken for a separator.
std::string colonFromHost(const std::string& hostPath, bool isFolder);

// One name (no separators) in either form: the host's name of a colon-form name, and back.
std::string hostName(const std::string& colonName);
std::string colonName(const std::string& hostName);

// The folder holding the running executable, as host path (set once by main or the tests).
std::string programHostFolder();
void setProgramHostFolder(const std::string& hostFolder);

// The program's picture resources: the folder "resources" beside the executable, as host path.
std::string resourceHostFolder();

// The user's preferences folder ($XDG_CONFIG_HOME, else ~/.config), as host path.
std::string preferencesHostFolder();

} // namespace Paths
