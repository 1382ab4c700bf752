/*
 * Reads label templates from catalogue XML and turns those that form a regular grid into sheets.
 * readFile collects papers and templates through element handlers, with one open template
 * gathering its shape and layout until its end tag. sheets() resolves paper names and equivalent
 * parts only afterwards, so it should be called once all files are read; the order of papers and
 * templates among them does not matter for that. A template that is not understood stays in the
 * list without a grid, and sheets() leaves it out.
 */
#include "sheets/catalogue_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>

#include "sheets/sheet_text.h"
#include "text/cp1252_literal.h"

namespace orv {
namespace {

// The name must match the text behind the number exactly, including case; the factor turns that
// number into millimetres.
struct Unit {
    std::string_view name;
    double millimetres;
};
// A length without a unit is in points.
constexpr std::array<Unit, 6> Units{{
    {"", 25.4 / 72},
    {"pt", 25.4 / 72},
    {"in", 25.4},
    {"mm", 1},
    {"cm", 10},
    {"pc", 25.4 / 6},
}};
// Longer than any sheet or roll worth printing on.
constexpr double LongestLength = 10000;
// Bounds the columns and the rows separately, not their product.
constexpr int MostLabelsInALine = 1000;
// Steps shorter than the label by less than this are the catalogue's
// rounding, not labels that overlap.
constexpr double RoundingSlack = 0.5;
constexpr double TenthsPerMillimetre = 10;
// The catalogue's files name it or no namespace at all.
constexpr std::string_view CatalogueNamespace = "http://glabels.org/xmlns/3.0/";

// Rounds to the nearest tenth: 1 in is 25.4 mm and gives 254, 1 pt is about 0.353 mm and gives 4.
int tenths(double millimetres) { return static_cast<int>(std::lround(millimetres * TenthsPerMillimetre)); }

// Nothing comes back both for a missing attribute and for one that cannot be read; callers that
// must tell them apart ask for the attribute first.
std::optional<double> lengthOf(const XmlElement& element, std::string_view key) {
    const auto text = element.attribute(key);
    return text ? lengthInMillimetres(*text) : std::nullopt;
}

// A position or step the layout leaves out is 0.
std::optional<double> offsetOf(const XmlElement& element, std::string_view key) {
    // An attribute that is present but unreadable still gives nothing, so that a bad value is not
    // taken for 0.
    return element.attribute(key) ? lengthOf(element, key) : 0.0;
}

// The whole text must be a number from 1 to 1000: "3" passes, while "3x", "0" and "1001" give
// nothing.
std::optional<int> countOf(const XmlElement& element, std::string_view key) {
    const auto text = element.attribute(key);
    if (!text) return std::nullopt;
    int count = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), count);
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    if (count < 1 || count > MostLabelsInALine) return std::nullopt;
    return count;
}

// Texts go into one line of a list: control characters become blanks.
std::string plainText(std::string text) {
    for (char& c : text) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and letters
        // such as "ä" would turn into blanks.
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    }
    return text;
}

std::string textOf(const XmlElement& element, std::string_view key) {
    return plainText(element.attribute(key).value_or(""));
}

}  // namespace

// Reads a number with its unit directly behind it: "1in" gives 25.4, "2cm" gives 20. An empty text
// counts as 0 points, while a unit without a number, a blank between the two or an unknown unit
// gives nothing.
std::optional<double> lengthInMillimetres(std::string_view text) {
    double number = 0;
    const char* const end = text.data() + text.size();
    const char* unitStart = text.data();
    if (!text.empty()) {
        const auto [after, error] = std::from_chars(text.data(), end, number);
        if (error != std::errc()) return std::nullopt;
        unitStart = after;
    }
    const std::string_view unit(unitStart, static_cast<std::size_t>(end - unitStart));
    for (const Unit& known : Units) {
        if (known.name != unit) continue;
        const double millimetres = number * known.millimetres;
        // from_chars also accepts "inf" and "nan", and a NaN would pass both comparisons, hence
        // the separate test.
        if (!std::isfinite(millimetres) || millimetres < 0 || millimetres > LongestLength) return std::nullopt;
        return millimetres;
    }
    return std::nullopt;
}

