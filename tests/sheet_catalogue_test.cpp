/*
 * Follows label sheets from glabels XML into the program. CatalogueReader takes one document after
 * another through readFile, which returns nothing on success and a message on failure, and
 * sheets() then gives what was gathered. SheetCatalogue does this for the files of a folder and
 * adds the built-in sheets the folder lacks. The remaining tests cover the texts made from a sheet
 * and its transfer into a form. Lengths in a grid are whole tenths of a millimetre, and the texts
 * are in Windows-1252.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <algorithm>
#include <set>
#include <tuple>

#include "form/form_sheet.h"
#include "platform/posix_file_system.h"
#include "sheet_catalogue_fixture.h"
#include "sheets/built_in_sheets.h"
#include "sheets/catalogue_reader.h"
#include "sheets/sheet_catalogue.h"
#include "sheets/sheet_text.h"
#include "temporary_folder.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

// One template of the fixture's first kind, its description in the
// document's own characters.
std::string oneTemplate(std::string_view description, std::string_view root = "Glabels-templates",
                        std::string_view rootAttributes = "", std::string_view prefix = "") {
    const std::string open = "<" + std::string(prefix);
    const std::string close = "</" + std::string(prefix);
    return open + std::string(root) + std::string(rootAttributes) + ">\n" + open +
           "Template brand=\"Testmark\" part=\"100\" size=\"A4\" _description=\"" + std::string(description) +
           "\">\n  " + open + "Label-rectangle id=\"0\" width=\"63.5mm\" height=\"38.1mm\">" + open +
           "Layout nx=\"3\" ny=\"7\" x0=\"7.2mm\" y0=\"15.1mm\" dx=\"66mm\" dy=\"38.1mm\"/>" + close +
           "Label-rectangle>\n" + close + "Template>\n" + close + std::string(root) + ">\n";
}

// Latin-1 text as UTF-16 with its byte order mark.
std::string utf16(std::string_view latin1, bool bigEndian) {
    std::string encoded = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : latin1) {
        // The braces choose the initializer-list constructor, which keeps the zero byte as a
        // character. Latin-1 characters have the same numbers in Unicode, so the high byte is
        // zero: "A" becomes 00 41 in big-endian order and 41 00 in little-endian order.
        encoded += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    }
    return encoded;
}

// The catalogue's own rules stand on well-formed XML of any form expat
// reads; a file that is not well-formed gives no sheet at all.
TEST(CatalogueReaderTest, ValidButUnusualFilesGiveTheirSheet) {
    const std::string fuer = u8"Etiketten für"_cp1252;  // the same bytes in Latin-1
    const std::string utf8 = "Etiketten f\xC3\xBCr";
    const std::string declaredLatin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + oneTemplate(fuer);
    std::string foreign = oneTemplate(utf8, "Glabels-templates", R"( xmlns:x="urn:other")");
    // Were they taken, the part would be listed and the template would have two layouts.
    foreign.insert(foreign.find(">\n") + 2, R"(<x:Template brand="Testmark" part="900" size="A4"/>)");
    foreign.insert(foreign.find("<Layout"), R"(<x:Layout nx="1" ny="1"/>)");
    // The big-endian document has no XML declaration, so its byte order mark alone must tell the
    // encoding. The prefixed form binds g: to the namespace that the form before it uses as its
    // default, and both must be taken like a document without a namespace.
    const std::pair<const char*, std::string> documents[] = {
        {"UTF-8", oneTemplate(utf8)},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + oneTemplate(utf8)},
        {"UTF-16 little-endian", utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + oneTemplate(fuer), false)},
        {"UTF-16 big-endian", utf16(oneTemplate(fuer), true)},
        {"declared ISO-8859-1", declaredLatin1},
        {"references", oneTemplate("Etiketten f&#252;r")},
        {"the document's own entity",
         "<!DOCTYPE Glabels-templates [ <!ENTITY fuer \"f&#xFC;r\"> ]>" + oneTemplate("Etiketten &fuer;")},
        {"the default namespace", oneTemplate(utf8, "Glabels-templates", R"( xmlns="http://glabels.org/xmlns/3.0/")")},
        {"a prefixed namespace",
         oneTemplate(utf8, "Glabels-templates", R"( xmlns:g="http://glabels.org/xmlns/3.0/")", "g:")},
        {"beside elements of another namespace", foreign},
    };
    // The gaps are derived from the layout's step less the label's size: 66 mm - 63.5 mm gives 25
    // tenths across, and 38.1 mm - 38.1 mm gives 0 down. The start 7.2 mm and 15.1 mm becomes 72
    // and 151.
    const Sheet expected{"Testmark", "100", fuer, "A4", {635, 381, 3, 7, 25, 0, 72, 151}};
    for (const auto& [form, document] : documents) {
        // A new reader for each form, since a reader keeps the sheets of earlier documents and
        // could hide a missing one.
        CatalogueReader reader;
        EXPECT_EQ(reader.readFile(document), std::nullopt) << form;
        EXPECT_EQ(reader.sheets(), std::vector<Sheet>{expected}) << form;
    }
    // U+4E00 has no place in Windows-1252: the description is left out.
    CatalogueReader reader;
    EXPECT_EQ(reader.readFile(oneTemplate("\xE4\xB8\x80")), std::nullopt);
    ASSERT_EQ(reader.sheets().size(), 1u);
    EXPECT_EQ(reader.sheets()[0].description, "");
}

TEST(CatalogueReaderTest, AFileThatIsNotWellFormedGivesNoSheetAndSaysWhy) {
    const std::string good = oneTemplate("Labels");
    const std::string rootOpen = good.substr(0, good.rfind("</"));
    // The repeated attribute comes in through the description, whose text closes the quote and
    // starts a second _description. The entity nbsp belongs to HTML; XML knows it only if the
    // document declares it.
    const std::tuple<const char*, std::string, const char*> broken[] = {
        {"root never closed", rootOpen, "Zeile 5 fehlerhaft (das Dokument endet vor dem Ende seines Wurzelelements)"},
        {"two roots", good + "<Glabels-templates/>", "Zeile 6 fehlerhaft (nach dem Wurzelelement folgt noch etwas)"},
        {"repeated attribute", oneTemplate("Labels\" _description=\"Labels"),
         "Zeile 2 fehlerhaft (ein Attribut steht doppelt)"},
        {"undefined entity", oneTemplate("&nbsp;"), u8"Zeile 2 fehlerhaft (unbekannte Entität)"_cp1252},
        {"NUL reference", oneTemplate("&#0;"), u8"Zeile 2 fehlerhaft (Verweis auf ein unzulässiges Zeichen)"_cp1252},
        {"bytes not UTF-8", oneTemplate("caf\xE9"), u8"Zeile 2 fehlerhaft (ungültiges Zeichen)"_cp1252},
        {"an external DTD", "<!DOCTYPE Glabels-templates SYSTEM \"templates.dtd\">\n" + good,
         u8"Zeile 1 fehlerhaft (das Dokument braucht eine äußere DTD)"_cp1252},
        {"unbound prefix", oneTemplate("Labels", "Glabels-templates", "", "g:"),
         u8"Zeile 1 fehlerhaft (ein Namensraum-Präfix ist nicht erklärt)"_cp1252},
        {"an unknown encoding", "<?xml version=\"1.0\" encoding=\"KOI8-R\"?>\n" + good,
         "Zeile 1 fehlerhaft (unbekannte Zeichenkodierung)"},
        {"empty", "", "Zeile 1 fehlerhaft (das Dokument endet vor dem Ende seines Wurzelelements)"},
    };
    for (const auto& [what, document, reason] : broken) {
        CatalogueReader reader;
        // Some of the broken documents hold a complete template before their fault, so what was
        // gathered from them has to be dropped again without touching the sheet of this good one.
        ASSERT_EQ(reader.readFile(good), std::nullopt);
        EXPECT_EQ(reader.readFile(document), "Das XML ist in " + std::string(reason) + ".") << what;
        // The good file read before keeps its sheet; the broken one adds none.
        EXPECT_EQ(reader.sheets().size(), 1u) << what;
    }
}

TEST(CatalogueReaderTest, LengthsInEveryUnit) {
    // A number without a unit counts as points, 72 to the inch, and a pica is 12 points, so 6pc is
    // 72 points or 25.4 mm. An empty text is a length of 0, not a fault.
    const std::pair<std::string_view, double> lengths[] = {
        {"70mm", 70}, {"1in", 25.4}, {"72pt", 25.4}, {"72", 25.4}, {"1.5cm", 15}, {"6pc", 25.4}, {"", 0}, {"0", 0},
    };
    for (const auto& [text, millimetres] : lengths) {
        const auto length = lengthInMillimetres(text);
        ASSERT_TRUE(length) << text;
        EXPECT_NEAR(*length, millimetres, 1e-9) << text;
    }
    // General number parsers accept "nan", "inf" and signs, so these must be refused explicitly. A
    // unit without a number and a blank before the unit are refused too.
    for (const std::string_view bad : {"-1mm", "1furlong", "mm", "abc", "1e9mm", "nanmm", "infmm", "1 mm", "+1mm"}) {
        EXPECT_FALSE(lengthInMillimetres(bad)) << bad;
    }
}

TEST(CatalogueReaderTest, TakesTheSheetsOneGridDescribes) {
    CatalogueReader reader;
    // The paper sizes give the names for the identifiers used in the templates; with them part 200
    // lies on "US Letter", without them on "US-Letter", as the next test shows.
    EXPECT_EQ(reader.readFile(FixturePaperSizes), std::nullopt);
    EXPECT_EQ(reader.readFile(FixtureTemplates), std::nullopt);
    const SheetGrid labels100{635, 381, 3, 7, 25, 0, 72, 151};
    // Named here: clang 14 crashes on such a literal inside the list below.
    const std::string rollPaper = u8"62 × 100 mm"_cp1252;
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
    // Comparing whole vectors fixes the order as well. The reader does not sort; Testmark 250
    // follows 300 here, and sorting is left to SheetCatalogue.
    EXPECT_EQ(reader.sheets(), expected);
}

TEST(CatalogueReaderTest, WithoutItsPaperSizesAPaperIsNamedByItsIdentifier) {
    CatalogueReader reader;
    EXPECT_EQ(reader.readFile(FixtureTemplates), std::nullopt);
    const auto sheets = reader.sheets();
    // Missing paper sizes cost no sheet: the same nine come out, and only the naming of the paper
    // differs.
    ASSERT_EQ(sheets.size(), 9u);
    EXPECT_EQ(sheets[1].part, "200");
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
        // insert reports false in second when the name is already in the set, so two sheets with
        // the same name fail here.
        EXPECT_TRUE(names.insert(sheetName(sheet)).second) << sheetName(sheet);
        EXPECT_EQ(sheet.paper, "A4");
        EXPECT_FALSE(sheet.description.empty());
        EXPECT_GT(grid.labelWidth, 0);
        EXPECT_GT(grid.labelHeight, 0);
        // A row of n labels has n - 1 gaps. For part 3474 this is 0 + 3 * 700 + 2 * 0 = 2100,
        // exactly the width of A4, so the limit itself must be allowed.
        EXPECT_LE(grid.startX + grid.across * grid.labelWidth + (grid.across - 1) * grid.gapAcross, A4Width)
            << sheetName(sheet);
        // For part 3474 the column comes to 5 + 8 * 370 + 7 * 0 = 2965, within the 2970 of the
        // paper.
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
    // Tenths become millimetres, with a decimal only where needed: 700 reads 70 and 25 reads 2.5.
    EXPECT_EQ(sheetListLine(sheet), u8"Zweckform 3474 — 70 × 37 mm, 3 × 8, A4 — Adress-Etiketten"_cp1252);
    // The columns run name, paper, label width and height, count across and down, gap across and
    // down, start from the left and from the top, description. The counts 3 and 8 are not lengths
    // and stay undivided.
    EXPECT_EQ(sheetColumns(sheet), (std::vector<std::string>{"Zweckform 3474", "A4", "70", "37", "3", "8", "0", "2.5",
                                                             "0", "0.5", "Adress-Etiketten"}));
    // Without a description the second dash goes too, so the line ends with the paper.
    EXPECT_EQ(sheetListLine(Sheet{"B", "P", "", "A5", {525, 297, 1, 2, 0, 0, 0, 0}}),
              u8"B P — 52.5 × 29.7 mm, 1 × 2, A5"_cp1252);
}

class SheetCatalogueTest : public ::testing::Test {
protected:
    // Writes the files into the test's own folder and points a catalogue at that folder, so files
    // from an earlier call in the same test would be included as well.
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
    // The name decides what is read: notes.txt is neither listed nor counted as passed over. The
    // oversized file holds 1 << 20 blanks plus its tag, which puts it just above the limit of 1
    // MiB, and the broken one never closes its root.
    SheetCatalogue catalogue = catalogueOf({{"paper-sizes.xml", FixturePaperSizes},
                                            {"test-templates.xml", FixtureTemplates},
                                            {"zweckform-templates.xml", zweckform3474},
                                            {"notes.txt", "<Template brand=\"Testmark\" part=\"999\"/>"},
                                            {"oversized-templates.xml", oversized},
                                            {"broken-templates.xml", "<Template brand=\"Testmark\" part=\"998\">"}});
    const auto& sheets = catalogue.sheets();
    // The fixture gives 9 sheets. The folder's Zweckform 3474 replaces the built-in sheet of that
    // name, so the other part stays at 20 instead of growing to 21.
    ASSERT_EQ(sheets.size(), 9u + 20u);
    EXPECT_EQ(sheetName(sheets.front()), "Rollmark R-62");
    EXPECT_EQ(sheetName(sheets[1]), "Testmark 100");
    EXPECT_EQ(sheets.back().brand, "Zweckform");
    // The catalogue's sheet wins over the built-in one of the same name.
    const Sheet* address = catalogue.find("zweckform 3474");
    // find takes the whole name and ignores case, so this finds "Zweckform 3474", while "Testmark"
    // alone finds nothing below.
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->description, "Address Labels");
    // The built-in sheet starts at 5, the folder's at 0, so this value shows which of the two was
    // kept.
    EXPECT_EQ(address->grid.startY, 0);
    EXPECT_EQ(catalogue.find("Testmark 999"), nullptr);
    EXPECT_EQ(catalogue.find("Testmark 555"), nullptr);
    EXPECT_EQ(catalogue.find("Testmark 998"), nullptr);
    // The two passed over are counted, and the first is named with its fault.
    const PassedOverFiles& passedOver = catalogue.passedOver();
    EXPECT_EQ(passedOver.count, 2);
    // The broken file was written last but comes first by name, so the file reported does not hang
    // on the order in which the folder's files were made.
    EXPECT_EQ(passedOver.first, (folder.path() / "broken-templates.xml").string());
    EXPECT_EQ(passedOverMessage(passedOver),
              u8"2 Dateien des Vorlagenkatalogs wurden übergangen, als erste "_cp1252 + passedOver.first +
                  ": Das XML ist in Zeile 1 fehlerhaft (das Dokument endet vor dem Ende seines Wurzelelements).");
    EXPECT_EQ(catalogue.find("Testmark"), nullptr);

    const auto names = [](const std::vector<const Sheet*>& found) {
        std::vector<std::string> listed;
        for (const Sheet* sheet : found) listed.push_back(sheetName(*sheet));
        return listed;
    };
    EXPECT_EQ(names(catalogue.matching("COPIER")), (std::vector<std::string>{"Testmark 102"}));
    // The term runs across the blank between brand and part, so the search looks at the joined
    // name; "COPIER" above was found in a description.
    EXPECT_EQ(names(catalogue.matching("mark 10")),
              (std::vector<std::string>{"Testmark 100", "Testmark 101", "Testmark 102"}));
    EXPECT_EQ(catalogue.matching("").size(), sheets.size());
    EXPECT_TRUE(catalogue.matching("A4").empty()) << "the paper is not searched";
}

TEST_F(SheetCatalogueTest, WithoutACatalogueTheBuiltInSheets) {
    SheetCatalogue catalogue(files, (folder.path() / "nowhere").string());
    // A folder that does not exist is no fault: nothing counts as passed over, and the list equals
    // the built-in one, order included.
    EXPECT_EQ(catalogue.sheets(), builtInSheets());
    EXPECT_EQ(catalogue.passedOver().count, 0);
    ASSERT_NE(catalogue.find("Zweckform 3474"), nullptr);
    EXPECT_EQ(catalogue.find("Zweckform 3474")->grid.labelWidth, 700);
}

TEST_F(SheetCatalogueTest, AFileTooLargeOrNotReadableIsPassedOverWithItsReason) {
    const std::string oversized(std::size_t{1} << 21, ' ');
    SheetCatalogue catalogue = catalogueOf({{"big-templates.xml", oversized}});
    // Opening a pipe for reading normally blocks until somebody writes to it, so the file's kind
    // has to be checked before its content is read. The pipe is made after the catalogue object
    // and is still counted, because the folder is read only when the catalogue is first asked.
    ASSERT_EQ(mkfifo((folder.path() / "pipe-templates.xml").c_str(), 0600), 0);
    EXPECT_EQ(passedOverMessage(catalogue.passedOver()),
              u8"2 Dateien des Vorlagenkatalogs wurden übergangen, als erste "_cp1252 +
                  (folder.path() / "big-templates.xml").string() + u8": Die Datei ist größer als 1 MiB."_cp1252);
    // This catalogue is created while the big file still exists and asked after its removal, so
    // only the pipe is reported. With a single file the message takes its singular form.
    SheetCatalogue pipeOnly(files, folder.path().string());
    std::filesystem::remove(folder.path() / "big-templates.xml");
    EXPECT_EQ(passedOverMessage(pipeOnly.passedOver()),
              u8"Eine Datei des Vorlagenkatalogs wurde übergangen: "_cp1252 +
                  (folder.path() / "pipe-templates.xml").string() +
                  u8": Das ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket."_cp1252);
}

TEST(SheetFormTest, TheGridFillsTheSheetSettingsAndNothingElse) {
    FormModel form;
    // A different text in each setting, counted from 1, makes any setting changed by mistake stand
    // out when the whole forms are compared. The field position set next guards the part outside
    // the settings in the same way.
    for (int n = 1; n <= FormSettingCount; ++n) form.settings[n] = "s" + std::to_string(n);
    form.fields[20].fieldText[FieldText::PosY] = "45";
    FormModel expected = form;
    applySheetToForm({700, 370, 3, 8, 25, 0, 72, 151}, form);
    // The grid's numbers go in as plain text in tenths of a millimetre, so a width of 70 mm is
    // stored as "700"; the two counts are written as they are.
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
