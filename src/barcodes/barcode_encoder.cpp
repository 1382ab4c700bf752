#include "barcodes/barcode_encoder.h"

#include <zint.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "text/codepage.h"
#include "text/translate.h"

namespace orv {

namespace {

// 15 % of a QR code may be lost and it still reads: labels get scratched.
constexpr int QrErrorCorrectionM = 2;

// Narrower modules than 0.19 mm are not read reliably from paper, nor rows
// of a matrix or stacked code lower than that.
constexpr double MinimumModuleTenths = 1.9;
// Bars lower than 5 mm are hard to hit with a scanner's line.
constexpr double MinimumBarHeightTenths = 50;
// A QR code squeezed further than this from its square is not read.
constexpr double MostQrDistortion = 0.25;

constexpr SizeRules LinearSizes{.minimumModule = MinimumModuleTenths, .minimumBarHeight = MinimumBarHeightTenths};
constexpr SizeRules MatrixSizes{.minimumModule = MinimumModuleTenths};
constexpr SizeRules SquareSizes{.minimumModule = MinimumModuleTenths, .mostDistortion = MostQrDistortion};

// Each row names the library's number of its kind, so the table stands
// beside the one use of the library.
constexpr Symbology Kinds[] = {
    // EAN-13 and EAN-8 are one kind to the library: the length decides.
    {.markerName = "EAN13",
     .shownName = "EAN-13",
     .librarySymbology = BARCODE_EANX,
     .digitsBelow = true,
     .digitCount = 13,
     .checkDigit = CheckDigit::Weights3And1,
     .sizes = LinearSizes},
    {.markerName = "EAN8",
     .shownName = "EAN-8",
     .librarySymbology = BARCODE_EANX,
     .digitsBelow = true,
     .digitCount = 8,
     .checkDigit = CheckDigit::Weights3And1,
     .sizes = LinearSizes},
    {.markerName = "UPCA",
     .shownName = "UPC-A",
     .librarySymbology = BARCODE_UPCA,
     .digitsBelow = true,
     .digitCount = 12,
     .checkDigit = CheckDigit::Weights3And1,
     .sizes = LinearSizes},
    {.markerName = "CODE128", .shownName = "Code 128", .librarySymbology = BARCODE_CODE128, .sizes = LinearSizes},
    {.markerName = "CODE39",
     .shownName = "Code 39",
     .librarySymbology = BARCODE_CODE39,
     .capitalsOnly = true,
     .sizes = LinearSizes},
    {.markerName = "ITF14",
     .shownName = "ITF-14",
     .librarySymbology = BARCODE_ITF14,
     .digitCount = 14,
     .checkDigit = CheckDigit::Weights3And1,
     .sizes = LinearSizes,
     .keepsQuietZones = true},
    {.markerName = "GS1-128",
     .shownName = "GS1-128",
     .librarySymbology = BARCODE_GS1_128,
     .gs1Data = true,
     .sizes = LinearSizes},
    {.markerName = "QR",
     .shownName = "QR-Code",
     .librarySymbology = BARCODE_QRCODE,
     .twoDimensional = true,
     .sizes = SquareSizes,
     .errorCorrection = QrErrorCorrectionM},
    {.markerName = "DATAMATRIX",
     .shownName = "Data Matrix",
     .librarySymbology = BARCODE_DATAMATRIX,
     .twoDimensional = true,
     .sizes = MatrixSizes,
     .squareOption = DM_SQUARE},
    {.markerName = "PDF417",
     .shownName = "PDF417",
     .librarySymbology = BARCODE_PDF417,
     .twoDimensional = true,
     .sizes = MatrixSizes},
};

struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};
using SymbolHandle = std::unique_ptr<zint_symbol, SymbolDeleter>;

// The check digit of the digits by the kind's rule; numbering codes have
// one (the table's test says so).
char checkDigitOf(std::string_view digits, CheckDigit rule) {
    if (rule != CheckDigit::Weights3And1) return '0';
    int sum = 0;
    // The last digit weighs 3.
    int weight = digits.size() % 2 == 1 ? 3 : 1;
    for (const char digit : digits) {
        sum += (digit - '0') * weight;
        weight = 4 - weight;
    }
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

// A numbering code is given with or without its check digit; the library
// gets it without, as it pads shorter numbers and reads some lengths as
// another code. Empty when the digits are right.
std::string digitProblem(const std::string& content, std::size_t length, CheckDigit rule) {
    if (content.find_first_not_of("0123456789") != std::string::npos) return tr(u8"Nur Ziffern sind erlaubt.");
    if (content.size() != length && content.size() != length - 1) {
        return tr(u8"Es sind ") + std::to_string(length - 1) + tr(u8" oder ") + std::to_string(length) +
               tr(u8" Ziffern nötig.");
    }
    if (content.size() == length) {
        const char expected = checkDigitOf(std::string_view(content).substr(0, length - 1), rule);
        if (content.back() != expected) {
            return tr(u8"Die Prüfziffer ist falsch, richtig wäre ") + std::string(1, expected) + ".";
        }
    }
    return {};
}

// A code of capitals only: the library would fold small letters, and the
// code read back would differ from the record.
std::string letterProblem(const Symbology& kind, const std::string& content) {
    if (content.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos) return {};
    return std::string(kind.shownName) + tr(u8" kennt keine Kleinbuchstaben.");
}

// The application identifier "(nn)" the library's reason names.
std::string identifierIn(std::string_view reason) {
    const std::size_t open = reason.find('(');
    const std::size_t close = reason.find(')', open);
    if (open == std::string_view::npos || close == std::string_view::npos) return {};
    return std::string(reason.substr(open, close - open + 1));
}

// GS1 data the library refuses or warns about, by the number of its reason
// ("Error 259: ..."); empty for others.
std::string gs1Problem(std::string_view reason) {
    const std::string identifier = identifierIn(reason);
    const auto is = [reason](std::string_view number) { return reason.find(number) != std::string_view::npos; };
    if (is(" 252:")) return tr(u8"Der Inhalt muss mit einem Datenbezeichner in Klammern beginnen, etwa (01).");
    if (is(" 258:")) return tr(u8"Ein Datenbezeichner steht ohne Daten.");
    if (is(" 259:")) return tr(u8"Die Daten zu ") + identifier + tr(u8" haben die falsche Länge.");
    if (is(" 260:")) return tr(u8"Den Datenbezeichner ") + identifier + tr(u8" gibt es nicht.");
    if (is(" 261:") && is("checksum")) return tr(u8"Die Prüfziffer in ") + identifier + tr(u8" ist falsch.");
    if (is(" 261:")) return tr(u8"Die Daten zu ") + identifier + tr(u8" enthalten ungültige Zeichen.");
    return {};
}

std::string libraryProblem(int result) {
    switch (result) {
        case ZINT_ERROR_TOO_LONG: return tr(u8"Der Inhalt ist zu lang.");
        case ZINT_ERROR_INVALID_DATA: return tr(u8"Der Inhalt enthält Zeichen, die diese Art nicht darstellen kann.");
        case ZINT_ERROR_INVALID_CHECK: return tr(u8"Die Prüfziffer ist falsch.");
        default: return tr(u8"Der Inhalt passt nicht zu dieser Art.");
    }
}

SymbolHandle symbolFor(const Symbology& kind, bool square, bool parenthesisedGs1) {
    SymbolHandle symbol(ZBarcode_Create());
    if (!symbol) return symbol;
    symbol->symbology = kind.librarySymbology;
    // The program places the symbol itself: no margins, no text of its own
    // but the digits below the bars, whose places it takes over.
    if (!kind.keepsQuietZones) symbol->output_options = BARCODE_NO_QUIET_ZONES;
    symbol->show_hrt = kind.digitsBelow ? 1 : 0;
    symbol->guard_descent = 0;
    symbol->input_mode = UNICODE_MODE;
    if (kind.gs1Data) symbol->input_mode = GS1_MODE | (parenthesisedGs1 ? GS1PARENS_MODE : 0);
    if (kind.errorCorrection != 0) symbol->option_1 = kind.errorCorrection;
    if (kind.squareOption != 0 && square) symbol->option_3 = kind.squareOption;
    return symbol;
}

TextAlignment alignmentOf(int libraryAlignment) {
    if (libraryAlignment == 1) return TextAlignment::Left;
    if (libraryAlignment == 2) return TextAlignment::Right;
    return TextAlignment::Centred;
}

// The library's vector output, moved so that the bars start at 0, 0.
EncodedSymbol symbolOf(const zint_symbol& symbol) {
    EncodedSymbol encoded;
    encoded.modulesAcross = symbol.width;
    encoded.rows = symbol.rows;
    const zint_vector& vector = *symbol.vector;
    double left = vector.width, top = vector.height, right = 0, bottom = 0;
    encoded.moduleWidth = vector.width;
    encoded.moduleHeight = vector.height;
    for (const zint_vector_rect* rect = vector.rectangles; rect; rect = rect->next) {
        left = std::min<double>(left, rect->x);
        top = std::min<double>(top, rect->y);
        right = std::max<double>(right, rect->x + rect->width);
        bottom = std::max<double>(bottom, rect->y + rect->height);
        encoded.moduleWidth = std::min<double>(encoded.moduleWidth, rect->width);
        encoded.moduleHeight = std::min<double>(encoded.moduleHeight, rect->height);
    }
    for (const zint_vector_rect* rect = vector.rectangles; rect; rect = rect->next) {
        encoded.bars.push_back(SymbolBar{static_cast<double>(rect->x) - left, static_cast<double>(rect->y) - top,
                                         rect->width, rect->height});
    }
    for (const zint_vector_string* text = vector.strings; text; text = text->next) {
        encoded.digits.push_back(
            SymbolDigits{static_cast<double>(text->x) - left, alignmentOf(text->halign),
                         std::string(reinterpret_cast<const char*>(text->text), static_cast<std::size_t>(text->length)),
                         text->fsize});
    }
    encoded.width = right - left;
    encoded.height = bottom - top;
    return encoded;
}

}  // namespace

std::span<const Symbology> symbologies() { return Kinds; }

BarcodeEncoding encodeBarcode(const Symbology& kind, const std::string& content, bool square) {
    std::string data = content;
    if (const std::size_t length = kind.digitCount) {
        std::string problem = digitProblem(content, length, kind.checkDigit);
        if (!problem.empty()) return {std::nullopt, std::move(problem)};
        data.resize(length - 1);
    }
    if (kind.capitalsOnly) {
        std::string problem = letterProblem(kind, content);
        if (!problem.empty()) return {std::nullopt, std::move(problem)};
    }
    // The library reads UTF-8 and chooses the character set each code
    // declares, Latin-1 where it can.
    data = cp1252ToUtf8(data);
    SymbolHandle symbol = symbolFor(kind, square, !data.empty() && data.front() == '(');
    if (!symbol) return {std::nullopt, libraryProblem(ZINT_ERROR_MEMORY)};
    const int result = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()), 0);
    if (kind.gs1Data && result != 0) {
        std::string problem = gs1Problem(symbol->errtxt);
        if (!problem.empty()) return {std::nullopt, std::move(problem)};
    }
    if (result >= ZINT_ERROR) return {std::nullopt, libraryProblem(result)};
    if (!symbol->vector || !symbol->vector->rectangles) return {std::nullopt, libraryProblem(result)};
    return {symbolOf(*symbol), {}};
}

}  // namespace orv
