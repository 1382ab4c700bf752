/*
 * Runs the whole program on the real services, with mouse and keys on its data dialog, and
 * compares the widgets with the stored records. Controls are found by their exact rectangles, so
 * the tests depend on the layout to the pixel. Between the inputs the tests empty the event queue
 * themselves with processOneEvent; run is called only where the program is meant to end.
 */
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "platform/window_numbers.h"
#include "qt/qt_ui_fixture.h"
#include "shell/program.h"
#include "temporary_folder.h"
#include "text/cp1252_literal.h"

// The real program on the real services: what a user sees and presses.

namespace orv::testing {
namespace {

// Only direct children count, with coordinates relative to the dialog. A control that has moved by
// one pixel is not found and the search throws.
QWidget& childAt(QWidget& dialog, QRect geometry) {
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (child->parentWidget() == &dialog && child->geometry() == geometry) return *child;
    }
    throw std::runtime_error("no control at the expected place");
}

class QtProgramTest : public QtUiTest {
protected:
    TemporaryFolder folder;
};

TEST_F(QtProgramTest, TheDataDialogScrollsAndEndeNeinEndsWithStatusZero) {
    Program program(services());
    program.startUp();
    QWidget& dialog = shownTopLevel(QStringLiteral("ORVANTI 1.11 Datendialog"));
    EXPECT_EQ(dialog.frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(192, 192, 192));

    auto* row1 = qobject_cast<QLineEdit*>(&childAt(dialog, QRect(125, 20, 465, 17)));
    ASSERT_NE(row1, nullptr);
    auto* ende = qobject_cast<QPushButton*>(&childAt(dialog, QRect(500, 422, 40, 20)));
    ASSERT_NE(ende, nullptr);
    EXPECT_EQ(ende->text(), QStringLiteral("Ende"));
    auto* neu = qobject_cast<QPushButton*>(&childAt(dialog, QRect(340, 422, 70, 20)));
    ASSERT_NE(neu, nullptr);
    auto* bar = qobject_cast<QScrollBar*>(&childAt(dialog, QRect(600, 20, 20, 377)));
    ASSERT_NE(bar, nullptr);

    // Type into row 1, add a record, scroll back to the first one.
    QTest::mouseClick(row1, Qt::LeftButton);
    QTest::keyClicks(row1, QStringLiteral("M"));
    // The line edit inserts the text of the event, so a key code of 0 is enough for a letter
    // without a plain ASCII key.
    QKeyEvent umlaut(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("ü"));
    QApplication::sendEvent(row1, &umlaut);
    QTest::keyClicks(row1, QStringLiteral("ller"));
    QTest::mouseClick(neu, Qt::LeftButton);
    // Handles events until none is waiting; the record is checked only after that.
    while (services().events.processOneEvent(false)) {
    }
    EXPECT_EQ(program.records.recordCount, 2);
    EXPECT_EQ(row1->text(), QString());
    const QPoint up = centreOf(*bar, QStyle::SC_ScrollBarSubLine);
    // The upper arrow leads from record 2 back to 1, whose text must reappear in the row that was
    // just empty.
    QTest::mousePress(bar, Qt::LeftButton, {}, up);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, up);
    while (services().events.processOneEvent(false)) {
    }
    EXPECT_EQ(program.records.currentPosition, 1);
    EXPECT_EQ(row1->text(), QStringLiteral("Müller"));
    // Records hold cp1252, where the umlaut is a single byte, so the expected text is converted as
    // well.
    EXPECT_EQ(program.records.field(1, 1), u8"Müller"_cp1252);

    // "Ende", then "Nein": the dialogs close and the loop returns 0.
    QString asked;
    // Armed before the click on "Ende", because the question waits for a button.
    onNextMessageBox([&](QMessageBox& box) {
        asked = box.text();
        buttonsLeftToRight(box).front()->click();
    });
    QTest::mouseClick(ende, Qt::LeftButton);
    EXPECT_EQ(program.run(), 0);
    EXPECT_TRUE(asked.endsWith(QStringLiteral("Wollen Sie noch Daten abspeichern?")));
    EXPECT_FALSE(services().dialogs.dialogExists(DataDialogNumber));
}

TEST_F(QtProgramTest, AbbruchKeepsEverythingOpen) {
    Program program(services());
    program.startUp();
    QWidget& dialog = shownTopLevel(QStringLiteral("ORVANTI 1.11 Datendialog"));
    auto* ende = qobject_cast<QPushButton*>(&childAt(dialog, QRect(500, 422, 40, 20)));
    ASSERT_NE(ende, nullptr);
    // The last button is "Abbruch", which must leave the program unfinished; so the events are
    // handled here without run.
    onNextMessageBox([](QMessageBox& box) { buttonsLeftToRight(box).back()->click(); });
    QTest::mouseClick(ende, Qt::LeftButton);
    while (services().events.processOneEvent(false)) {
    }
    EXPECT_FALSE(program.shell.finished);
    EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
}  // namespace orv::testing
