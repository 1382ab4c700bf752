/*
 * Checks what the real print dialog offers and what it hands back. printDialog blocks until the
 * dialog is closed, so each test first queues a zero-delay timer. Its callback runs inside the
 * dialog's own event loop, reads or sets the spin boxes found by object name, and then accepts or
 * closes the dialog. What it finds goes out through captured locals, which are compared once the
 * call has returned.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPrintDialog>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/printing.h"
#include "platform/qt/qt_printing.h"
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
        // A spin box clamps values outside its range, so the 11 has to lie within 1 to 24 to come
        // back unchanged.
        spin->setValue(11);
        if (auto* tabs = dialog->findChild<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->findChild<QSpinBox*>(QStringLiteral("firstLabel"))) tabTitle = tabs->tabText(i);
            }
        }
        // The labels beside the spin box are joined, so the comparison below also fails when a
        // second caption appears.
        for (QLabel* label : spin->parentWidget()->findChildren<QLabel*>()) caption += label->text();
        dialog->accept();
    });
    const auto printing = createSystemPrinting();
    const PrintDialogResult result = printing->printDialog(PrintDialogSetup{1, 24});
    // Put back before the first assertion, which on failure would leave the test with the process
    // still in the temporary folder.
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
    // Stays at -1 when no box "to" is found, so the expectations below fail instead of passing by
    // chance.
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

}  // namespace
}  // namespace orv::testing
