#include "platform/QtHost.h"
#include "platform/FolderItem.h"
#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Accepts the save dialog as it stands once it is open, as a user pressing Save would.
void acceptNextFileDialog() {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        QMetaObject::invokeMethod(dialog, "accept");
    });
    poll->start(0);
}

// A name that came from a file name is offered again as the same file name, so saving a
// battle under the name it was opened with never changes that name. Bytes that are no
// UTF-8 (names typed into a battle file) are taken one byte one character.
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

} // namespace
