/*
 * Holds the table of named file types, each with its extensions and Mac type and creator codes.
 * The table is built either by the explicit start-up call or on first use, and it is looked up by
 * name with letter case ignored.
 */
#include "core/FileTypes.h"
#include "core/Text.h"

namespace {
std::vector<FileType>& table() {
    // A function-local static, so the table exists before any other static that asks for it.
    static std::vector<FileType> types;
    return types;
}
} // namespace

namespace FileTypes {

void _Initialize() {
    // Assignment replaces the whole table, so a second call gives the same entries, not
    // duplicates.
    table() = {
        {"text", "", "TEXT", "R*ch"},
        {"any file", "", "????", "????"},
        {"special/BGM", ".BGM", "CC5B", "5CCM"},
        {"special/TXT", ".TXT", "CC5T", "5CCM"},
        {"special/LOS", ".LOS", "CC5L", "5CCM"},
        {"special/MMM", ".MMM", "CC5M", "5CCM"},
        {"special/OVM", ".OVM", "CC5O", "5CCM"},
        {"special/RFM", ".RFM", "CC5R", "5CCM"},
        {"TARGA graphics file", ".tga;.targa", "TPIC", "ogle"},
        {"PICT graphics file", ".pct;.pict", "PICT", "text"},
        {"BMP graphics file", ".bmp;.dib", "BMPf", "ogle"},
        {"JPEG graphics file", ".jpg;.jfif;.jpe;.jpeg", "JPEG", "prvw"},
        {"special/CC2BRDG", "", "BRDG", "ABTF"},
        {"special/CC2BGM", "", "MAPI", "ABTF"},
        {"special/CC2MMM", "", "MAPM", "ABTF"},
        {"special/CC2OVM", "", "MAPO", "ABTF"},
        {"special/CC2RFM", "", "ROOF", "ABTF"},
        {"special/CC2TXT", "", "TEXT", "ABTF"},
        {"special/CC2LOS", ".LOS", "LOSM", "ABTF"},
        {"special/Vorthane Preferences file", ".INI", "TEXT", "Vrth"},
    };
}

const std::vector<FileType>& all() {
    // An empty table means it was never built, so first use builds it.
    if (table().empty())
        _Initialize();
    return table();
}

const FileType* find(const std::string& name) {
    // A linear search in which the first match wins; for example, "ANY FILE" finds the "any file"
    // entry.
    for (const FileType& t : all())
        if (Text::equalsIgnoreCase(t.Name, name))
            return &t;
    return nullptr;
}

std::string extensionsOf(const std::string& name) {
    const FileType* t = find(name);
    return t ? t->Extensions : std::string();
}

} // namespace FileTypes
