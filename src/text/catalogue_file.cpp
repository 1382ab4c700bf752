/*
 * Checks that a compiled gettext catalogue holds together before its offsets are followed. The
 * first word settles the byte order, which the reader object then applies to every later word. The
 * tables are checked before the texts, because the text check reads its offsets out of those
 * tables.
 */
#include "text/catalogue_file.h"

#include <cstddef>
#include <cstdint>

namespace orv {
namespace {

constexpr std::uint32_t Magic = 0x950412de;
constexpr std::uint32_t SwappedMagic = 0xde120495;
constexpr std::size_t HeaderSize = 28;
constexpr std::size_t DescriptorSize = 8;
constexpr std::size_t HashEntrySize = 4;

class CatalogueBytes {
public:
    explicit CatalogueBytes(std::string_view content) : content_(content) {}

    void setSwapped(bool swapped) { swapped_ = swapped; }

    // Reads four bytes without a bounds check, so callers must have checked the range. Unswapped
    // means lowest byte first on any machine: DE 12 04 95 gives 0x950412de.
    [[nodiscard]] std::uint32_t word(std::size_t offset) const {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const std::size_t byte = swapped_ ? i : 3 - i;
            value = (value << 8) | static_cast<unsigned char>(content_[offset + byte]);
        }
        return value;
    }

    // A table of count entries of the size at offset, within the bytes.
    [[nodiscard]] bool holdsTable(std::uint64_t offset, std::uint64_t count, std::uint64_t entrySize) const {
        // The offset is tested first so the subtraction cannot wrap. With 100 bytes, offset 28 and
        // entries of 8, up to 72 / 8 = 9 entries fit.
        return offset <= content_.size() && count <= (content_.size() - offset) / entrySize;
    }

    // Every text named by the table of descriptors ends with its NUL within
    // the bytes.
    [[nodiscard]] bool holdsTexts(std::size_t table, std::uint32_t count) const {
        for (std::uint32_t i = 0; i < count; ++i) {
            // Held in 64 bits, since the sum of two 32-bit words could wrap. The length leaves out
            // the NUL, so offset + length is the NUL's own index.
            const std::uint64_t length = word(table + i * DescriptorSize);
            const std::uint64_t offset = word(table + i * DescriptorSize + 4);
            if (offset + length >= content_.size() || content_[offset + length] != '\0') return false;
        }
        return true;
    }

private:
    std::string_view content_;
    bool swapped_ = false;
};

}  // namespace

bool isSoundCatalogue(std::string_view content) {
    // The last header word starts at byte 24, so 28 bytes cover all the fixed reads below.
    if (content.size() < HeaderSize) return false;
    CatalogueBytes bytes(content);
    if (bytes.word(0) == SwappedMagic) {
        bytes.setSwapped(true);
    } else if (bytes.word(0) != Magic) {
        return false;
    }
    // Only the plain layout, without the system-dependent texts of later
    // revisions.
    if (bytes.word(4) != 0) return false;
    const std::uint32_t count = bytes.word(8);
    const std::uint32_t originals = bytes.word(12);
    const std::uint32_t translations = bytes.word(16);
    const std::uint32_t hashSize = bytes.word(20);
    const std::uint32_t hashTable = bytes.word(24);
    return bytes.holdsTable(originals, count, DescriptorSize) &&
           bytes.holdsTable(translations, count, DescriptorSize) &&
           bytes.holdsTable(hashTable, hashSize, HashEntrySize) && bytes.holdsTexts(originals, count) &&
           bytes.holdsTexts(translations, count);
}

}  // namespace orv
