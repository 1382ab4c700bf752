/*
 * Opens the print dialog for real and reaches into it by the object names of its widgets. Each
 * test queues a callback with no delay, which gets its turn once printDialog runs the event loop
 * of the dialog; the callback reads widgets, may change them, and closes the dialog. Only then
 * does printDialog return its result, to be checked together with what the callback stored in
 * captured locals. A PrintDialogSetup carries the ranges and the last choices in; the result
 * carries the confirmed request and output back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/printing.h"
#include "platform/qt/qt_cp1252.h"
#include "platform/qt/qt_printing.h"
#include "platform/qt/qt_sheet_picture.h"
#include "qt/qt_ui_fixture.h"

namespace orv::testing {
namespace {

// The tab "Etiketten" of the print dialog hands its first label to the run.
TEST(PrintDialogTest, TheLabelTabGivesTheFirstLabel) {
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    QString tabTitle;
    QString caption;
    int minimum = 0;
    int maximum = 0;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* spin = dialog->findChild<QSpinBox*>(QStringLiteral("firstLabel"));
        ASSERT_NE(spin, nullptr);
        minimum = spin->minimum();
        maximum = spin->maximum();
        // Within the range of 1 to 24, so the spin box takes it unclamped.
        spin->setValue(11);
        if (auto* tabs = dialog->findChild<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                // The tab is recognised by the spin box inside it, so its position among the tabs
                // does not matter.
                if (tabs->widget(i)->findChild<QSpinBox*>(QStringLiteral("firstLabel"))) tabTitle = tabs->tabText(i);
            }
        }
        // Joins the texts of all labels below the same parent; a further label there would change
        // the compared caption.
        for (QLabel* label : spin->parentWidget()->findChildren<QLabel*>()) caption += label->text();
        dialog->accept();
    });
    const auto printing = createSystemPrinting();
    // One visible position and 24 places for labels; the second number is the upper end of the
    // spin box.
    const PrintDialogResult result = printing->printDialog(PrintDialogSetup{1, 24});
    // Put back before the first assertion that can leave the test, so later tests do not start in
    // the removed folder.
    QDir::setCurrent(previous);
    ASSERT_TRUE(result.confirmed);
    EXPECT_EQ(result.request.firstLabel, 11);
    EXPECT_EQ(minimum, 1);
    EXPECT_EQ(maximum, 24);
    EXPECT_EQ(tabTitle, QStringLiteral("Etiketten"));
    EXPECT_EQ(caption, QStringLiteral("Beginnen bei Etikett:"));
}

// Positions up to the visible count can be typed into the range.
TEST(PrintDialogTest, TheRangeRunsFromOneToTheVisibleCount) {
    // Stays at -1 if the box "to" is not found, which then fails the checks.
    int lowest = -1;
    int highest = -1;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        if (auto* to = dialog->findChild<QSpinBox*>(QStringLiteral("to"))) {
            lowest = to->minimum();
            highest = to->maximum();
        }
        dialog->close();
    });
    QtPrinting printing;
    const PrintDialogResult result = printing.printDialog(PrintDialogSetup{150});
    EXPECT_FALSE(result.confirmed);
    EXPECT_EQ(lowest, 1);
    EXPECT_EQ(highest, 150);
}

// The tab's picture of a 3 x 8 sheet whose first five places are used: the
// next free place is offered, a click on a place chooses it instead.
TEST(PrintDialogTest, APlaceIsChosenInThePictureOfTheSheet) {
    QString offered;
    bool offeredChecked = false;
    int offeredPlace = 0;
    int clickedPlace = 0;
    // Starts as the opposite of what is expected, so a callback that never reached the click
    // cannot pass.
    bool checkedAfterClick = true;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        auto* nextFree = dialog->findChild<QCheckBox*>(QStringLiteral("nextFreeLabel"));
        auto* spin = dialog->findChild<QSpinBox*>(QStringLiteral("firstLabel"));
        auto* picture = dialog->findChild<QtSheetPicture*>(QStringLiteral("sheetPicture"));
        ASSERT_TRUE(nextFree && spin && picture);
        offered = nextFree->text();
        offeredChecked = nextFree->isChecked();
        offeredPlace = spin->value();
        // The tab is shown so that the picture takes clicks.
        if (auto* tabs = dialog->findChild<QTabWidget*>()) tabs->setCurrentWidget(picture->parentWidget());
        // Places count from one, as in the spin box: a click in the middle of place 8 must set the
        // value 8.
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->placeRect(8).center());
        clickedPlace = spin->value();
        checkedAfterClick = nextFree->isChecked();
        qobject_cast<QDialog*>(dialog)->accept();
    });
    // 24 places in 3 columns make 8 rows; with five places used, the next free one is 6.
    PrintDialogSetup setup{1, 24};
    setup.labelColumns = 3;
    setup.nextFreeLabel = 6;
    const PrintDialogResult result = QtPrinting().printDialog(setup);
    EXPECT_EQ(offered, QStringLiteral("Nächstes freies Etikett: 6"));
    EXPECT_TRUE(offeredChecked);
    EXPECT_EQ(offeredPlace, 6);
    EXPECT_EQ(clickedPlace, 8);
    // Choosing a place by hand drops the offer of the next free one, and the result has to carry
    // both the place and the cleared flag.
    EXPECT_FALSE(checkedAfterClick);
    ASSERT_TRUE(result.confirmed);
    EXPECT_EQ(result.request.firstLabel, 8);
    EXPECT_FALSE(result.request.nextFreeLabel);
}

// A sheet whose places would be thinner than a few pixels in the picture is
// not pictured: a block of grey would show no place.
TEST(PrintDialogTest, ASheetIsPicturedOnlyWhereItsPlacesShow) {
    struct Case {
        int columns;
        int places;
        bool pictured;
    };
    // The rows are places divided by columns. 10 columns by 30 rows are still pictured, while 1 by
    // 80 and 60 by 1 are not, so too many places in either direction rule the picture out.
    const Case cases[] = {{3, 24, true}, {10, 300, true}, {1, 400, false}, {1, 80, false}, {60, 60, false}};
    for (const Case& c : cases) {
        bool pictured = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_TRUE(dialog);
            // A sheet without a picture has no such widget at all, so its presence is the thing to
            // test.
            pictured = dialog->findChild<QtSheetPicture*>(QStringLiteral("sheetPicture")) != nullptr;
            dialog->close();
        });
        PrintDialogSetup setup{1, c.places};
        setup.labelColumns = c.columns;
        static_cast<void>(QtPrinting().printDialog(setup));
        EXPECT_EQ(pictured, c.pictured) << c.columns << " across, " << c.places << " places";
    }
}

// What was confirmed in the dialog is what the next one opens with: the
// PDF file and its name, the copies, the first label.
TEST(PrintDialogTest, TheDialogOpensWithWhatWasChosenLast) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("etiketten.pdf"));
    // What the dialog shows on opening, read before anything in it is changed.
    struct Shown {
        QString file;
        int copies = 0;
        int firstLabel = 0;
        bool nextFree = true;
    };
    // Queues a look at the next dialog, followed by a change. The change is copied into the
    // callback, but shown is held by reference and must outlive the printDialog call that follows.
    const auto dialogShows = [](Shown& shown, const std::function<void(QWidget*)>& change) {
        QTimer::singleShot(0, [&shown, change] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
            auto* firstLabel = dialog->findChild<QSpinBox*>(QStringLiteral("firstLabel"));
            auto* nextFree = dialog->findChild<QCheckBox*>(QStringLiteral("nextFreeLabel"));
            ASSERT_TRUE(fileName && copies && firstLabel && nextFree);
            shown = {fileName->text(), copies->value(), firstLabel->value(), nextFree->isChecked()};
            change(dialog);
            // A change that accepted the dialog has already hidden it. Otherwise it is rejected
            // here, as in the second round, whose change does nothing.
            if (dialog->isVisible()) dialog->reject();
        });
    };
    PrintDialogSetup setup{1, 24};
    Shown first;
    dialogShows(first, [&file](QWidget* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(file);
        dialog->findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(3);
        // Setting a label by hand also clears the box for the next free one, as the reopened
        // dialog shows below.
        dialog->findChild<QSpinBox*>(QStringLiteral("firstLabel"))->setValue(4);
        qobject_cast<QDialog*>(dialog)->accept();
    });
    const PrintDialogResult chosen = QtPrinting().printDialog(setup);
    ASSERT_TRUE(chosen.confirmed);
    EXPECT_EQ(chosen.output.pdfFile, toCp1252(file));
    EXPECT_EQ(first.copies, 1);
    EXPECT_TRUE(first.nextFree);

    // Each round uses a new QtPrinting, so the caller hands the last choice on through the setup.
    setup.lastRequest = chosen.request;
    setup.lastOutput = chosen.output;
    Shown again;
    dialogShows(again, [](QWidget*) {});
    // Rejected on purpose: the second dialog is opened only to read what it starts with.
    EXPECT_FALSE(QtPrinting().printDialog(setup).confirmed);
    EXPECT_EQ(again.file, file);
    EXPECT_EQ(again.copies, 3);
    EXPECT_EQ(again.firstLabel, 4);
    EXPECT_FALSE(again.nextFree);
}

}  // namespace
}  // namespace orv::testing
