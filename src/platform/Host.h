#pragma once
#include "platform/FolderItem.h"
#include <memory>
#include <string>

// What a file dialog is asked to show. Its texts are text for the user, UTF-8 (HostText); the
// suggested name is a host name.
struct FileDialogRequest {
    enum class Kind { OpenFile, SaveFile, ChooseFolder };
    Kind kind = Kind::OpenFile;
    std::string title;
    std::string prompt;
    std::string filter; // file type names joined by ';'
    FolderItemPtr initialFolder;
    std::string suggestedName;
    std::string actionButtonCaption;
};

// Every modal service of the system goes through this one seam: the real dialogs in the
// program, a scripted stand-in in the tests. Messages and questions are text for the user, UTF-8,
// in which names of files keep their letters (HostText::shown) and texts of files theirs
// (HostText::utf8).
class Host {
  public:
    virtual ~Host() = default;
    virtual void messageBox(const std::string& text) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool askYesNo(const std::string& text, bool defaultYes) = 0;
    // No item when the user cancels.
    virtual FolderItemPtr fileDialog(const FileDialogRequest& request) = 0;
    virtual void beep() = 0;
    virtual void setBusyCursor(bool busy) = 0;
};

Host& host();
// Installs the host and returns it; the previous one is destroyed.
Host& setHost(std::unique_ptr<Host> newHost);
