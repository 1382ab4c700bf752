/*
 * Converts text between Windows-1252 bytes and Qt's UTF-16 character by character, and doubles or
 * halves ampersands for button captions.
 */
#include "platform/qt/qt_cp1252.h"

#include <QList>

#include "text/codepage.h"

namespace orv {

QString fromCp1252(std::string_view text) {
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (char byte : text) {
        // Every Windows-1252 character lies in the basic plane.
        result.append(QChar(static_cast<char16_t>(cp1252ToUnicode(static_cast<unsigned char>(byte)))));
    }
    return result;
}

std::string toCp1252(const QString& text) {
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    // UCS-4 joins a surrogate pair into one code point, so an emoji becomes one '?' and not two.
    for (char32_t codePoint : text.toUcs4()) {
        result.push_back(static_cast<char>(unicodeToCp1252(codePoint).value_or('?')));
    }
    return result;
}

QString firstUnstorable(const QString& text) {
    for (char32_t codePoint : text.toUcs4()) {
        if (!unicodeToCp1252(codePoint)) return QString::fromUcs4(&codePoint, 1);
    }
    return {};
}

QString withoutMnemonic(const QString& caption) { return QString(caption).replace(u'&', QStringLiteral("&&")); }

// Undoes withoutMnemonic(): "A&B" is held by the button as "A&&B" and read back as "A&B".
QString captionOf(const QString& buttonText) {
    return QString(buttonText).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

}  // namespace orv
