#include "platform/HostText.h"
#include <QList>
#include <QString>
#include <QTextBoundaryFinder>

namespace {

constexpr char32_t LastByteLetter = 0xFF;

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence at the start of text and its letter; 0 when the bytes there
// are no such sequence (a stray or missing continuation, an overlong form, a surrogate, a value
// beyond Unicode).
size_t sequenceAt(std::string_view text, char32_t& letter) {
    const auto lead = static_cast<unsigned char>(text[0]);
    size_t length = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        least = 0x80;
        letter = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        least = 0x800;
        letter = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        least = 0x10000;
        letter = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (!isContinuation(b))
            return 0;
        letter = (letter << 6) | (b & 0x3F);
    }
    if (letter < least || letter > 0x10FFFF || (letter >= 0xD800 && letter <= 0xDFFF))
        return 0;
    return length;
}

// Calls take(letter) for each letter of a host name: a UTF-8 sequence is one letter, any other
// byte the letter it stands for in the files.
template <class Take> void eachLetter(std::string_view host, Take take) {
    for (size_t i = 0; i < host.size();) {
        char32_t letter = static_cast<unsigned char>(host[i]);
        const size_t length = letter < 0x80 ? 0 : sequenceAt(host.substr(i), letter);
        if (length == 0)
            letter = static_cast<unsigned char>(host[i]);
        take(letter);
        i += length == 0 ? 1 : length;
    }
}

void append(std::string& out, char32_t letter) {
    if (letter < 0x80) {
        out += static_cast<char>(letter);
    } else if (letter < 0x800) {
        out += static_cast<char>(0xC0 | (letter >> 6));
        out += static_cast<char>(0x80 | (letter & 0x3F));
    } else if (letter < 0x10000) {
        out += static_cast<char>(0xE0 | (letter >> 12));
        out += static_cast<char>(0x80 | ((letter >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (letter & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (letter >> 18));
        out += static_cast<char>(0x80 | ((letter >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((letter >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (letter & 0x3F));
    }
}

} // namespace

namespace HostText {

std::string shown(std::string_view host) {
    std::string out;
    out.reserve(host.size());
    eachLetter(host, [&out](char32_t letter) { append(out, letter); });
    return out;
}

std::string letters(std::string_view host) {
    // Names copied from some volumes write an accented letter as its plain letter followed by a
    // combining mark; composed, it is the one letter that the files may hold.
    std::u32string decoded;
    decoded.reserve(host.size());
    eachLetter(host, [&decoded](char32_t letter) { decoded += letter; });
    const QString composed =
        QString::fromUcs4(decoded.data(), static_cast<qsizetype>(decoded.size()))
            .normalized(QString::NormalizationForm_C);
    std::string out;
    out.reserve(decoded.size());
    for (const uint letter : composed.toUcs4())
        out += letter <= LastByteLetter ? static_cast<char>(letter) : StandIn;
    return out;
}

std::string utf8(std::string_view letters) {
    std::string out;
    out.reserve(letters.size());
    for (char c : letters)
        append(out, static_cast<unsigned char>(c));
    return out;
}

std::string lastLetters(const std::string& shownText, size_t n) {
    // A letter is what the reader sees as one: a plain letter with its combining marks, or a
    // symbol written as several code points, so that a cut never leaves a mark without its letter.
    const QString text =
        QString::fromUtf8(shownText.data(), static_cast<qsizetype>(shownText.size()));
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    letters.toEnd();
    qsizetype start = text.size();
    for (size_t taken = 0; taken < n && start > 0; ++taken)
        start = letters.toPreviousBoundary();
    return text.mid(start).toStdString();
}

std::string editedName(const std::string& typed, const std::string& before) {
    return typed == letters(before) ? before : utf8(typed);
}

} // namespace HostText
