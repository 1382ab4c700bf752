#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/sheet.h"
#include "sheets/xml_elements.h"

// The label-sheet catalogue as the XML files of the catalogue package hold
// it: <Paper-size> elements naming the papers, and <Template> elements, each
// a maker's part with its label shape and the layouts of its labels. Only
// sheets that one regular grid describes become Sheets: one label shape
// (rectangles; round, elliptic and CD labels as their bounding box) with one
// layout whose labels do not overlap.

namespace orv {

// A length such as "70mm", "1.5in", "544.252pt" or "12" (points) in
// millimetres; the empty text is 0. Nothing for a negative, huge or
// malformed length or an unknown unit.
[[nodiscard]] std::optional<double> lengthInMillimetres(std::string_view text);

class CatalogueReader {
public:
    // Takes the papers and templates of one well-formed file; of any other
    // file nothing, and says why not.
    [[nodiscard]] std::optional<std::string> readFile(std::string_view document);
    // Every sheet of the files read, where one grid describes it: a part
    // named the same as another of its brand ("equiv") has the other's
    // sheet; the first of two parts with the same brand and name counts.
    [[nodiscard]] std::vector<Sheet> sheets() const;

private:
    struct Paper {
        std::string id;
        std::string name;
    };
    struct Template {
        std::string brand;
        std::string part;
        std::string description;
        std::string equivalent;  // the part whose sheet this one is
        std::string paperId;
        std::string paperMeasures;      // for a paper of its own size
        std::optional<SheetGrid> grid;  // nothing where no single grid describes it
    };
    struct OpenTemplate;
    void addPaper(const XmlElement& element);
    [[nodiscard]] static std::optional<OpenTemplate> openTemplate(const XmlElement& element);
    static void readShape(const XmlElement& element, OpenTemplate& open);
    static void readLayout(const XmlElement& element, OpenTemplate& open);
    void finishTemplate(OpenTemplate open);
    std::string paperName(const Template& entry) const;

    std::vector<Paper> papers_;
    std::vector<Template> templates_;
};

}  // namespace orv
