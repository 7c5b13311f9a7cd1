#include "basedata/NationClass.h"
#include "basedata/TeamClass.h"
#include "core/App.h"
#include "core/Text.h"
#include "graphics/GamePicture.h"
#include "graphics/GraphicsConstants.h"
#include "platform/Host.h"
#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace {

// The fields of every entry that locate its picture, by entry number; a field the file ended
// before stays 0.
struct GadgetEntryTable {
    std::array<int32_t, MaxGadgetEntries + 1> height{};
    std::array<int32_t, MaxGadgetEntries + 1> bytesPerRow{};
    std::array<int32_t, MaxGadgetEntries + 1> offset{};
};

FolderItemPtr findArchive(App& a, int32_t gameVersion, int32_t archiveNumber) {
    const std::string name = "Gadget" + std::to_string(archiveNumber);
    FolderItemPtr file = FolderItem::fromPath(a.gmGetCC2GraphicsFolder(name));
    if (isReadableFile(file))
        return file;
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::OpenFile;
    request.title = "Select CC" + std::to_string(gameVersion) + " '" + name + "' file";
    request.actionButtonCaption = "Select";
    request.prompt =
        "select a file named '" + name + "' for loading it's graphical content into RAM.";
    request.filter = "any file";
    file = host().fileDialog(request);
    return isReadableFile(file) ? file : nullptr;
}

// The entry table in one read. Fields the file ends before stay 0, and a field cut short by the
// end keeps the bytes it has, as reading it field by field would give.
std::unique_ptr<GadgetEntryTable> readEntryTable(BinaryStream& stream, int32_t count) {
    std::string bytes = stream.read(int64_t{GadgetEntrySize} * count);
    bytes.resize(static_cast<size_t>(GadgetEntrySize) * static_cast<size_t>(count), '\0');
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const bool little = stream.littleEndian();
    auto number = [&](size_t at, int size) {
        uint32_t value = 0;
        for (int k = 0; k < size; ++k)
            value |= uint32_t{b[at + static_cast<size_t>(k)]}
                     << (little ? 8 * k : 8 * (size - 1 - k));
        return value;
    };
    auto table = std::make_unique<GadgetEntryTable>();
    for (int32_t e = 0; e < count; ++e) {
        // The entry's first two bytes mean nothing to this reader.
        const size_t at = static_cast<size_t>(GadgetEntrySize) * static_cast<size_t>(e);
        table->height[e] = static_cast<int32_t>(number(at + 2, 2));
        table->bytesPerRow[e] = static_cast<int32_t>(number(at + 4, 2));
        table->offset[e] = static_cast<int32_t>(number(at + 6, 4));
    }
    return table;
}

// The picture of entry e at its stored size, or none when that size is beyond the limit or the
// block would lie before the file. Where the file ends inside the block, or before it, the
// pixels without data keep the new picture's colour.
PicturePtr readEntryPicture(BinaryStream& stream, const GadgetEntryTable& table, int32_t e,
                            int32_t depth) {
    const int32_t width = table.bytesPerRow[e] / 2;
    const int32_t height = table.height[e];
    const int64_t offset = table.offset[e];
    if (offset < 0 || width > MaxGadgetPictureSide || height > MaxGadgetPictureSide)
        return nullptr;
    PicturePtr picture = GamePicture::create(width, height, depth);
    if (!picture)
        return nullptr;
    picture->setTransparent(1);
    stream.setPosition(offset);
    std::string block = stream.read(2 * int64_t{width} * height);
    // A last odd byte is a pixel read at the very end: its missing byte counts as 0.
    if (block.size() % 2 != 0)
        block.push_back('\0');
    const auto* bytes = reinterpret_cast<const unsigned char*>(block.data());
    const int64_t pixels = static_cast<int64_t>(block.size()) / 2;
    for (int32_t y = 0; int64_t{y} * width < pixels; ++y) {
        const int64_t first = int64_t{y} * width;
        GamePicture::decodeRow(GamePicture::ColourRule::Archive, bytes + 2 * first,
                               static_cast<int32_t>(std::min<int64_t>(width, pixels - first)),
                               stream.littleEndian(), picture->scanLine(y));
    }
    return picture;
}

bool validEntry(int32_t e, int32_t count) {
    return e >= 0 && e < count;
}

} // namespace

int32_t App::gmIdentifyGadgetVersion(const std::string& signature, int32_t versionByte) {
    if (Text::upper(signature) != "GADG")
        return GadgetVersionNone;
    if (versionByte == 0)
        return GadgetVersionCC2;
    if (versionByte == 1)
        return GadgetVersionCC4;
    return GadgetVersionCC3;
}

void App::LoadCC2GadgetFile(int32_t gameVersion, int32_t archiveNumber) {
    FolderItemPtr file = findArchive(*this, gameVersion, archiveNumber);
    if (!file)
        return;
    auto stream = BinaryStream::open(*file);
    if (!stream)
        return;
    if (stream->eof()) {
        stream->close();
        return;
    }
    stream->setLittleEndian(false);
    const std::string signature = stream->read(4);
    const int32_t versionByte = stream->readByte();
    stream->setPosition(4);
    const int32_t found = gmIdentifyGadgetVersion(signature, versionByte);
    std::string refusal;
    if (found == GadgetVersionNone)
        refusal = "no valid GADG-header found!";
    else if (found == GadgetVersionCC4)
        refusal = "CC4/CC5/CCM/RtB *.gdg file found!";
    else if (found != gameVersion)
        refusal = "GADG file found of CC" + std::to_string(found) + ", stopped!";
    if (!refusal.empty())
        host().messageBox(refusal);
    if (!refusal.empty() || stream->eof()) {
        stream->close();
        return;
    }

    stream->setLittleEndian(gameVersion != GadgetVersionCC2);
    const int32_t count = stream->readInt32();
    if (count < 1 || count > MaxGadgetEntries) {
        host().messageBox("out of bounds: can handle only 2000 entries max.");
        stream->close();
        return;
    }
    const auto table = readEntryTable(*stream, count);
    for (int32_t i = 0; i < MainNations; ++i) {
        const NationPtr& nation = gMainFourNations[i];
        if (!nation)
            continue;
        if (validEntry(nation->FlagIndexInGadgetFile, count))
            nation->SmallFlag = readEntryPicture(*stream, *table, nation->FlagIndexInGadgetFile,
                                                 gInternalColorDepth);
        if (validEntry(nation->ButtonIndexInGadgetFile, count))
            nation->NationButton = readEntryPicture(
                *stream, *table, nation->ButtonIndexInGadgetFile, gInternalColorDepth);
    }
    for (int32_t e = FirstLargeTeamIcon; e < count; ++e) {
        const int32_t t = e - FirstLargeTeamIcon;
        if (t > MaxTeams || t >= static_cast<int32_t>(gTeams.size()))
            break;
        if (gTeams[t])
            gTeams[t]->LargeIcon = readEntryPicture(*stream, *table, e, gInternalColorDepth);
    }
    stream->close();
}
