#pragma once
#include "platform/Host.h"
#include <functional>

// The real dialogs and message boxes of the running program.
class QtHost : public Host {
  public:
    // Gives the extensions (".a;.b", empty for none) of a named file type, for dialog filters.
    using ExtensionsOfType = std::function<std::string(const std::string& typeName)>;
    explicit QtHost(ExtensionsOfType extensionsOfType)
        : extensionsOfType_(std::move(extensionsOfType)) {}

    void messageBox(const std::string& text) override;
    bool askYesNo(const std::string& text, bool defaultYes) override;
    FolderItemPtr fileDialog(const FileDialogRequest& request) override;
    void beep() override;
    void setBusyCursor(bool busy) override;

  private:
    ExtensionsOfType extensionsOfType_;
};
