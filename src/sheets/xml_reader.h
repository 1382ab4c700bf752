#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A small pull reader for the plain XML of the sheet catalogue: elements and
// their attributes, nothing else. Text, comments, processing instructions,
// document types and CDATA sections are passed over. The document is UTF-8;
// attribute values come back in Windows-1252 like every text of the
// program, their references resolved. An attribute whose value Windows-1252
// cannot hold is left out of its element.

namespace orv {

struct XmlElement {
    enum class Kind { Start, End };
    Kind kind = Kind::Start;
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    // <name/>: a start with no content; no End follows it.
    bool empty = false;

    // The value of an attribute, or nothing when the element has none.
    [[nodiscard]] std::optional<std::string> attribute(std::string_view key) const;
};

class XmlReader {
public:
    explicit XmlReader(std::string_view document) : document_(document) {}

    // The next start or end tag; nothing at the end of the document or at
    // the first fault, which failed() then tells.
    [[nodiscard]] std::optional<XmlElement> next();
    [[nodiscard]] bool failed() const { return failed_; }

private:
    [[nodiscard]] bool skipPast(std::string_view terminator);
    [[nodiscard]] bool skipMarkup();
    [[nodiscard]] std::optional<XmlElement> readTag();
    [[nodiscard]] std::optional<std::string> readName();
    [[nodiscard]] std::optional<std::string> readValue();
    void skipBlanks();
    [[nodiscard]] std::optional<XmlElement> fail();

    std::string_view document_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

// A raw attribute value in Windows-1252, with &amp; &lt; &gt; &quot; &apos;
// and numeric references resolved; nothing for an unknown or malformed
// reference or a character Windows-1252 cannot hold.
[[nodiscard]] std::optional<std::string> attributeValue(std::string_view raw);

}  // namespace orv
