/*
 * Walks through an XML text and hands out its start and end tags one by one. next() finds the next
 * "<", passes over comments, declarations and the like, and leaves a real tag to readTag(), which
 * takes it apart with readName(), skipBlanks() and readValue(). They all move the one position_
 * over document_, a view, so the text must outlive the reader. The first fault goes through fail()
 * and ends the reading for good; nesting is not tracked, so pairing ends with starts is up to the
 * caller.
 */
#include "sheets/xml_reader.h"

#include <array>
#include <charconv>

#include "text/codepage.h"

namespace orv {
namespace {

constexpr std::string_view Blanks = " \t\r\n";
// Characters that end a name.
constexpr std::string_view NameEnds = " \t\r\n/>=<\"'";
// The longest reference between "&" and ";" worth reading: "&#x10FFFF;".
constexpr std::size_t LongestReference = 8;

struct NamedReference {
    std::string_view name;
    char character;
};
constexpr std::array<NamedReference, 5> NamedReferences{{
    {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''},
}};

// The character of "#123" or "#x7B" in Windows-1252.
std::optional<char> numericReference(std::string_view reference) {
    const bool hex = reference.size() > 1 && (reference[1] == 'x' || reference[1] == 'X');
    // "#xE4" leaves "E4", read in base 16 as 228, which is "ä"; "#228" gives the same in base 10.
    const std::string_view digits = reference.substr(hex ? 2 : 1);
    unsigned long codePoint = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), codePoint, hex ? 16 : 10);
    // from_chars stops at the first character that is no digit, so "#12a" is caught by the end not
    // being reached.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (codePoint == 0 || codePoint > 0x10FFFF) return std::nullopt;
    const auto byte = unicodeToCp1252(static_cast<char32_t>(codePoint));
    if (!byte) return std::nullopt;
    return static_cast<char>(*byte);
}

