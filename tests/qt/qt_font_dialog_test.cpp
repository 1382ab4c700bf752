/*
 * Drives the font dialog service through its real modal window. chooseFont does not return until
 * that window closes, so each test first arms a polling timer with the clicks to make, then makes
 * the call, and checks the returned choice last. What the clicks see inside the dialog travels out
 * through locals captured by reference, which hold their values once the call has returned.
 * Windows and buttons are found by their literal German text.
 */
#include <QColorDialog>
#include <QDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QListView>
#include <QTimer>
#include <optional>
#include <utility>

#include "platform/font_dialog.h"
#include "platform/qt/qt_cp1252.h"
#include "qt/qt_ui_fixture.h"

namespace orv::testing {
namespace {

// Runs the action on the modal dialog with this title as soon as it is open.
void onNextDialog(const QString& title, std::function<void(QDialog&)> action) {
    // Has no parent and outlives this function; the lambda disposes of it once the dialog is
    // found.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, title, action] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A different modal window is left alone and the test is repeated 10 ms later, so a timer
        // for a nested dialog can wait while its parent is still in front.
        if (!dialog || !dialog->isVisible() || dialog->windowTitle() != title) return;
        // Stopped before the action runs: a click in the action may open another modal dialog,
        // whose event loop would otherwise let this timer fire again.
        timer->stop();
        timer->deleteLater();
        action(*dialog);
    });
    timer->start(10);
}

// The caption must match exactly, spaces and dots included, as in "Farbe ..."; a miss throws.
QPushButton& buttonCaptioned(QDialog& dialog, const QString& caption) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == caption) return *button;
    }
    throw std::runtime_error("no button " + caption.toStdString());
}

// Searches the descendants of the given dialog, which must contain a QFontDialog because the
// result is dereferenced at once.
QFontDialog& fontsOf(QDialog& dialog) { return *dialog.findChild<QFontDialog*>(); }

// pointSize counts tenths of a point, so 140 is 14 pt. The height follows by integer division: 140
// / 6 gives 23, 105 / 6 gives 17.
FontRequest arialRequest(int pointSize) {
    FontRequest request;
    request.font.face = "Arial";
    request.font.height = pointSize / 6;
    request.font.weight = 400;
    request.font.pitchAndFamily = 32;
    request.pointSize = pointSize;
    request.colour = rgb(0, 0, 128);
    return request;
}

// A family other than the given one with a bold italic style, preferring a
// serif face.
std::optional<std::pair<QString, QString>> boldItalicFamilyBesides(const QString& taken) {
    for (const QString& family : QFontDatabase::families()) {
        if (family == taken || !family.contains(QStringLiteral("Serif"))) continue;
        for (const QString& style : QFontDatabase::styles(family)) {
            // Heavier styles than bold pass as well, which is why the caller compares with the
            // weight of the found style and not with a fixed number.
            if (QFontDatabase::italic(family, style) && QFontDatabase::weight(family, style) >= QFont::Bold) {
                return std::pair{family, style};
            }
        }
    }
    return std::nullopt;
}

class QtFontDialogTest : public QtUiTest {
protected:
    FontDialog& fonts = services().fonts;
};

TEST_F(QtFontDialogTest, OpensOnTheResolvedFamilyAndAnUnchangedConfirmKeepsFaceAndSize) {
    // Arial need not be installed. QFontInfo names the family Qt really uses in its place; the
    // dialog must open there, while the result still says "Arial".
    const QString resolved = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    // A whole size and a half one, 14 and 10.5 pt.
    for (int pointSize : {140, 105}) {
        QString startFamily;
        bool fontListShown = false;
        onNextDialog(QStringLiteral("Schriftart"), [&](QDialog& dialog) {
            startFamily = fontsOf(dialog).currentFont().family();
            fontListShown = fontsOf(dialog).findChild<QListView*>()->isVisible();
            buttonCaptioned(dialog, QStringLiteral("Ok")).click();
        });
        const FontChoice choice = fonts.chooseFont(arialRequest(pointSize));

        EXPECT_TRUE(fontListShown);
        EXPECT_EQ(startFamily, resolved);
        ASSERT_TRUE(choice.confirmed);
        EXPECT_EQ(choice.font.face, "Arial");
        EXPECT_EQ(choice.pointSize, pointSize);  // also where the dialog rounds to whole points
        EXPECT_EQ(choice.font.weight, 400);
        EXPECT_FALSE(choice.font.italic);
        EXPECT_FALSE(choice.font.underline);
        EXPECT_EQ(choice.font.pitchAndFamily, 32);
        EXPECT_EQ(choice.colour, rgb(0, 0, 128));
        EXPECT_TRUE(QFontDatabase::styles(resolved).contains(fromCp1252(choice.styleName))) << choice.styleName;
    }
}

TEST_F(QtFontDialogTest, AnotherFaceIsReportedWithItsStyleEffectsSizeAndColour) {
    const auto other = boldItalicFamilyBesides(QFontInfo(QFont(QStringLiteral("Arial"))).family());
    if (!other) GTEST_SKIP() << "no bold italic serif face installed";
    // Named, not bound: clang 14 cannot capture a structured binding.
    const QString& family = other->first;
    const QString& style = other->second;

    onNextDialog(QStringLiteral("Schriftart"), [&](QDialog& dialog) {
        QFont picked = QFontDatabase::font(family, style, 20);
        picked.setUnderline(true);
        fontsOf(dialog).setCurrentFont(picked);
        // Armed before the button is clicked, since that click does not return until the colour
        // dialog has closed.
        onNextDialog(QStringLiteral("Farbe"), [](QDialog& picker) {
            static_cast<QColorDialog&>(picker).setCurrentColor(QColor(200, 10, 30));
            picker.accept();
        });
        buttonCaptioned(dialog, QStringLiteral("Farbe ...")).click();
        buttonCaptioned(dialog, QStringLiteral("Ok")).click();
    });
    const FontChoice choice = fonts.chooseFont(arialRequest(140));

    ASSERT_TRUE(choice.confirmed);
    EXPECT_EQ(choice.font.face, toCp1252(family));
    EXPECT_EQ(choice.styleName, toCp1252(style));
    EXPECT_EQ(choice.font.weight, QFontDatabase::weight(family, style));
    EXPECT_TRUE(choice.font.italic);
    EXPECT_TRUE(choice.font.underline);
    EXPECT_FALSE(choice.font.strikeOut);
    // The 20 points picked above, in tenths.
    EXPECT_EQ(choice.pointSize, 200);
    // The request carried 32 with Arial, so 16 shows that the value follows the new face and is
    // not passed through.
    EXPECT_EQ(choice.font.pitchAndFamily, 16);
    EXPECT_EQ(choice.colour, rgb(200, 10, 30));
}

TEST_F(QtFontDialogTest, EscapeInTheFontListCancelsTheWholeDialog) {
    bool stillOpen = false;
    onNextDialog(QStringLiteral("Schriftart"), [&](QDialog& dialog) {
        // Sent to the list, not to the dialog, so the key has to take effect from a child that
        // holds the input.
        QTest::keyClick(fontsOf(dialog).findChild<QListView*>(), Qt::Key_Escape);
        stillOpen = dialog.isVisible();
        // If Escape did nothing, chooseFont would never return; this click ends it and stillOpen
        // makes the last check fail.
        if (stillOpen) buttonCaptioned(dialog, QStringLiteral("Abbrechen")).click();
    });
    EXPECT_FALSE(fonts.chooseFont(arialRequest(140)).confirmed);
    EXPECT_FALSE(stillOpen);
}

}  // namespace
}  // namespace orv::testing
