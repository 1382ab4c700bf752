#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The elements of an XML document and their attributes, read by expat:
// any encoding expat knows (UTF-8, UTF-16 with a byte order mark,
// ISO-8859-1, US-ASCII), references and the document's own entities
// resolved. Elements in no namespace or in the one the caller names are
// given by their local name; those of other namespaces are passed over,
// and so are prefixed attributes. Attribute values come in Windows-1252
// like every text of the program; an attribute whose value Windows-1252
// cannot hold is left out of its element.

namespace orv {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;

    // The value of an attribute, or nothing when the element has none.
    [[nodiscard]] std::optional<std::string> attribute(std::string_view key) const;
};

struct XmlElementHandlers {
    std::function<void(const XmlElement&)> start;
    std::function<void(std::string_view name)> end;
};

// Hands the document's elements to the handlers as they are read. Nothing
// when the whole document is well-formed; else a sentence that says why
// not, in the program's words, with its line. A document that needs a definition from outside
// (an external DTD, an entity it does not define) is not taken either.
[[nodiscard]] std::optional<std::string> readXmlElements(std::string_view document, std::string_view ownNamespace,
                                                         const XmlElementHandlers& handlers);

}  // namespace orv
