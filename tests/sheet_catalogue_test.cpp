/*
 * Follows a catalogue from its text to a filled form: tags, lengths, sheets with a grid in tenths
 * of a millimetre, the merged and searchable list, its text and the form settings. The reader
 * tests pass the fixture's text directly, while the catalogue tests write it into a temporary
 * folder first. Grids in braces name no member, so their order matters: label width and height,
 * counts across and down, gaps across and down, start across and down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/posix_file_system.h"
#include "sheet_catalogue_fixture.h"
#include "sheets/built_in_sheets.h"
#include "sheets/catalogue_reader.h"
#include "sheets/sheet_catalogue.h"
#include "form/form_sheet.h"
#include "sheets/sheet_text.h"
#include "sheets/xml_reader.h"
#include "temporary_folder.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

// "name attr=value ..." for each tag the reader gives, "/name" for an end.
std::vector<std::string> tagsOf(std::string_view document, bool* failed = nullptr) {
    XmlReader reader(document);
    std::vector<std::string> tags;
    while (const auto element = reader.next()) {
        std::string tag = (element->kind == XmlElement::Kind::End ? "/" : "") + element->name;
        for (const auto& [key, value] : element->attributes) tag += " " + key + "=" + value;
        if (element->empty) tag += " /";
        tags.push_back(tag);
    }
    // The loop ends the same way at the end of the document and at a fault, so only failed() tells
    // the two apart. Tags read before a fault are still returned.
    if (failed) *failed = reader.failed();
    return tags;
}

// The flag starts true, so the check fails unless the run sets it to false. The references &#65;
// and &#x42; are A and B in decimal and hexadecimal, and the UTF-8 bytes C3 A9 come out as the
// single Windows-1252 byte E9. The "<c>" quoted inside the DOCTYPE must neither end it nor count
// as a tag.
TEST(XmlReaderTest, ElementsAndAttributesBetweenWhatItPassesOver) {
    bool failed = true;
    const auto tags = tagsOf("<?xml version=\"1.0\"?>\n<!DOCTYPE a [ <!ENTITY b \"<c>\"> ]>\n"
                             "<a x='1' y = \"&lt;&amp;&gt;&quot;&apos;&#65;&#x42;\">text<!-- <b/> -->"
                             "<![CDATA[<d/>]]><e\tz=\"caf\xC3\xA9\"/></a>",
                             &failed);
    EXPECT_FALSE(failed);
    EXPECT_EQ(tags, (std::vector<std::string>{"a x=1 y=<&>\"'AB", "e z=caf\xE9 /", "/a"}));
}

TEST(XmlReaderTest, ValuesItCannotHoldAreLeftOutAndBrokenMarkupStops) {
    // U+4E00 has no place in Windows-1252; "&nbsp;" is no reference of plain XML.
    EXPECT_EQ(tagsOf("<a b=\"\xE4\xB8\x80\" c=\"&nbsp;\" d=\"&#0;\" e=\"ok\"/>"),
              (std::vector<std::string>{"a e=ok /"}));
    // Each text breaks one rule: a comment, value or declaration left open, a value missing or
    // without quotes, a blank before the name, an attribute on an end tag, a raw "<" in a value.
    for (const std::string_view broken :
         {"<a><!-- open", "<a b=c/>", "<a b=\"1/>", "<a b/>", "< a/>", "<a></a b=\"1\">", "<?xml", "<a b=\"<\"/>"}) {
        bool failed = false;
        tagsOf(broken, &failed);
        EXPECT_TRUE(failed) << broken;
    }
}

TEST(CatalogueReaderTest, LengthsInEveryUnit) {
    // A bare number counts as points, 72 to the inch, so "72" and "72pt" are both 25.4 mm; a pica
    // is 12 points, so "6pc" is the same length. An empty text is 0 and no error, which the
    // fixture's template with an empty y0 relies on.
    const std::pair<std::string_view, double> lengths[] = {
        {"70mm", 70}, {"1in", 25.4}, {"72pt", 25.4}, {"72", 25.4}, {"1.5cm", 15}, {"6pc", 25.4}, {"", 0}, {"0", 0},
    };
    for (const auto& [text, millimetres] : lengths) {
        const auto length = lengthInMillimetres(text);
        ASSERT_TRUE(length) << text;
        EXPECT_NEAR(*length, millimetres, 1e-9) << text;
    }
    // Signs, blanks, exponents, nan and inf are refused, though common number parsers take some of
    // them. A unit without a number is an error, unlike the empty text.
    for (const std::string_view bad : {"-1mm", "1furlong", "mm", "abc", "1e9mm", "nanmm", "infmm", "1 mm", "+1mm"}) {
        EXPECT_FALSE(lengthInMillimetres(bad)) << bad;
    }
}

TEST(CatalogueReaderTest, TakesTheSheetsOneGridDescribes) {
    CatalogueReader reader;
    EXPECT_TRUE(reader.readFile(FixturePaperSizes));
    EXPECT_TRUE(reader.readFile(FixtureTemplates));
    const SheetGrid labels100{635, 381, 3, 7, 25, 0, 72, 151};
    // Named here: clang 14 crashes on such a literal inside the list below.
    const std::string rollPaper = u8"62 × 100 mm"_cp1252;
    // Part 200: twice the radius of 0.75 in is 38.1 mm, so 381, and the step of 50.8 mm leaves a
    // gap of 127. Part 270: the height is twice 58 mm, so 1160, but the given width makes it 1000
    // across, with a gap of 1050 - 1000 = 50. Part 300: 544.252 points / 72 * 25.4 is 192 mm, and
    // a single column has gap 0 whatever its step. The waste enters none of these.
    const std::vector<Sheet> expected = {
        {"Testmark", "100", "Address Labels", "A4", labels100},
        {"Testmark", "200", "Round & Small", "US Letter", {381, 381, 4, 5, 127, 127, 127, 127}},
        {"Testmark", "270", "CD", "A4", {1000, 1160, 2, 2, 50, 40, 20, 100}},
        {"Testmark", "300", "File Labels", "A4", {1920, 380, 1, 7, 0, 0, 90, 0}},
        {"Testmark", "250", "Rounded", "A4", {500, 300, 2, 3, 50, 0, 100, 100}},
        {"Testmark", "260", "Single", "A4", {1000, 400, 1, 1, 0, 0, 50, 0}},
        {"Rollmark", "R-62", "Roll", rollPaper, {620, 1000, 1, 1, 0, 0, 0, 0}},
        {"Testmark", "101", "Address Labels", "A4", labels100},
        {"Testmark", "102", "Copier Labels", "A4", labels100},
    };
    EXPECT_EQ(reader.sheets(), expected);
}

TEST(CatalogueReaderTest, ADamagedFileKeepsTheSheetsBeforeTheFault) {
    CatalogueReader reader;
    // Parts 100, 200 and 270 stand before the cut. Were the marker not found, find would give
    // npos, substr would keep the whole text and the count below would fail.
    const std::string cut(FixtureTemplates.substr(0, FixtureTemplates.find("<!-- Points")));
    EXPECT_FALSE(reader.readFile(cut + "<Template brand=\"Testmark\" part=\"900\" size=A4>"));
    const auto sheets = reader.sheets();
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_EQ(sheets[1].part, "200");
    // Without its paper sizes a paper is named by its identifier.
    EXPECT_EQ(sheets[1].paper, "US-Letter");
}

TEST(BuiltInSheetsTest, TwentyA4SheetsThatFitTheirPaper) {
    constexpr int A4Width = 2100;
    constexpr int A4Height = 2970;
    const auto sheets = builtInSheets();
    EXPECT_EQ(sheets.size(), 20u);
    std::set<std::string> names;
    for (const Sheet& sheet : sheets) {
        const SheetGrid& grid = sheet.grid;
        EXPECT_TRUE(names.insert(sheetName(sheet)).second) << sheetName(sheet);
        EXPECT_EQ(sheet.paper, "A4");
        EXPECT_FALSE(sheet.description.empty());
        EXPECT_GT(grid.labelWidth, 0);
        EXPECT_GT(grid.labelHeight, 0);
        // A row of n labels has n - 1 gaps. Part 3474 uses the width to the last tenth, 0 + 3 *
        // 700 + 2 * 0 = 2100, and reaches 5 + 8 * 370 = 2965 of 2970 down.
        EXPECT_LE(grid.startX + grid.across * grid.labelWidth + (grid.across - 1) * grid.gapAcross, A4Width)
            << sheetName(sheet);
        EXPECT_LE(grid.startY + grid.down * grid.labelHeight + (grid.down - 1) * grid.gapDown, A4Height)
            << sheetName(sheet);
    }
    const auto address = std::find_if(sheets.begin(), sheets.end(), [](const Sheet& s) { return s.part == "3474"; });
    ASSERT_NE(address, sheets.end());
    EXPECT_EQ(address->brand, "Zweckform");
    EXPECT_EQ(address->grid, (SheetGrid{700, 370, 3, 8, 0, 0, 0, 5}));
}

TEST(SheetTextTest, TheListLineAndTheColumns) {
    const Sheet sheet{"Zweckform", "3474", "Adress-Etiketten", "A4", {700, 370, 3, 8, 0, 25, 0, 5}};
    EXPECT_EQ(sheetListLine(sheet), u8"Zweckform 3474 — 70 × 37 mm, 3 × 8, A4 — Adress-Etiketten"_cp1252);
    EXPECT_EQ(sheetColumns(sheet), (std::vector<std::string>{"Zweckform 3474", "A4", "70", "37", "3", "8", "0", "2.5",
                                                             "0", "0.5", "Adress-Etiketten"}));
    EXPECT_EQ(sheetListLine(Sheet{"B", "P", "", "A5", {525, 297, 1, 2, 0, 0, 0, 0}}),
              u8"B P — 52.5 × 29.7 mm, 1 × 2, A5"_cp1252);
}

class SheetCatalogueTest : public ::testing::Test {
protected:
    SheetCatalogue catalogueOf(std::initializer_list<std::pair<const char*, std::string_view>> catalogueFiles) {
        for (const auto& [name, content] : catalogueFiles) writeFile(folder.path() / name, content);
        return SheetCatalogue(files, folder.path().string());
    }

    TemporaryFolder folder;
    PosixFileSystem files;
};

TEST_F(SheetCatalogueTest, TheCatalogueWithTheBuiltInSheetsItLacksSorted) {
    const std::string zweckform3474 = R"(<Glabels-templates>
  <Template brand="Zweckform" part="3474" size="A4" _description="Address Labels">
    <Label-rectangle id="0" width="70mm" height="37mm"><Layout nx="3" ny="8" x0="0" y0="0" dx="70mm" dy="37mm"/>
    </Label-rectangle></Template></Glabels-templates>)";
    // A file far larger than any of the catalogue's is passed over whole,
    // however many attributes it would give the reader to hold.
    const std::string oversized = "<Template brand=\"Testmark\" part=\"555\" " + std::string(1 << 20, ' ') + "/>";
    SheetCatalogue catalogue = catalogueOf({{"paper-sizes.xml", FixturePaperSizes},
                                            {"test-templates.xml", FixtureTemplates},
                                            {"zweckform-templates.xml", zweckform3474},
                                            {"notes.txt", "<Template brand=\"Testmark\" part=\"999\"/>"},
                                            {"oversized-templates.xml", oversized}});
    const auto& sheets = catalogue.sheets();
    // Nine sheets from the fixture and 3474 from the Zweckform file make ten; of the 20 built-in
    // sheets 19 join them, because 3474 is already there. Neither the text file nor the oversized
    // one adds a sheet.
    ASSERT_EQ(sheets.size(), 9u + 20u);
    EXPECT_EQ(sheetName(sheets.front()), "Rollmark R-62");
    EXPECT_EQ(sheetName(sheets[1]), "Testmark 100");
    EXPECT_EQ(sheets.back().brand, "Zweckform");
    // The catalogue's sheet wins over the built-in one of the same name.
    const Sheet* address = catalogue.find("zweckform 3474");
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->description, "Address Labels");
    // The built-in 3474 starts 5 tenths down and the catalogue's at 0, so this tells which of the
    // two was kept.
    EXPECT_EQ(address->grid.startY, 0);
    EXPECT_EQ(catalogue.find("Testmark 999"), nullptr);
    EXPECT_EQ(catalogue.find("Testmark 555"), nullptr);
    EXPECT_EQ(catalogue.find("Testmark"), nullptr);

    const auto names = [](const std::vector<const Sheet*>& found) {
        std::vector<std::string> listed;
        for (const Sheet* sheet : found) listed.push_back(sheetName(*sheet));
        return listed;
    };
    EXPECT_EQ(names(catalogue.matching("COPIER")), (std::vector<std::string>{"Testmark 102"}));
    EXPECT_EQ(names(catalogue.matching("mark 10")),
              (std::vector<std::string>{"Testmark 100", "Testmark 101", "Testmark 102"}));
    EXPECT_EQ(catalogue.matching("").size(), sheets.size());
    EXPECT_TRUE(catalogue.matching("A4").empty()) << "the paper is not searched";
}

TEST_F(SheetCatalogueTest, WithoutACatalogueTheBuiltInSheets) {
    SheetCatalogue catalogue(files, (folder.path() / "nowhere").string());
    // This compares the order too, so the built-in table must itself stand in the order in which
    // the catalogue lists its sheets.
    EXPECT_EQ(catalogue.sheets(), builtInSheets());
    ASSERT_NE(catalogue.find("Zweckform 3474"), nullptr);
    EXPECT_EQ(catalogue.find("Zweckform 3474")->grid.labelWidth, 700);
}

TEST(SheetFormTest, TheGridFillsTheSheetSettingsAndNothingElse) {
    FormModel form;
    // Every setting gets a text of its own, numbered from 1, so one that is overwritten by mistake
    // or swapped with another shows up when the whole forms are compared.
    for (int n = 1; n <= FormSettingCount; ++n) form.settings[n] = "s" + std::to_string(n);
    form.fields[20].fieldText[FieldText::PosY] = "45";
    FormModel expected = form;
    applySheetToForm({700, 370, 3, 8, 25, 0, 72, 151}, form);
    expected.settings[FormSetting::LabelWidth] = "700";
    expected.settings[FormSetting::LabelHeight] = "370";
    expected.settings[FormSetting::CountAcross] = "3";
    expected.settings[FormSetting::CountDown] = "8";
    expected.settings[FormSetting::GapAcross] = "25";
    expected.settings[FormSetting::GapDown] = "0";
    expected.settings[FormSetting::StartX] = "72";
    expected.settings[FormSetting::StartY] = "151";
    EXPECT_EQ(form, expected);
}

}  // namespace
}  // namespace orv::testing
