#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Host file and folder names are UTF-8; the system's own text holds one byte per letter, the
// files' letters. Wherever a name turns into text, or text into a name, it goes through here.
// Paths themselves are never converted: they stay the host's bytes, so that every file opens.
namespace HostText {

// What a letter of a name that no byte of the files stands for becomes in a battle's Name.
constexpr char StandIn = '?';

// A host name or path as the user sees it (titles, messages, dialogs): UTF-8 in which every
// letter stays itself. Bytes that are no UTF-8, a name written by a system of one byte per
// letter, are taken as the letters they stand for in the files.
std::string shown(std::string_view host);

// A host name as the files' letters, for a battle's Name or a text field; a letter beyond them
// becomes StandIn. A letter written as its plain letter and combining marks is the same letter
// as its composed form.
std::string letters(std::string_view host);

// The files' letters as UTF-8: a battle's Name as a file name, or text of a file within a
// message.
std::string utf8(std::string_view letters);

// The last n letters of a text that shown() or utf8() made, each letter with its marks.
std::string lastLetters(const std::string& shownText, size_t n);

// The name a text field stands for after editing. A field left as letters() filled it gives the
// name back unchanged, since letters beyond the files' would not come back from the field; any
// other text is taken as typed.
std::string editedName(const std::string& typed, const std::string& before);

} // namespace HostText
