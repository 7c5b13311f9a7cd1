/*
 * Shows the program's modal message boxes and file dialogs with Qt, each over the active window
 * and with its texts passed through shownText. fileDialog uses Qt's own dialog, puts the prompt on
 * a line above its grid, sets the mode from the request's kind and the filters from type names
 * through the extensions callback, and turns the first chosen path into a FolderItem. The busy
 * cursor is pushed on each request and wholly cleared on the first request to end it.
 */
#include "platform/QtHost.h"
#include "platform/Paths.h"
#include "platform/ShownText.h"
#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

QString latin1(const std::string& s) {
    // Each byte becomes one character, Latin-1.
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// "special/CC2TXT;any file" becomes one dialog filter per type; a type without extension
// (the game's own files have none) offers every file.
QStringList dialogFilters(const std::string& filter, const QtHost::ExtensionsOfType& extensionsOf) {
    QStringList filters;
    // Example: "TEXT;any" with ".TXT" for TEXT and nothing for any gives "TEXT (*.TXT *.txt)" and
    // "any (*)".
    for (const QString& name : latin1(filter).split(';', Qt::SkipEmptyParts)) {
        std::string ext =
            extensionsOf ? extensionsOf(name.toLatin1().toStdString()) : std::string();
        QStringList patterns;
        for (const QString& e : latin1(ext).split(';', Qt::SkipEmptyParts))
            patterns << "*" + e << "*" + e.toLower();
        if (patterns.isEmpty())
            patterns << "*";
        filters << name + " (" + patterns.join(' ') + ")";
    }
    return filters;
}

QString startFolder(const FileDialogRequest& r) {
    return r.initialFolder ? QString::fromStdString(r.initialFolder->hostPath()) : QString();
}

// The prompt gets a line of its own above the dialog's rows, so that the "Look in:" row keeps
// its folder box wide enough to read the folder's path.
void addPromptLine(QFileDialog& dialog, const QString& prompt) {
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    // Only a grid layout can be rearranged; with any other layout the dialog shows no prompt.
    if (!grid)
        return;
    struct Placed {
        QLayoutItem* item;
        int row, column, rowSpan, columnSpan;
    };
    std::vector<Placed> placed;
    int columns = 1;
    // Takes every item out, noting its place and span, and counts the columns the widest row
    // needs.
    while (grid->count() > 0) {
        Placed p{};
        grid->getItemPosition(0, &p.row, &p.column, &p.rowSpan, &p.columnSpan);
        p.item = grid->takeAt(0);
        columns = std::max(columns, p.column + p.columnSpan);
        placed.push_back(p);
    }
    auto* line = new QLabel(prompt, &dialog);
    line->setObjectName("promptLine");
    line->setWordWrap(true);
    // The prompt spans every column of row 0, and each item goes back one row lower with its old
    // span.
    grid->addWidget(line, 0, 0, 1, columns);
    for (const Placed& p : placed)
        grid->addItem(p.item, p.row + 1, p.column, p.rowSpan, p.columnSpan);
}

} // namespace

void QtHost::messageBox(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString(), shownText(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool QtHost::askYesNo(const std::string& text, bool defaultYes) {
    QMessageBox box(QMessageBox::Question, QString(), shownText(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    // The chosen default answers Return.
    box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

FolderItemPtr QtHost::fileDialog(const FileDialogRequest& r) {
    QFileDialog dialog(QApplication::activeWindow(), shownText(r.title), startFolder(r));
    // Our own dialog on every desktop: a native one has no place for the prompt.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (!r.prompt.empty())
        addPromptLine(dialog, shownText(r.prompt));
    if (!r.actionButtonCaption.empty())
        dialog.setLabelText(QFileDialog::Accept, shownText(r.actionButtonCaption));
    switch (r.kind) {
    case FileDialogRequest::Kind::OpenFile:
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        break;
    case FileDialogRequest::Kind::SaveFile:
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The suggested name starts out in the file name box.
        dialog.selectFile(shownText(r.suggestedName));
        break;
    case FileDialogRequest::Kind::ChooseFolder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        break;
    }
    if (r.kind != FileDialogRequest::Kind::ChooseFolder && !r.filter.empty())
        dialog.setNameFilters(dialogFilters(r.filter, extensionsOfType_));
    // Cancelling, or accepting with no file chosen, gives no item.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return nullptr;
    // Only the first chosen file is returned.
    return FolderItem::fromHostPath(dialog.selectedFiles().front().toStdString());
}

void QtHost::beep() {
    QApplication::beep();
}

void QtHost::setBusyCursor(bool busy) {
    // Each busy call pushes one more cursor; one call to end pops them all. Example: two busy
    // calls, then one end, leave the normal cursor.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
}
