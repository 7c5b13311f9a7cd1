#include "platform/QtHost.h"
#include "platform/FolderItem.h"
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs the steps on the next file dialog once it is shown.
void onNextFileDialog(std::function<void(QFileDialog&)> steps) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, steps] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        steps(*dialog);
    });
    poll->start(0);
}

// Accepts the save dialog as it stands once it is open, as a user pressing Save would.
void acceptNextFileDialog() {
    onNextFileDialog([](QFileDialog& d) { QMetaObject::invokeMethod(&d, "accept"); });
}

// A suggested name is a host name: offered in the dialog and taken as it stands, it comes back
// as the very same file name. Bytes that are no UTF-8 are the letters they stand for in the
// files, and come back as those letters in UTF-8.
TEST(QtHostTest, SuggestedNameComesBackAsTheFileNameItCameFrom) {
    struct Case {
        std::string suggested;
        std::string saved;
    } cases[] = {
        {"Battle 12", "Battle 12"},
        {"M\xC3\xBChle", "M\xC3\xBChle"},
        {"M\xFChle", "M\xC3\xBChle"},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        FileDialogRequest r;
        r.kind = FileDialogRequest::Kind::SaveFile;
        r.initialFolder = FolderItem::fromHostPath(folder.path().toStdString());
        r.suggestedName = c.suggested;
        acceptNextFileDialog();
        FolderItemPtr chosen = QtHost(nullptr).fileDialog(r);
        ASSERT_TRUE(chosen) << c.suggested;
        EXPECT_EQ(chosen->name(), c.saved) << c.suggested;
    }
}

// Every kind of dialog shows its title, its prompt on a line of its own above the folder row,
// and the folder it is in, readable in a box of its own width.
TEST(QtHostTest, FileDialogsShowTheirPromptAndTheFolderTheyAreIn) {
    const FileDialogRequest::Kind kinds[] = {FileDialogRequest::Kind::OpenFile,
                                             FileDialogRequest::Kind::SaveFile,
                                             FileDialogRequest::Kind::ChooseFolder};
    for (FileDialogRequest::Kind kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        FileDialogRequest r;
        r.kind = kind;
        r.title = "Load your CC2-Battle from a Folder";
        r.prompt = "Select a folder for loading the CC2-Scenario/AlOOB/AxOOB files";
        r.initialFolder = FolderItem::fromHostPath(folder.path().toStdString());
        bool seen = false;
        onNextFileDialog([&](QFileDialog& d) {
            seen = true;
            EXPECT_EQ(d.windowTitle().toStdString(), r.title);
            auto* prompt = d.findChild<QLabel*>("promptLine");
            auto* lookIn = d.findChild<QLabel*>("lookInLabel");
            auto* folderBox = d.findChild<QComboBox*>("lookInCombo");
            if (prompt && lookIn && folderBox) {
                EXPECT_TRUE(prompt->isVisible());
                EXPECT_EQ(prompt->text().toStdString(), r.prompt);
                EXPECT_LT(prompt->geometry().bottom(), folderBox->geometry().top());
                EXPECT_NE(lookIn->text().toStdString(), r.prompt);
                EXPECT_EQ(folderBox->currentText().toStdString(), folder.path().toStdString());
                EXPECT_GE(folderBox->width(),
                          QFontMetrics(folderBox->font()).horizontalAdvance(folder.path()));
                EXPECT_GE(folderBox->width(), d.width() / 2);
            } else {
                ADD_FAILURE() << "no prompt line, folder label or folder box";
            }
            d.reject();
        });
        EXPECT_EQ(QtHost(nullptr).fileDialog(r), nullptr);
        EXPECT_TRUE(seen);
    }
}

} // namespace
