/*
 * Records each message, question and file dialog a test triggers, and answers questions and
 * dialogs from their own queues, first queued first used. An empty queue is reported to
 * onUnexpected, when set, and answered No or Cancel.
 */
#include "platform/ScriptedHost.h"
#include "platform/PressCapture.h"
#include "platform/QtHost.h"

void ScriptedHost::messageBox(const std::string& text) {
    messages.push_back(text);
    // A real box takes the held press itself; without one, endHeld is called here instead.
    if (showMessageBoxes)
        QtHost(nullptr).messageBox(text);
    else
        PressCapture::endHeld();
}

bool ScriptedHost::askYesNo(const std::string& text, bool defaultYes) {
    PressCapture::endHeld();
    questions.push_back({text, defaultYes});
    if (questionAnswers_.empty()) {
        if (onUnexpected)
            onUnexpected("unanswered question: " + text);
        return false;
    }
    bool yes = questionAnswers_.front();
    questionAnswers_.pop_front();
    return yes;
}

FolderItemPtr ScriptedHost::fileDialog(const FileDialogRequest& request) {
    PressCapture::endHeld();
    dialogs.push_back(request);
    // Runs even when no answer is queued, before the queue is checked.
    if (onFileDialog)
        onFileDialog(request);
    if (dialogAnswers_.empty()) {
        if (onUnexpected)
            onUnexpected("unanswered file dialog: " + request.title);
        return nullptr;
    }
    FolderItemPtr item = dialogAnswers_.front();
    dialogAnswers_.pop_front();
    return item;
}

std::vector<std::string> ScriptedHost::takeMessages() {
    std::vector<std::string> taken;
    // The swap leaves messages empty, so the next call returns only newer ones.
    taken.swap(messages);
    return taken;
}
