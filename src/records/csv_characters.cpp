/*
 * Recognises the byte-order mark of UTF-8 or of either UTF-16 byte order. The text passed in must
 * hold the whole mark, since a start cut short matches none.
 */
#include "records/csv_characters.h"

#include <array>

namespace orv {

std::optional<CsvByteOrderMark> byteOrderMarkAt(std::string_view textStart) {
    struct Mark {
        std::string_view bytes;
        CsvEncoding encoding;
    };
    static constexpr std::array<Mark, 3> Marks = {{
        {"\xEF\xBB\xBF", CsvEncoding::Utf8WithByteOrderMark},
        {"\xFF\xFE", CsvEncoding::Utf16LittleEndian},
        {"\xFE\xFF", CsvEncoding::Utf16BigEndian},
    }};
    for (const Mark& mark : Marks) {
        if (textStart.starts_with(mark.bytes)) return CsvByteOrderMark{mark.encoding, mark.bytes.size()};
    }
    return std::nullopt;
}

}  // namespace orv
