/*
 * Builds real Qt dialogs through the program's user-interface service and checks both sides of it:
 * what the widgets show and hold, and which events come back. The fixture creates an empty dialog
 * for each test, which adds its controls by number and, where input matters, shows the dialog.
 * Such tests call takeEvents once before acting, so that events left from showing are not counted,
 * then send keys or clicks with QTest and take the events again. The service is given texts as
 * cp1252 bytes, while the widgets are compared with Unicode strings.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <string>

#include "qt/qt_ui_fixture.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

// Two tests create a further dialog as number 8 beside this one, so the two numbers must stay
// different.
constexpr int Dialog = 7;

// The test dialog's controls, numbered as the program numbers its own.
namespace C {
constexpr int Caption = 101;
constexpr int RightCaption = 102;
constexpr int CentredCaption = 103;
constexpr int SharedCaption = 113;
constexpr int Frame = 124;
constexpr int LeftRadio = 145;
constexpr int RightRadio = 146;
constexpr int Edit = 201;
constexpr int List = 202;
constexpr int Button = 301;
constexpr int Ok = 302;
constexpr int ScrollBar = 305;
constexpr int End = 310;
constexpr int CheckBox = 401;
}  // namespace C

// Typing as a keyboard does it, one key with its text per character.
void typeInto(QWidget& widget, const QString& text) {
    // The edit takes the text of the event, not its key code, so characters without a key of their
    // own can be typed too. One event carries one UTF-16 unit, which is enough for the characters
    // used here.
    for (QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}
// The dialog is looked up by this title, so it must spell the text given to createDialog in SetUp.
const QString Title = QStringLiteral("Prüfdialog");

class DialogTest : public QtUiTest {
protected:
    void SetUp() override {
        QtUiTest::SetUp();
        // The dialog is created but not yet shown, so that a test can add its controls first.
        ui_.createDialog(Dialog, DialogDef{30, 40, 400, 300, u8"Prüfdialog"_cp1252, "Arial", 13, true});
    }

    QWidget& show() {
        ui_.showDialog(Dialog);
        return shownTopLevel(Title);
    }

    // Finds a control by its place among the dialog's direct children, counted from 0 in the order
    // of the addControl calls. The index must exist and W must fit the widget's real class, as the
    // result of the cast is dereferenced at once.
    template <typename W>
    W& child(int index) {
        auto widgets = topLevel(Title).findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        return *qobject_cast<W*>(widgets.at(index));
    }
};

TEST_F(DialogTest, ControlsStandAtTheirClientPlacesShowingTheirTexts) {
    // The order matters: a control's place in this array is its index in widgets and in child()
    // below, so C::Ok, the sixth entry, is child 5.
    const ControlDef controls[] = {
        {ControlKind::LabelLeft, C::Caption, u8"Höhe"_cp1252, 10, 10, 80, 20},
        {ControlKind::LabelRight, C::RightCaption, "A & B", 100, 10, 80, 20},
        {ControlKind::LabelCentred, C::CentredCaption, "", 190, 10, 80, 20},
        {ControlKind::Edit, C::Edit, "123", 10, 40, 100, 17, true},
        {ControlKind::PushButton, C::Button, "L&aden", 10, 70, 70, 20},
        {ControlKind::DefaultPushButton, C::Ok, "Ok", 90, 70, 70, 20, true},
        {ControlKind::CheckBox, C::CheckBox, "Liste", 10, 100, 100, 20},
        {ControlKind::RadioButton, C::LeftRadio, "Links", 10, 130, 100, 20},
        {ControlKind::Frame, C::Frame, "", 5, 5, 390, 100},
        {ControlKind::VerticalScrollBar, C::ScrollBar, "", 370, 10, 20, 200},
    };
    for (const ControlDef& def : controls) ui_.addControl(Dialog, def);
    QWidget& dialog = show();

    EXPECT_EQ(dialog.frameGeometry(), QRect(30, 40, 400, 300));
    EXPECT_EQ(dialog.font().family(), QStringLiteral("Arial"));
    // 13 pixels are the font's character cell, ascent and descent together.
    const QFontMetricsF metrics(dialog.font());
    EXPECT_NEAR(metrics.ascent() + metrics.descent(), 13, 1);
    const auto widgets = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // This has to be an ASSERT: the loop below indexes widgets by the length of controls.
    ASSERT_EQ(widgets.size(), static_cast<qsizetype>(std::size(controls)));
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        const ControlDef& def = controls[i];
        EXPECT_EQ(widgets[static_cast<qsizetype>(i)]->geometry(), QRect(def.x, def.y, def.width, def.height))
            << "control " << def.id;
    }
    EXPECT_EQ(child<QLabel>(0).text(), QStringLiteral("Höhe"));
    EXPECT_EQ(child<QLabel>(1).text(), QStringLiteral("A & B"));
    // Plain text keeps Qt from reading a caption that looks like markup as rich text.
    EXPECT_EQ(child<QLabel>(1).textFormat(), Qt::PlainText);
    EXPECT_TRUE(child<QLabel>(1).alignment() & Qt::AlignRight);
    EXPECT_TRUE(child<QLabel>(2).alignment() & Qt::AlignHCenter);
    EXPECT_EQ(child<QLineEdit>(3).text(), QStringLiteral("123"));
    EXPECT_EQ(child<QPushButton>(4).text(), QStringLiteral("L&&aden"));  // shows "L&aden"
    EXPECT_TRUE(child<QPushButton>(5).isDefault());
    EXPECT_NE(qobject_cast<QCheckBox*>(widgets[6]), nullptr);
    EXPECT_NE(qobject_cast<QRadioButton*>(widgets[7]), nullptr);
    EXPECT_EQ(child<QFrame>(8).frameShape(), QFrame::Box);
    EXPECT_EQ(child<QScrollBar>(9).orientation(), Qt::Vertical);

    EXPECT_EQ(ui_.controlText(Dialog, C::Caption), u8"Höhe"_cp1252);
    // The ampersand doubled for Qt is single again when the program reads the caption back.
    EXPECT_EQ(ui_.controlText(Dialog, C::Button), "L&aden");
    // The only tab stop before the default button is the edit.
    EXPECT_EQ(dialog.focusWidget(), widgets[3]);
    // Without a focus policy the button takes the focus neither by Tab nor by a click, so the
    // focus stays in the edit.
    EXPECT_EQ(widgets[4]->focusPolicy(), Qt::NoFocus);
}

TEST_F(DialogTest, TheFirstOfTwoControlsSharingAnIdentifierAnswers) {
    ui_.addControl(Dialog, {ControlKind::LabelLeft, C::SharedCaption, "erste", 10, 10, 80, 20});
    ui_.addControl(Dialog, {ControlKind::LabelLeft, C::SharedCaption, "zweite", 10, 40, 80, 20});
    ui_.setControlText(Dialog, C::SharedCaption, "neu");
    EXPECT_EQ(ui_.controlText(Dialog, C::SharedCaption), "neu");
    // Child 1 is the label added second; its unchanged text shows that setControlText changed only
    // the first.
    EXPECT_EQ(child<QLabel>(1).text(), QStringLiteral("zweite"));
}

TEST_F(DialogTest, EditKeepsEveryByteAndReadsAreCutTo254WithLineBreaksAsBlanks) {
    ui_.addControl(Dialog, {ControlKind::Edit, C::Edit, "", 10, 10, 300, 17, true});
    std::string low;
    std::string high;
    // Each half has 128 bytes, fewer than the 254 a read returns, so the cut hides none of them.
    for (int byte = 0; byte < 128; ++byte) low.push_back(static_cast<char>(byte));
    for (int byte = 128; byte < 256; ++byte) high.push_back(static_cast<char>(byte));
    for (const std::string& text : {low, high}) {
        ui_.setControlText(Dialog, C::Edit, text);
        // controlHolds compares the value as it was set, line breaks included, whereas controlText
        // reads them as blanks.
        EXPECT_TRUE(ui_.controlHolds(Dialog, C::Edit, text));
    }
    // The loop ended with high, which has no line breaks and therefore reads back unchanged.
    EXPECT_EQ(ui_.controlText(Dialog, C::Edit), high);
    ui_.setControlText(Dialog, C::Edit, low);
    std::string read = low;
    read['\n'] = ' ';
    read['\r'] = ' ';
    EXPECT_EQ(ui_.controlText(Dialog, C::Edit), read);

    ui_.setControlText(Dialog, C::Edit, std::string(300, 'x'));
    EXPECT_EQ(ui_.controlText(Dialog, C::Edit), std::string(254, 'x'));
    ui_.setControlText(Dialog, C::Edit, "");
    EXPECT_EQ(ui_.controlText(Dialog, C::Edit), "");
}

// A long value typed into keeps what the user did not delete; typing stops
// at its length, or at 254 for a shorter one.
TEST_F(DialogTest, AnEditTakesTypingUpToItsValuesLengthOr254) {
    ui_.addControl(Dialog, {ControlKind::Edit, C::Edit, "", 10, 10, 300, 17, true});
    show();
    auto& edit = child<QLineEdit>(0);
    // 300 characters are more than the usual 254, so the value's own length is the limit here and
    // the edit is already full: the typed \"!\" is refused.
    const std::string loaded(300, 'L');
    ui_.setControlText(Dialog, C::Edit, loaded);
    edit.setFocus();
    edit.end(false);
    typeInto(edit, QStringLiteral("!"));
    EXPECT_TRUE(ui_.controlHolds(Dialog, C::Edit, loaded));
    edit.home(false);
    // Deleting the first of the 300 characters leaves 299 and so room for exactly one, which the Z
    // takes at the front.
    edit.del();
    typeInto(edit, QStringLiteral("Z"));
    std::string edited = "Z" + loaded.substr(1);
    EXPECT_TRUE(ui_.controlHolds(Dialog, C::Edit, edited));
    std::string kept = loaded;
    // The result has all 300 characters, with the Z in front: storing is not cut to 254 as a read
    // by controlText is.
    ui_.storeControlText(Dialog, C::Edit, kept);
    EXPECT_EQ(kept, edited);

    // Now the value is shorter than 254, so the general limit applies: after the four letters, 250
    // of the 300 typed characters fit.
    ui_.setControlText(Dialog, C::Edit, "kurz");
    typeInto(edit, QString(300, QLatin1Char('x')));
    EXPECT_EQ(edit.text().size(), ControlTextLimit);
}

TEST_F(DialogTest, RadioButtonsOfADialogExcludeEachOtherAndCanAllBeCleared) {
    ui_.addControl(Dialog, {ControlKind::RadioButton, C::LeftRadio, "Links", 10, 10, 100, 20});
    ui_.addControl(Dialog, {ControlKind::RadioButton, C::RightRadio, "Rechts", 10, 40, 100, 20});
    ui_.setChecked(Dialog, C::LeftRadio, true);
    ui_.setChecked(Dialog, C::RightRadio, true);
    EXPECT_FALSE(ui_.isChecked(Dialog, C::LeftRadio));
    EXPECT_TRUE(ui_.isChecked(Dialog, C::RightRadio));
    // Qt does not let the checked button of an exclusive group be unchecked by a plain
    // setChecked(false) on the widget, so the service has to do more than pass the call on.
    ui_.setChecked(Dialog, C::RightRadio, false);
    EXPECT_FALSE(ui_.isChecked(Dialog, C::RightRadio));

    show();
    takeEvents();
    // The control is 100 pixels wide; a press at 90 must count although neither the circle nor the
    // caption is there.
    QTest::mouseClick(&child<QRadioButton>(0), Qt::LeftButton, {}, QPoint(90, 10));  // beside its caption
    EXPECT_TRUE(ui_.isChecked(Dialog, C::LeftRadio));
    const auto events = takeEvents();
    ASSERT_EQ(events.size(), 2u);  // the left press, then the control
    EXPECT_EQ(events[1].kind, EventKind::Control);
    EXPECT_EQ(events[1].controlId, C::LeftRadio);
    EXPECT_EQ(events[1].use, ControlUse::Toggled);
}

TEST_F(DialogTest, APushButtonClickIsALeftPressThenACommand) {
    ui_.addControl(Dialog, {ControlKind::PushButton, C::End, "Ende", 10, 10, 70, 20});
    show();
    takeEvents();
    auto& button = child<QPushButton>(0);
    // Events carry the cursor in screen coordinates, so the pressed point is converted from the
    // button's own.
    const QPoint pressedAt = button.mapToGlobal(QPoint(5, 5));

    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    const auto events = takeEvents();

    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, EventKind::LeftPress);
    EXPECT_EQ(events[0].window, WindowRef::dialog(Dialog));
    EXPECT_EQ(QPoint(events[0].cursor.x, events[0].cursor.y), pressedAt);
    EXPECT_EQ(events[1].kind, EventKind::Control);
    EXPECT_EQ(events[1].window, WindowRef::dialog(Dialog));
    EXPECT_EQ(events[1].controlId, C::End);
    EXPECT_EQ(events[1].use, ControlUse::ButtonPressed);
    EXPECT_EQ(ui_.controlAt(Point{pressedAt.x(), pressedAt.y()}), (ControlRef{Dialog, C::End}));
    // The button is 70 pixels wide, so 100 from its left edge is past it but still inside the
    // dialog, where no control stands.
    const QPoint beside = button.mapToGlobal(QPoint(100, 5));
    EXPECT_EQ(ui_.controlAt(Point{beside.x(), beside.y()}), std::nullopt);
}

TEST_F(DialogTest, EnterPressesTheDefaultButton) {
    ui_.addControl(Dialog, {ControlKind::Edit, C::Edit, "", 210, 130, 40, 20, true});
    ui_.addControl(Dialog, {ControlKind::DefaultPushButton, C::Ok, "Ok", 115, 180, 70, 20, true});
    show();
    takeEvents();

    QTest::keyClick(&child<QLineEdit>(0), Qt::Key_Return);
    const auto events = takeEvents();

    // Unlike a click, the key brings no left press before the command.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].controlId, C::Ok);
    EXPECT_EQ(events[0].use, ControlUse::ButtonPressed);
}

// In a dialog of rows to fill in, Enter goes on from an edit as Tab does,
// from the last row to the first, and presses no button.
TEST_F(DialogTest, EnterMovesOnFromAnEditWhereTheDialogAsksForIt) {
    constexpr int Rows = 8;
    DialogDef def{30, 40, 400, 300, "Zeilen", "Arial", 13, true};
    def.enterMovesOn = true;
    ui_.createDialog(Rows, def);
    constexpr int FirstRow = C::Edit;
    // The rows take the numbers 201 to 203. The second equals C::List, which does no harm as this
    // dialog has no list.
    constexpr int LastRow = C::Edit + 2;
    for (int row = FirstRow; row <= LastRow; ++row) {
        ui_.addControl(Rows, {ControlKind::Edit, row, "", 10, 10 + 20 * (row - FirstRow), 100, 17, true});
    }
    ui_.addControl(Rows, {ControlKind::PushButton, C::Button, "Neu", 10, 100, 70, 20});
    ui_.showDialog(Rows);
    QWidget& dialog = shownTopLevel(QStringLiteral("Zeilen"));
    // The edits come in the order they were added, so rows[0] is FirstRow.
    const auto rows = dialog.findChildren<QLineEdit*>();
    ASSERT_EQ(rows.size(), 3);
    takeEvents();

    ui_.focusControl(Rows, FirstRow + 1);
    EXPECT_EQ(QApplication::focusWidget(), rows[1]);
    QTest::keyClick(rows[1], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), rows[2]);
    // Qt tells the keypad's Enter from Return, so both keys are tried. The button added after the
    // last row takes no focus, which is why the next stop is the first row.
    QTest::keyClick(rows[2], Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), rows[0]);
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(DialogTest, AListBoxShowsItsRowsAndTellsTheChosenOne) {
    ui_.addControl(Dialog, {ControlKind::ListBox, C::List, "", 10, 10, 300, 200, true});
    ui_.addControl(Dialog, {ControlKind::DefaultPushButton, C::Ok, "Ok", 10, 220, 70, 20, true});
    // Rows are counted from 1 for the program, and 0 means that none is selected. Qt's own items
    // count from 0, so row 1 is item(0).
    EXPECT_EQ(ui_.selectedListRow(Dialog, C::List), 0);
    ui_.setListRows(Dialog, C::List, {u8"Zweckform 3474 — 70 × 37 mm"_cp1252, "Zweckform 3475"}, 1);
    show();
    auto& list = child<QListWidget>(0);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("Zweckform 3474 — 70 × 37 mm"));
    EXPECT_EQ(ui_.selectedListRow(Dialog, C::List), 1);
    takeEvents();

    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(ui_.selectedListRow(Dialog, C::List), 2);
    // Enter goes to the default button, once.
    QTest::keyClick(&list, Qt::Key_Return);
    auto events = takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].controlId, C::Ok);

    const QPoint firstRow = list.visualItemRect(list.item(0)).center();
    // The item's rectangle is in the viewport's coordinates, so the click must go to the viewport
    // and not to the list.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, firstRow);
    events = takeEvents();
    ASSERT_FALSE(events.empty());
    // Presses may come before the choice, so only the last event is checked.
    EXPECT_EQ(events.back().controlId, C::List);
    EXPECT_EQ(events.back().use, ControlUse::RowChosen);
    EXPECT_EQ(ui_.selectedListRow(Dialog, C::List), 1);

    // Row 1 is asked for, but an empty list has nothing to select, so the answer is 0.
    ui_.setListRows(Dialog, C::List, {}, 1);
    EXPECT_EQ(ui_.selectedListRow(Dialog, C::List), 0);
}

TEST_F(DialogTest, AwaitedPressIsTheOnlyInputAndReachesNoControl) {
    ui_.addControl(Dialog, {ControlKind::PushButton, C::End, "Ende", 10, 10, 70, 20});
    ui_.addControl(Dialog, {ControlKind::Edit, C::Edit, "", 10, 40, 100, 17, true});
    show();
    auto& button = child<QPushButton>(0);
    auto& edit = child<QLineEdit>(1);
    takeEvents();
    // waitForMousePress does not return before a press, so the input is queued first and sent once
    // the wait runs Qt's events.
    QTimer::singleShot(0, &button, [&] {
        QTest::keyClick(edit.window()->windowHandle(), 'x');  // through the window, as the keyboard types
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    });

    const Point pressed = ui_.waitForMousePress();

    EXPECT_EQ(QPoint(pressed.x, pressed.y), button.mapToGlobal(QPoint(5, 5)));
    // The button never got the press, yet the returned point still tells the program which control
    // was meant.
    EXPECT_EQ(ui_.controlAt(pressed), (ControlRef{Dialog, C::End}));
    EXPECT_EQ(edit.text(), QString());
    // The press is handed over only as the result of the wait, neither as a left press nor as a
    // command.
    EXPECT_TRUE(takeEvents().empty());
    // Afterwards input flows again.
    QTest::keyClick(edit.window()->windowHandle(), 'y');
    EXPECT_EQ(edit.text(), QStringLiteral("y"));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    const auto events = takeEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().controlId, C::End);
}

TEST_F(DialogTest, ACloseRequestIsAnEventAndTheDialogStays) {
    QWidget& dialog = show();
    takeEvents();

    // close() returns false when the widget refuses the close event, which is how the dialog stays
    // open.
    EXPECT_FALSE(dialog.close());
    const auto events = takeEvents();

    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(ui_.dialogExists(Dialog));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, EventKind::CloseRequest);
    EXPECT_EQ(events[0].window, WindowRef::dialog(Dialog));
}

// Esc in a dialog that asks for it is a close request, wherever the focus
// is; other dialogs take no notice of it.
TEST_F(DialogTest, EscIsACloseRequestWhereTheDialogAsksForIt) {
    constexpr int Closing = 8;
    ui_.createDialog(Closing, DialogDef{30, 40, 400, 300, "Liste", "Arial", 13, false, true});
    // Both dialogs get controls with the same numbers; a control is found by dialog and number
    // together.
    for (const int dialog : {Dialog, Closing}) {
        ui_.addControl(dialog, {ControlKind::Edit, C::Edit, "", 10, 10, 100, 20, true});
        ui_.addControl(dialog, {ControlKind::ListBox, C::List, "", 10, 40, 300, 200, true});
        ui_.setListRows(dialog, C::List, {"a", "b"}, 2);
        ui_.showDialog(dialog);
    }
    for (const int dialog : {Dialog, Closing}) {
        auto widgets = topLevel(dialog == Dialog ? Title : QStringLiteral("Liste"))
                           .findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* control : widgets) {
            // Emptied before each key, so that an event counted below belongs to this control's
            // Esc alone.
            takeEvents();
            QTest::keyClick(control, Qt::Key_Escape);
            const auto events = takeEvents();
            if (dialog == Dialog) {
                EXPECT_TRUE(events.empty());
            } else {
                ASSERT_EQ(events.size(), 1u);
                EXPECT_EQ(events[0].kind, EventKind::CloseRequest);
                EXPECT_EQ(events[0].window, WindowRef::dialog(Closing));
            }
        }
    }
    EXPECT_TRUE(ui_.dialogExists(Closing));
}

TEST_F(DialogTest, EditsRefuseCharactersTheProgramCannotStore) {
    ui_.addControl(Dialog, {ControlKind::Edit, C::Edit, "", 10, 10, 300, 17, true});
    show();
    auto& edit = child<QLineEdit>(0);
    takeEvents();

    typeInto(edit, QStringLiteral("a€"));
    auto events = takeEvents();
    // The euro sign is the single byte 0x80 in cp1252.
    EXPECT_EQ(ui_.controlText(Dialog, C::Edit), "a\x80");
    // Each accepted character is a change of its own, so two characters give two events.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].kind, EventKind::Control);
    EXPECT_EQ(events[1].controlId, C::Edit);
    EXPECT_EQ(events[1].use, ControlUse::TextChanged);

    struct Refusal {
        // The action that tries to enter the text, and the character the notice must name.
        std::function<void()> edit;
        QString character;
    };
    const Refusal refusals[] = {
        {[&] { typeInto(edit, QStringLiteral("ő")); }, QStringLiteral("ő")},
        {[&] {
             // The x and y could be stored, but one bad character refuses the whole paste, so the
             // text stays as it was.
             QApplication::clipboard()->setText(QStringLiteral("x✓y"));
             edit.paste();
         },
         QStringLiteral("✓")},
    };
    for (const Refusal& refusal : refusals) {
        QString notice;
        // This must be arranged before the edit: the box is modal and has to be answered from
        // within its own event loop.
        onNextMessageBox([&](QMessageBox& box) {
            notice = box.text();
            buttonsLeftToRight(box).at(0)->click();
        });
        refusal.edit();
        events = takeEvents();
        // Had no box opened, notice would still be empty and the comparison would fail.
        EXPECT_EQ(notice, QStringLiteral("Das Zeichen \"") + refusal.character +
                              QStringLiteral("\" kann nicht gespeichert werden."));
        EXPECT_EQ(edit.text(), QStringLiteral("a€"));
        EXPECT_TRUE(events.empty());
    }
}

}  // namespace
}  // namespace orv::testing
