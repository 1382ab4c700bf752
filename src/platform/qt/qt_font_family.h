#pragma once

#include <QColor>
#include <QFont>

#include "platform/colour.h"

// The program's colours and font families as Qt takes them.

namespace orv {

// Families in the high four bits of pitch and family.
constexpr int AnyFamily = 0;
constexpr int RomanFamily = 16;
constexpr int SwissFamily = 32;
constexpr int ModernFamily = 48;
constexpr int ScriptFamily = 64;
constexpr int DecorativeFamily = 80;

inline QFont::StyleHint styleHintOf(int pitchAndFamily) {
    switch (pitchAndFamily & 0xF0) {
        case RomanFamily: return QFont::Serif;
        case SwissFamily: return QFont::SansSerif;
        case ModernFamily: return QFont::Monospace;
        case ScriptFamily: return QFont::Cursive;
        case DecorativeFamily: return QFont::Decorative;
        default: return QFont::AnyStyle;
    }
}

// Red in the low byte.
inline QColor colourOf(Colour colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace orv
