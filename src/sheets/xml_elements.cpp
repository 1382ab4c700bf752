/*
 * Runs expat over a document held in memory and passes its elements on under their local names.
 * readXmlElements() hangs a Reading on the parser, and expat calls startElement() and endElement()
 * with it from within XML_Parse. Both filter names through ownName(), so a start that is passed
 * over has its end passed over too. Handlers run while the document is still being read: when a
 * fault turns up late, they have already seen the elements before it, and a caller that wants all
 * or nothing must hold its results back until the return.
 */
#include "sheets/xml_elements.h"

#include <expat.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

#include "text/codepage.h"
#include "text/numbers.h"
#include "text/translate.h"

namespace orv {
namespace {

// Splits a namespaced name, "uri" NamespaceSeparator "local"; expat refuses
// a namespace that holds it.
constexpr char NamespaceSeparator = '\n';
// The document goes to expat in pieces its int lengths can count.
constexpr std::size_t LargestPiece = std::size_t{1} << 24;
// Guards the cast to int at XML_Parse; a larger piece could come out as a wrong length.
static_assert(LargestPiece <= INT_MAX);

// Pairs an error code of expat with its wording; the text is a key for tr(), not yet in the user's
// language.
struct Reason {
    XML_Error error;
    const char8_t* text;  // German, translated when shown
};

// The faults a catalogue file shows in practice, in the program's words.
constexpr std::array<Reason, 19> Reasons{{
    {XML_ERROR_NO_MEMORY, trKey(u8"kein Speicher mehr")},
    {XML_ERROR_SYNTAX, trKey(u8"Syntaxfehler")},
    {XML_ERROR_NO_ELEMENTS, trKey(u8"das Dokument endet vor dem Ende seines Wurzelelements")},
    {XML_ERROR_INVALID_TOKEN, trKey(u8"ungültiges Zeichen")},
    {XML_ERROR_UNCLOSED_TOKEN, trKey(u8"ein Tag ist nicht geschlossen")},
    {XML_ERROR_PARTIAL_CHAR, trKey(u8"ein Zeichen ist abgeschnitten")},
    {XML_ERROR_TAG_MISMATCH, trKey(u8"das End-Tag passt nicht zu seinem Element")},
    {XML_ERROR_DUPLICATE_ATTRIBUTE, trKey(u8"ein Attribut steht doppelt")},
    {XML_ERROR_JUNK_AFTER_DOC_ELEMENT, trKey(u8"nach dem Wurzelelement folgt noch etwas")},
    {XML_ERROR_UNDEFINED_ENTITY, trKey(u8"unbekannte Entität")},
    {XML_ERROR_RECURSIVE_ENTITY_REF, trKey(u8"eine Entität verweist auf sich selbst")},
    {XML_ERROR_BAD_CHAR_REF, trKey(u8"Verweis auf ein unzulässiges Zeichen")},
    {XML_ERROR_BINARY_ENTITY_REF, trKey(u8"Verweis auf eine binäre Entität")},
    {XML_ERROR_UNKNOWN_ENCODING, trKey(u8"unbekannte Zeichenkodierung")},
    {XML_ERROR_INCORRECT_ENCODING, trKey(u8"die Zeichen passen nicht zur angegebenen Kodierung")},
    {XML_ERROR_UNCLOSED_CDATA_SECTION, trKey(u8"ein CDATA-Abschnitt ist nicht geschlossen")},
    {XML_ERROR_NOT_STANDALONE, trKey(u8"das Dokument braucht eine äußere DTD")},
    {XML_ERROR_UNBOUND_PREFIX, trKey(u8"ein Namensraum-Präfix ist nicht erklärt")},
    {XML_ERROR_AMPLIFICATION_LIMIT_BREACH, trKey(u8"die Entitäten wachsen über jedes Maß")},
}};

std::string reasonOf(XML_Error error) {
    const auto known =
        std::find_if(Reasons.begin(), Reasons.end(), [error](const Reason& r) { return r.error == error; });
    // A code missing from the table gets the general wording, so a new error of expat still yields
    // a sentence.
    return known != Reasons.end() ? tr(known->text) : tr(u8"kein wohlgeformtes XML");
}

// What the handlers of expat share.
struct Reading {
    // A view and a reference, not copies: what they point to must outlast the parse, as the
    // arguments of readXmlElements() do.
    std::string_view ownNamespace;
    const XmlElementHandlers& handlers;
};

// The local name of an element of the document's own namespace or of
// none; nothing for another namespace.
std::optional<std::string_view> ownName(std::string_view name, std::string_view ownNamespace) {
    // With the own namespace "uri", the name "uri", separator, "Template" gives "Template"; a name
    // without a separator is in no namespace and comes back whole.
    const std::size_t separator = name.find(NamespaceSeparator);
    if (separator == std::string_view::npos) return name;
    if (name.substr(0, separator) != ownNamespace) return std::nullopt;
    return name.substr(separator + 1);
}

void XMLCALL startElement(void* data, const XML_Char* name, const XML_Char** attributes) {
    const Reading& reading = *static_cast<const Reading*>(data);
    const auto local = ownName(name, reading.ownNamespace);
    // Only this element is dropped; children of it that are in the own namespace are still handed
    // on.
    if (!local) return;
    XmlElement element{std::string(*local), {}};
    // Names and values alternate in the array, and a null pointer in place of a name ends it.
    for (const XML_Char** attribute = attributes; *attribute; attribute += 2) {
        const std::string_view key = attribute[0];
        // An attribute without a prefix has no namespace, even on an element that has one, so a
        // separator here means a prefixed attribute.
        if (key.find(NamespaceSeparator) != std::string_view::npos) continue;
        if (auto value = utf8ToCp1252(attribute[1])) element.attributes.emplace_back(key, std::move(*value));
    }
    reading.handlers.start(element);
}

void XMLCALL endElement(void* data, const XML_Char* name) {
    const Reading& reading = *static_cast<const Reading*>(data);
    // The name is a view of expat's own text, good only during the call; a handler that keeps it
    // must copy it.
    if (const auto local = ownName(name, reading.ownNamespace)) reading.handlers.end(*local);
}

// Entities and attribute defaults of a DTD the reader does not fetch would
// change the document: such a document is refused.
int XMLCALL refuseExternalDefinitions(void*) { return XML_STATUS_ERROR; }

// Lets unique_ptr free the parser on each way out, the early returns for faults included.
struct ParserDeleter {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

}  // namespace

std::optional<std::string> XmlElement::attribute(std::string_view key) const {
    for (const auto& [attributeName, value] : attributes) {
        if (attributeName == key) return value;
    }
    return std::nullopt;
}

std::optional<std::string> readXmlElements(std::string_view document, std::string_view ownNamespace,
                                           const XmlElementHandlers& handlers) {
    // With no encoding given, expat goes by the document's byte order mark or declaration.
    const std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreateNS(nullptr, NamespaceSeparator));
    // Without a parser there is no line to name, so this sentence leaves it out.
    if (!parser) return tr(u8"Das XML konnte nicht gelesen werden (") + reasonOf(XML_ERROR_NO_MEMORY) + ").";
    Reading reading{ownNamespace, handlers};
    XML_SetUserData(parser.get(), &reading);
    XML_SetElementHandler(parser.get(), startElement, endElement);
    // The refusal stops the parse with XML_ERROR_NOT_STANDALONE, which has its own wording in
    // Reasons.
    XML_SetNotStandaloneHandler(parser.get(), refuseExternalDefinitions);
    bool last = false;
    while (!last) {
        const std::size_t length = std::min(document.size(), LargestPiece);
        // Taken before the piece is cut off, so the piece that empties the document is the one
        // marked last: 40 MiB go in as 16, 16 and 8. An empty document makes one pass of length 0,
        // which expat reports as having no elements.
        last = length == document.size();
        if (XML_Parse(parser.get(), document.data(), static_cast<int>(length), last ? XML_TRUE : XML_FALSE) !=
            XML_STATUS_OK) {
            // Expat counts lines over all the pieces, so the number holds for the whole document.
            return tr(u8"Das XML ist in Zeile ") +
                   formatNumber(static_cast<double>(XML_GetCurrentLineNumber(parser.get()))) + tr(u8" fehlerhaft (") +
                   reasonOf(XML_GetErrorCode(parser.get())) + ").";
        }
        document.remove_prefix(length);
    }
    return std::nullopt;
}

}  // namespace orv