// What is known of a template while its elements are read.
struct CatalogueReader::OpenTemplate {
    Template entry;
    // Shapes and layouts are counted even when they cannot be used, as finishTemplate keeps a grid
    // only with exactly one of each.
    int shapes = 0;
    int layouts = 0;
    // Once false it stays false for the rest of the template.
    bool understood = true;
    // The label's bounding box in millimetres.
    double labelWidth = 0;
    double labelHeight = 0;
};

void CatalogueReader::addPaper(const XmlElement& element) {
    const auto id = element.attribute("id");
    if (!id) return;
    std::string name = textOf(element, "_name");
    if (name.empty()) name = textOf(element, "name");
    // A paper without any name is listed under its id, so paperName has something to show.
    papers_.push_back({*id, name.empty() ? *id : name});
}

std::optional<CatalogueReader::OpenTemplate> CatalogueReader::openTemplate(const XmlElement& element) {
    OpenTemplate open;
    Template& entry = open.entry;
    const auto brand = element.attribute("brand");
    const auto part = element.attribute("part");
    // Without brand and part the template could not be listed or referred to. The caller then has
    // no open template and skips the shapes and layouts up to the end tag.
    if (!brand || !part) return std::nullopt;
    entry.brand = plainText(*brand);
    entry.part = plainText(*part);
    entry.description = textOf(element, "_description");
    if (entry.description.empty()) entry.description = textOf(element, "description");
    entry.equivalent = element.attribute("equiv").value_or("");
    entry.paperId = element.attribute("size").value_or("");
    // This size stands for no listed paper: the template gives the measures itself, and paperName
    // prefers them to a lookup by id.
    if (entry.paperId == "Other") {
        const auto width = lengthOf(element, "width");
        const auto height = lengthOf(element, "height");
        if (!width || !height) return std::nullopt;
        entry.paperMeasures = millimetres(tenths(*width)) + u8" × "_cp1252 + millimetres(tenths(*height)) + " mm";
    }
    return open;
}

void CatalogueReader::readShape(const XmlElement& element, OpenTemplate& open) {
    ++open.shapes;
    const std::string& shape = element.name;
    std::optional<double> width;
    std::optional<double> height;
    if (shape == "Label-rectangle" || shape == "Label-ellipse") {
        width = lengthOf(element, "width");
        height = lengthOf(element, "height");
    } else if (shape == "Label-round" || shape == "Label-cd") {
        // A CD label may be cut off at its sides to a width or a height.
        const auto radius = lengthOf(element, "radius");
        const auto diameter = radius ? std::optional<double>(2 * *radius) : std::nullopt;
        // A width that is given but unreadable does not fall back to the diameter; the shape is
        // then refused. With only a radius of 20 mm, both sides become 40 mm.
        width = element.attribute("width") ? lengthOf(element, "width") : diameter;
        height = element.attribute("height") ? lengthOf(element, "height") : diameter;
    }
    // Also catches shapes not named above, whose width and height were never set.
    if (!width || !height || *width <= 0 || *height <= 0) {
        open.understood = false;
        return;
    }
    open.labelWidth = *width;
    open.labelHeight = *height;
}

void CatalogueReader::readLayout(const XmlElement& element, OpenTemplate& open) {
    ++open.layouts;
    // The label's size must be known by now. A layout that comes before the shape leaves the
    // template without a grid.
    if (open.shapes != 1 || !open.understood) return;
    const auto across = countOf(element, "nx");
    const auto down = countOf(element, "ny");
    const auto x0 = offsetOf(element, "x0");
    const auto y0 = offsetOf(element, "y0");
    const auto dx = offsetOf(element, "dx");
    const auto dy = offsetOf(element, "dy");
    if (!across || !down || !x0 || !y0 || !dx || !dy) {
        open.understood = false;
        return;
    }
    // A single column or row has no step. Labels that overlap by more than
    // the rounding are no grid of the form; within it the label is cut to
    // the step, so that the step stays exact.
    double width = open.labelWidth;
    double height = open.labelHeight;
    // For several columns of 100 mm labels, a step of 99.7 mm passes and the width is cut to 99.7;
    // a step of 99.4 mm is refused.
    if ((*across > 1 && *dx < width - RoundingSlack) || (*down > 1 && *dy < height - RoundingSlack)) {
        open.understood = false;
        return;
    }
    if (*across > 1) width = std::min(width, *dx);
    if (*down > 1) height = std::min(height, *dy);
    SheetGrid grid;
    grid.labelWidth = tenths(width);
    grid.labelHeight = tenths(height);
    grid.across = *across;
    grid.down = *down;
    // The gap is taken from the rounded step and the rounded label, so that both add up to the
    // step. A label of 63.46 mm at a step of 66.04 mm gives 635 and 660, thus a gap of 25;
    // rounding the difference of 2.58 mm itself would give 26 and a step of 661.
    grid.gapAcross = *across > 1 ? tenths(*dx) - grid.labelWidth : 0;
    grid.gapDown = *down > 1 ? tenths(*dy) - grid.labelHeight : 0;
    grid.startX = tenths(*x0);
    grid.startY = tenths(*y0);
    open.entry.grid = grid;
}

