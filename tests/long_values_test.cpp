#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "program_fixture.h"

// A value longer than a read of a control takes (from a file) keeps every
// character the user did not delete when the user edits it in any of the
// three main dialogs; typing never makes it longer than it was.

namespace orv::testing {
namespace {

struct DialogEdit {
    const char* name;
    int dialog;
    int edit;
    std::function<std::string&(Program&)> value;
    // Shows the dialog with its value; then the button that stores it.
    std::function<void(FakeUi&)> open;
    int storingButton;
    friend void PrintTo(const DialogEdit& e, std::ostream* os) { *os << e.name; }
};

const DialogEdit DialogEdits[] = {
    {"data row", DataDialogNumber, DataControl::rowEdit(4),
     [](Program& p) -> std::string& { return p.records.records[1][4]; }, [](FakeUi&) {}, DataControl::NewRecord},
    {"form slot", FormDialogNumber, FormControl::Designation,
     [](Program& p) -> std::string& { return p.form.fields[1].fieldText[FieldText::Designation]; },
     [](FakeUi& ui) { ui.pressButton(DataDialogNumber, DataControl::FormDialog); }, FormControl::DataDialog},
    {"article", ArticleDialogNumber, ArticleControl::articleEdit(ArticleField::ArticleName),
     [](Program& p) -> std::string& { return p.ledger.articles[1][ArticleField::ArticleName]; },
     [](FakeUi& ui) {
         ui.pressButton(DataDialogNumber, DataControl::FormDialog);
         ui.pressButton(FormDialogNumber, FormControl::ArticleDialog);
     },
     ArticleControl::FormDialog},
};

class LongValueTest : public ProgramTest, public ::testing::WithParamInterface<DialogEdit> {
protected:
    // The dialog shows the value; the user's typing makes the edit's text
    // typed, and a button stores it. What the model then holds.
    std::string storedAfterTyping(const std::string& value, const std::string& typed) {
        const DialogEdit& e = GetParam();
        e.value(program) = value;
        program.dataDialog().showRecord();
        e.open(ui);
        ui.runUntilIdle();
        EXPECT_EQ(ui.control(e.dialog, e.edit).def.text, value);
        ui.typeLater(e.dialog, e.edit, typed);
        ui.pressButton(e.dialog, e.storingButton);
        ui.runUntilIdle();
        return e.value(program);
    }
};

TEST_P(LongValueTest, AnEditedLongValueKeepsWhatTheUserDidNotDelete) {
    const std::string loaded = std::string(150, 'a') + std::string(150, 'b');
    EXPECT_EQ(storedAfterTyping(loaded, "Z" + loaded.substr(1)), "Z" + loaded.substr(1));
}

TEST_P(LongValueTest, TypingMakesAValueNoLongerThanItWasOr254) {
    const std::string loaded(300, 'L');
    EXPECT_EQ(storedAfterTyping(loaded, loaded + "!?"), loaded);
}

TEST_P(LongValueTest, TypingIntoAShortValueStopsAt254) {
    EXPECT_EQ(storedAfterTyping("kurz", std::string(300, 'x')), std::string(ControlTextLimit, 'x'));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, LongValueTest, ::testing::ValuesIn(DialogEdits));

}  // namespace
}  // namespace orv::testing
