#include "platform/QtHost.h"
#include "platform/FolderItem.h"
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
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

// Messages, questions and dialogs show a file's name with every letter as itself: their texts
// are UTF-8, and bytes in them that are no UTF-8 are the letters they stand for in the files.
TEST(QtHostTest, MessagesQuestionsAndDialogsShowTheLettersOfNames) {
    const std::string text = "empty file: \xC5\x81\xC3\xB3\x64\xC5\xBA M\xFChle";
    const QString shown =
        QString::fromUtf8("empty file: \xC5\x81\xC3\xB3\x64\xC5\xBA M\xC3\xBChle");
    std::vector<QString> seen;
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            seen.push_back(box->text());
        else if (auto* dialog = qobject_cast<QFileDialog*>(modal))
            seen.push_back(dialog->windowTitle());
        modal->close();
    });
    poll->start(0);
    QtHost host(nullptr);
    host.messageBox(text);
    host.askYesNo(text, true);
    FileDialogRequest r;
    r.title = text;
    host.fileDialog(r);
    delete poll;
    EXPECT_EQ(seen, std::vector<QString>(3, shown));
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