void CatalogueReader::finishTemplate(OpenTemplate open) {
    if (open.shapes != 1 || open.layouts != 1 || !open.understood) open.entry.grid.reset();
    // Kept even without a grid, since a template that names an equivalent takes its grid from
    // there in sheets().
    templates_.push_back(std::move(open.entry));
}

std::optional<std::string> CatalogueReader::readFile(std::string_view document) {
    // The sizes before reading mark where this file's entries begin, for taking them back on a
    // fault.
    const std::size_t papersBefore = papers_.size();
    const std::size_t templatesBefore = templates_.size();
    std::optional<OpenTemplate> open;
    XmlElementHandlers handlers;
    handlers.start = [&](const XmlElement& element) {
        const std::string& name = element.name;
        if (name == "Paper-size") {
            addPaper(element);
        } else if (name == "Template") {
            // A template that cannot be opened also replaces the previous value, so its elements
            // are not added to an earlier one.
            open = openTemplate(element);
        } else if (open && name.starts_with("Label-")) {
            readShape(element, *open);
        } else if (open && name == "Layout") {
            readLayout(element, *open);
        }
    };
    handlers.end = [&](std::string_view name) {
        if (name != "Template") return;
        if (open) finishTemplate(std::move(*open));
        // Moving out of an optional does not empty it; without the reset, elements after the end
        // tag would still be read into the old template.
        open.reset();
    };
    auto fault = readXmlElements(document, CatalogueNamespace, handlers);
    if (fault) {
        // A faulty file adds nothing, not even the entries read before the fault; what earlier
        // files gave stays.
        papers_.erase(papers_.begin() + static_cast<std::ptrdiff_t>(papersBefore), papers_.end());
        templates_.erase(templates_.begin() + static_cast<std::ptrdiff_t>(templatesBefore), templates_.end());
    }
    return fault;
}

// Measures given by the template come first, then the first paper with the id; an id not listed is
// shown as it is.
std::string CatalogueReader::paperName(const Template& entry) const {
    if (!entry.paperMeasures.empty()) return entry.paperMeasures;
    for (const Paper& paper : papers_) {
        if (paper.id == entry.paperId) return paper.name;
    }
    return entry.paperId;
}

std::vector<Sheet> CatalogueReader::sheets() const {
    // Parts by brand and name; the first of a name counts.
    std::map<std::pair<std::string, std::string>, const Template*> parts;
    // The pointers lead into templates_, which does not change during this call, and their
    // addresses also tell the first entry of a name from later ones.
    for (const Template& entry : templates_) parts.try_emplace({entry.brand, entry.part}, &entry);
    std::vector<Sheet> sheets;
    for (const Template& entry : templates_) {
        if (parts.at({entry.brand, entry.part}) != &entry) continue;
        const Template* source = &entry;
        if (!entry.equivalent.empty()) {
            const auto found = parts.find({entry.brand, entry.equivalent});
            // An equivalent is followed one step only, within the same brand. If it is not found
            // or itself refers to another part, the entry is dropped, which also rules out
            // circles.
            source = found == parts.end() || !found->second->equivalent.empty() ? nullptr : found->second;
        }
        if (!source || !source->grid || source->paperId.empty()) continue;
        // Brand and part are the entry's own, paper and grid come from the source, and the
        // source's description only fills an empty one.
        sheets.push_back({entry.brand, entry.part, entry.description.empty() ? source->description : entry.description,
                          paperName(*source), *source->grid});
    }
    return sheets;
}

}  // namespace orv
