/*
 * Cuts a barcode marker out of a field's text and judges its values. takeBarcodeMarker() parses
 * without complaint and records what was given; markerProblem() then turns the first shortcoming
 * into a message. symbolHeight() supplies the height that a two-dimensional kind may leave out.
 */
#include "fields/barcode_marker.h"

#include <string_view>

#include "text/numbers.h"
#include "text/translate.h"

namespace orv {

namespace {

constexpr std::string_view MarkerStart = "#Strichcode(";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The next value of the comma-separated list, and the rest after its comma.
std::string_view nextValue(std::string_view& list) {
    // Without a comma the whole rest is the value and the list becomes empty, so later calls
    // return empty values; that is how a missing width or height shows.
    const std::size_t comma = list.find(',');
    const std::string_view value = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    return trimmed(value);
}

constexpr double TenthsPerMillimetre = 10;

std::string largestSize() {
    return tr(u8"höchstens ") + formatNumber(MaximumSymbolTenths / TenthsPerMillimetre) + tr(u8" mm");
}

}  // namespace

std::optional<BarcodeMarker> takeBarcodeMarker(std::string& text) {
    const std::size_t start = text.find(MarkerStart);
    if (start == std::string::npos) return std::nullopt;
    const std::size_t listStart = start + MarkerStart.size();
    const std::size_t close = text.find(')', listStart);
    BarcodeMarker marker;
    if (close == std::string::npos) {
        // The text is left as it was, and the marker carries no other values.
        marker.closed = false;
        return marker;
    }

    // The list is a view into text, so its values are parsed before erase() moves the characters.
    std::string_view list = std::string_view(text).substr(listStart, close - listStart);
    marker.kindName = nextValue(list);
    marker.symbology = symbologyNamed(marker.kindName);
    const std::string_view width = nextValue(list);
    const std::string_view height = nextValue(list);
    marker.widthGiven = !width.empty();
    marker.heightGiven = !height.empty();
    marker.width = parseNumber(width);
    marker.height = parseNumber(height);

    std::size_t contentStart = close + 1;
    if (contentStart < text.size() && text[contentStart] == ' ') ++contentStart;
    // Drops whatever stands before the marker too: "#Strichcode(QR,150) K-1" leaves "K-1".
    text.erase(0, contentStart);
    // Searched after the erase, so the marker just taken is not found again.
    marker.anotherMarker = text.find(MarkerStart) != std::string::npos;
    return marker;
}

std::string markerProblem(const BarcodeMarker& marker) {
    // Comes first because an unclosed marker has none of the values checked below.
    if (!marker.closed) return tr(u8"Die Klammer „)“ fehlt.");
    if (marker.anotherMarker) return tr(u8"Ein Feld kann nur einen Strichcode tragen.");
    if (marker.kindName.empty()) return tr(u8"Die Art fehlt.");
    if (!marker.symbology) return tr(u8"Die Art „") + marker.kindName + tr(u8"“ ist unbekannt.");
    if (!marker.widthGiven) return tr(u8"Die Breite fehlt.");
    // Written as a negation so that a NaN would be refused as well.
    if (!(marker.width > 0)) return tr(u8"Die Breite muss eine Zahl größer als 0 sein.");
    if (!(marker.width <= MaximumSymbolTenths)) return tr(u8"Die Breite darf ") + largestSize() + tr(u8" sein.");
    if (marker.heightGiven) {
        if (!(marker.height > 0)) return tr(u8"Die Höhe muss eine Zahl größer als 0 sein.");
        if (!(marker.height <= MaximumSymbolTenths)) return tr(u8"Die Höhe darf ") + largestSize() + tr(u8" sein.");
    } else if (!marker.symbology->twoDimensional) {
        return tr(u8"Die Höhe fehlt.");
    }
    return {};
}

double symbolHeight(const BarcodeMarker& marker) {
    if (marker.heightGiven) return marker.height;
    // An unknown kind without a height gives 0.
    return marker.symbology && marker.symbology->twoDimensional ? marker.width : 0;
}

}  // namespace orv