std::optional<char> reference(std::string_view reference) {
    if (reference.starts_with('#')) return numericReference(reference);
    for (const NamedReference& named : NamedReferences) {
        if (named.name == reference) return named.character;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> XmlElement::attribute(std::string_view key) const {
    for (const auto& [attributeName, value] : attributes) {
        if (attributeName == key) return value;
    }
    return std::nullopt;
}

std::optional<std::string> attributeValue(std::string_view raw) {
    std::string value;
    while (!raw.empty()) {
        // Plain stretches and references take turns: "A&amp;B" gives "A", "&" and "B". A resolved
        // character is not read again, so "&amp;lt;" becomes "&lt;" and not "<".
        const std::size_t ampersand = raw.find('&');
        const auto plain = utf8ToCp1252(raw.substr(0, ampersand));
        if (!plain) return std::nullopt;
        value += *plain;
        if (ampersand == std::string_view::npos) break;
        const std::size_t semicolon = raw.find(';', ampersand);
        // The length between the two marks, 3 for "&amp;". A stray "&" whose next ";" is far off
        // is refused here.
        if (semicolon == std::string_view::npos || semicolon - ampersand - 1 > LongestReference) return std::nullopt;
        const auto character = reference(raw.substr(ampersand + 1, semicolon - ampersand - 1));
        if (!character) return std::nullopt;
        value += *character;
        raw.remove_prefix(semicolon + 1);
    }
    return value;
}

// Makes next() give nothing from here on; it returns the empty result itself so that callers can
// write "return fail()".
std::optional<XmlElement> XmlReader::fail() {
    failed_ = true;
    position_ = document_.size();
    return std::nullopt;
}

bool XmlReader::skipPast(std::string_view terminator) {
    const std::size_t end = document_.find(terminator, position_);
    if (end == std::string_view::npos) return false;
    position_ = end + terminator.size();
    return true;
}

// "<!DOCTYPE ...>", whose internal subset in brackets may hold ">".
bool XmlReader::skipMarkup() {
    int brackets = 0;
    for (; position_ < document_.size(); ++position_) {
        // In "<!DOCTYPE a [<!ENTITY b 'c'>]>" the first ">" is met with one bracket open and
        // passed; the last one, after "]", ends the skipping.
        const char c = document_[position_];
        if (c == '[') ++brackets;
        if (c == ']') --brackets;
        if (c == '>' && brackets <= 0) {
            ++position_;
            return true;
        }
    }
    return false;
}

void XmlReader::skipBlanks() {
    const std::size_t end = document_.find_first_not_of(Blanks, position_);
    position_ = end == std::string_view::npos ? document_.size() : end;
}

std::optional<std::string> XmlReader::readName() {
    // Stops on the ending character without taking it, so the caller can test it. A name cut off
    // by the end of the document is still returned; readTag() then fails on what is missing after
    // it.
    const std::size_t end = document_.find_first_of(NameEnds, position_);
    const std::size_t stop = end == std::string_view::npos ? document_.size() : end;
    if (stop == position_) return std::nullopt;
    std::string name(document_.substr(position_, stop - position_));
    position_ = stop;
    return name;
}

std::optional<std::string> XmlReader::readValue() {
    if (position_ >= document_.size()) return std::nullopt;
    const char quote = document_[position_];
    if (quote != '"' && quote != '\'') return std::nullopt;
    const std::size_t end = document_.find(quote, position_ + 1);
    if (end == std::string_view::npos) return std::nullopt;
    std::string raw(document_.substr(position_ + 1, end - position_ - 1));
    position_ = end + 1;
    // XML allows no "<" in a value; this also catches a lost closing quote that ran on into later
    // tags.
    if (raw.find('<') != std::string::npos) return std::nullopt;
    return raw;
}

std::optional<XmlElement> XmlReader::readTag() {
    XmlElement element;
    ++position_;  // "<"
    if (document_.substr(position_).starts_with('/')) {
        ++position_;
        element.kind = XmlElement::Kind::End;
    }
    auto name = readName();
    if (!name) return fail();
    element.name = std::move(*name);
    while (true) {
        skipBlanks();
        // position_ may equal the size here, which substr() answers with an empty view; past the
        // size it would throw.
        const std::string_view rest = document_.substr(position_);
        if (rest.starts_with('>')) {
            ++position_;
            return element;
        }
        if (rest.starts_with("/>") && element.kind == XmlElement::Kind::Start) {
            position_ += 2;
            element.empty = true;
            return element;
        }
        if (element.kind == XmlElement::Kind::End) return fail();
        auto key = readName();
        if (!key) return fail();
        skipBlanks();
        if (!document_.substr(position_).starts_with('=')) return fail();
        ++position_;
        skipBlanks();
        const auto raw = readValue();
        if (!raw) return fail();
        // A value that cannot be converted costs only this attribute; the tag is kept and reading
        // goes on.
        if (auto value = attributeValue(*raw)) element.attributes.emplace_back(std::move(*key), std::move(*value));
    }
}

std::optional<XmlElement> XmlReader::next() {
    while (!failed_) {
        const std::size_t open = document_.find('<', position_);
        if (open == std::string_view::npos) {
            position_ = document_.size();
            return std::nullopt;
        }
        position_ = open;
        const std::string_view rest = document_.substr(position_);
        // The longer beginnings are tested before "<!", which two of them share: skipMarkup()
        // would end "<!-- a > b -->" at the first ">".
        bool skipped = true;
        if (rest.starts_with("<!--")) {
            skipped = skipPast("-->");
        } else if (rest.starts_with("<![CDATA[")) {
            skipped = skipPast("]]>");
        } else if (rest.starts_with("<?")) {
            skipped = skipPast("?>");
        } else if (rest.starts_with("<!")) {
            skipped = skipMarkup();
        } else {
            return readTag();
        }
        if (!skipped) return fail();
    }
    return std::nullopt;
}

}  // namespace orv
