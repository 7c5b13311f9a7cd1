/*
 * Saves the window's battle as a user battle file. It asks for a file in the battle folder,
 * offering the battle's name, and writes it under a busy cursor. On success it refreshes the map
 * number field and then cleans the folder.
 */
#include "battle/BattleFileSupport.h"
#include "battle/SuggestedFileName.h"
#include "battle/UserBattleFile.h"
#include "core/App.h"
#include "mainwindow/WindowRozuruRidiv.h"
#include "platform/Host.h"

void WindowRozuruRidiv::SaveAsCC2UserBattle() {
    if (!myBattle)
        return;
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::SaveFile;
    request.title = "Save your CC2-User-Battle";
    request.prompt = "Enter a filename for saving the CC2-User-Battle";
    request.initialFolder = FolderItem::fromPath(app().gmGetCC2BattleFolder());
    request.suggestedName = SuggestedFileName(myBattle->Name);
    FolderItemPtr file = host().fileDialog(request);
    if (!file)
        return;
    setBusyCursor(true);
    // The form shows the battle under its new name before the cleaning asks about the folder.
    if (CC2UserBattleFile::Save(*myBattle, file)) {
        InitMapNumberEditField();
        BattleFileSupport::cleanFolderOf(file);
    }
    // The cursor is reset whether the save succeeded or not.
    setBusyCursor(false);
}
