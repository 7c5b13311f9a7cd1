#pragma once
#include "platform/Host.h"
#include <deque>
#include <functional>
#include <string>
#include <vector>

// A host for tests: records every message, question and dialog, and answers from queues.
// A question or dialog with no queued answer is reported through onUnexpected and
// answered No / cancelled, so a test never hangs on a modal box. Like the modal box it stands
// for, each one takes the release of a mouse press held meanwhile.
class ScriptedHost : public Host {
  public:
    void messageBox(const std::string& text) override;
    bool askYesNo(const std::string& text, bool defaultYes) override;
    FolderItemPtr fileDialog(const FileDialogRequest& request) override;
    void beep() override { ++beeps; }
    void setBusyCursor(bool busy) override { busyCursor = busy; }

    void answerQuestion(bool yes) { questionAnswers_.push_back(yes); }
    // nullptr answers with Cancel.
    void answerFileDialog(FolderItemPtr item) { dialogAnswers_.push_back(std::move(item)); }

    // Hands the recorded messages to the test and forgets them.
    std::vector<std::string> takeMessages();
    // Answers queued but never asked for.
    size_t pendingAnswers() const { return questionAnswers_.size() + dialogAnswers_.size(); }

    struct Question {
        std::string text;
        bool defaultYes;
    };
    std::vector<std::string> messages;
    std::vector<Question> questions;
    std::vector<FileDialogRequest> dialogs;
    int beeps = 0;
    bool busyCursor = false;
    std::function<void(const std::string&)> onUnexpected;
    // Runs as each file dialog opens, before it is answered (to look at the screen meanwhile).
    std::function<void(const FileDialogRequest&)> onFileDialog;
    // Each message also opens the program's own modal box, for real-input tests that answer it
    // on the screen; the box then takes the pointer as it does in use.
    bool showMessageBoxes = false;

  private:
    std::deque<bool> questionAnswers_;
    std::deque<FolderItemPtr> dialogAnswers_;
};
