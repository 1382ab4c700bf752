#pragma once

#include <QString>
#include <string>
#include <string_view>

// The program's texts are Windows-1252 bytes; Qt's are Unicode. Every text
// crossing into or out of the widgets goes through these.

namespace orv {

QString fromCp1252(std::string_view text);
// Characters Windows-1252 cannot hold become '?'; where that must not
// happen, check with firstUnstorable() first.
std::string toCp1252(const QString& text);
// The first character of the text that Windows-1252 cannot hold, or the
// empty string when it holds them all.
QString firstUnstorable(const QString& text);

// Button captions show "&" as itself, never as a keyboard mnemonic.
QString withoutMnemonic(const QString& caption);
QString captionOf(const QString& buttonText);

}  // namespace orv
