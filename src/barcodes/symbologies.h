#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// The kinds of barcode the program draws. A kind is one row of the table:
// the marker, the encoder and the drawing read what they need from it.

namespace orv {

// How the last digit of a numbering code checks the others.
enum class CheckDigit {
    None,          // not a numbering code
    Weights3And1,  // weights 3 and 1 alternating from the right, the last digit weighing 3
};

// What a symbol needs to be read from paper, in tenths of a millimetre.
struct SizeRules {
    double minimumModule = 0;     // the narrowest bar, and the lowest row of a two-dimensional code
    double minimumBarHeight = 0;  // the bars of a linear code
    double mostDistortion = 0;    // how far a square code may be squeezed from its square; 0: any shape
};

struct Symbology {
    std::string_view markerName;  // in capitals; written in any case
    std::string_view shownName;   // in messages
    int librarySymbology = 0;     // the barcode library's number of the kind
    // Matrix and stacked codes: their height may be left out, they are
    // then square.
    bool twoDimensional = false;
    bool digitsBelow = false;  // the digits stand below the bars, in the slot's font
    // A numbering code: its digits, the check digit included, which may be
    // left out. 0 for a code of any text.
    std::size_t digitCount = 0;
    CheckDigit checkDigit = CheckDigit::None;
    bool capitalsOnly = false;  // small letters would be folded and read back differently
    bool gs1Data = false;       // application identifiers and their data
    SizeRules sizes;
    // How the library is asked for it.
    bool keepsQuietZones = false;  // inside a bearer box, without which it is not read
    int errorCorrection = 0;       // the library's level; 0: its own default
    int squareOption = 0;          // asks the library for a square symbol when the height is left out
};

// Every kind, in the order of the table.
[[nodiscard]] std::span<const Symbology> symbologies();

// The kind of a marker name, compared in capitals (only ASCII letters
// fold); nothing for a name the program does not know.
[[nodiscard]] const Symbology* symbologyNamed(std::string_view written);

}  // namespace orv
