#pragma once
// Platform-internal: the program's texts for the user (titles, messages, dialogs) as Qt shows
// them. They are UTF-8, in which host names keep their letters.
#include "platform/HostText.h"
#include <QString>

inline QString shownText(const std::string& text) {
    // Any byte that is no UTF-8 still shows as the letter it stands for in the files.
    const std::string utf8 = HostText::shown(text);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
