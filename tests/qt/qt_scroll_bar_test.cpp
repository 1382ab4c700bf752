/*
 * Presses the parts of a real scroll bar and checks the events that reach the program. showBar
 * sets up a dialog whose bar stands at 10 in a range of 1 to 20 and empties the event queue, so a
 * later takeEvents returns what the test itself caused. The rule behind the tests is that the bar
 * never moves on its own: a release reports what was wanted, and the program answers with
 * setScrollPos. One suite runs over arrows and page areas in both directions; the others cover
 * bars without a range, quick presses and dragging.
 */
#include <QMouseEvent>
#include <string>

#include "platform/window_numbers.h"
#include "qt/qt_ui_fixture.h"
#include "records/data_controls.h"

namespace orv::testing {
namespace {

constexpr int Dialog = DataDialogNumber;
constexpr int BarId = DataControl::RecordScrollBar;
const QString Title = QStringLiteral("Datendialog");

// One part of the bar and the event it must yield.
struct Press {
    // Also becomes part of the generated test's name, so it must be unique in the suite and free
    // of spaces and punctuation.
    const char* name;
    Qt::Orientation orientation;
    QStyle::SubControl part;
    EventKind expected;
};

class ScrollBarFixture : public QtUiTest {
protected:
    QScrollBar& showBar(Qt::Orientation orientation) {
        ui_.createDialog(Dialog, DialogDef{0, 0, 640, 480, "Datendialog", "Arial", 13, true});
        if (orientation == Qt::Vertical) {
            ui_.addControl(Dialog, {ControlKind::VerticalScrollBar, BarId, "", 600, 20, 20, 377});
        } else {
            ui_.addControl(Dialog, {ControlKind::HorizontalScrollBar, BarId, "Text", 20, 385, 595, 20});
        }
        ui_.setScrollRange(Dialog, BarId, 1, 20);
        // In the middle of the range, so there is a page area to press on either side of the box.
        ui_.setScrollPos(Dialog, BarId, 10);
        ui_.showDialog(Dialog);
        QScrollBar& bar = *shownTopLevel(Title).findChild<QScrollBar*>();
        // Drops whatever creating and showing the dialog has queued.
        takeEvents();
        return bar;
    }
};

class ScrollBarTest : public ScrollBarFixture, public ::testing::WithParamInterface<Press> {};

// However long the button is held, a press yields one event, at the
// release, and the bar stays where the program put it.
TEST_P(ScrollBarTest, APressYieldsOneEventAtTheRelease) {
    QScrollBar& bar = showBar(GetParam().orientation);
    const QPoint at = centreOf(bar, GetParam().part);

    QTest::mousePress(&bar, Qt::LeftButton, {}, at);
    QTest::qWait(700);  // long enough for the arrows' and pages' auto-repeat
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(bar.value(), 10);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, at);
    const auto events = takeEvents();

    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, GetParam().expected);
    EXPECT_EQ(events[0].window, WindowRef::dialog(Dialog));
    EXPECT_EQ(events[0].controlId, BarId);
    // The event gives the place of the press in screen coordinates, and controlAt must lead from
    // that same point back to this bar.
    const QPoint pressedAt = bar.mapToGlobal(at);
    EXPECT_EQ(QPoint(events[0].cursor.x, events[0].cursor.y), pressedAt);
    EXPECT_EQ(ui_.controlAt(Point{pressedAt.x(), pressedAt.y()}), (ControlRef{Dialog, BarId}));
    EXPECT_EQ(bar.value(), 10);
    // Checked besides the value because Qt keeps the two apart: the slider can stand elsewhere
    // while the value is unchanged.
    EXPECT_EQ(bar.sliderPosition(), 10);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, ScrollBarTest,
    ::testing::Values(Press{"LineDown", Qt::Vertical, QStyle::SC_ScrollBarAddLine, EventKind::LineDown},
                      Press{"LineUp", Qt::Vertical, QStyle::SC_ScrollBarSubLine, EventKind::LineUp},
                      Press{"PageDown", Qt::Vertical, QStyle::SC_ScrollBarAddPage, EventKind::PageDown},
                      Press{"PageUp", Qt::Vertical, QStyle::SC_ScrollBarSubPage, EventKind::PageUp},
                      Press{"LineRight", Qt::Horizontal, QStyle::SC_ScrollBarAddLine, EventKind::LineRight},
                      Press{"LineLeft", Qt::Horizontal, QStyle::SC_ScrollBarSubLine, EventKind::LineLeft},
                      Press{"PageRight", Qt::Horizontal, QStyle::SC_ScrollBarAddPage, EventKind::PageRight},
                      Press{"PageLeft", Qt::Horizontal, QStyle::SC_ScrollBarSubPage, EventKind::PageLeft}),
    [](const ::testing::TestParamInfo<Press>& press) { return std::string(press.param.name); });

class NarrowScrollBarTest : public ScrollBarFixture {};

// A store of one record or none still stores its rows on a press.
TEST_F(NarrowScrollBarTest, APressOnABarWithoutRangeYieldsItsEventToo) {
    const Press presses[] = {{"LineDown", Qt::Vertical, QStyle::SC_ScrollBarAddLine, EventKind::LineDown},
                             {"LineUp", Qt::Vertical, QStyle::SC_ScrollBarSubLine, EventKind::LineUp},
                             {"Box", Qt::Vertical, QStyle::SC_ScrollBarSlider, EventKind::VerticalThumb}};
    QScrollBar& bar = showBar(Qt::Vertical);
    // With 1 the range is 1 to 1; with 0 its end lies before its start. The position must read 1
    // in both cases.
    for (const int last : {1, 0}) {  // one record; none
        ui_.setScrollRange(Dialog, BarId, 1, last);
        ui_.setScrollPos(Dialog, BarId, 1);
        for (const Press& press : presses) {
            SCOPED_TRACE(std::string(press.name) + " up to " + std::to_string(last));
            takeEvents();
            // Measured anew for each press, as the parts may lie differently once the range has
            // changed.
            const QPoint at = centreOf(bar, press.part);
            QTest::mousePress(&bar, Qt::LeftButton, {}, at);
            QTest::mouseRelease(&bar, Qt::LeftButton, {}, at);
            const auto events = takeEvents();
            ASSERT_EQ(events.size(), 1u);
            // On this bar a press on the box counts even though it was not dragged, unlike the box
            // put back in the last test, which has a range.
            EXPECT_EQ(events[0].kind, press.expected);
            EXPECT_EQ(events[0].controlId, BarId);
            EXPECT_EQ(bar.value(), 1);
        }
    }
}

class ScrollBoxTest : public ScrollBarFixture {};

// The window system gives the second of two quick presses as a double click.
TEST_F(ScrollBoxTest, TwoQuickPressesAreTwoEvents) {
    QScrollBar& bar = showBar(Qt::Vertical);
    const QPoint at = centreOf(bar, QStyle::SC_ScrollBarAddPage);
    QTest::mousePress(&bar, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, at);
    const QPointF global = bar.mapToGlobal(QPointF(at));
    // Built by hand to get the sequence press, release, double click, release, with the double
    // click in place of the second press. A bar that handled only plain presses would report one
    // event.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(&bar, &doubleClick);
    // No button is held any more after the release, hence NoButton as the state next to the left
    // button that caused it.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &release);
    const auto events = takeEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].kind, EventKind::PageDown);
}

TEST_F(ScrollBoxTest, ADraggedScrollBoxReportsWhereItWasReleasedAndSpringsBack) {
    QScrollBar& bar = showBar(Qt::Vertical);
    const QPoint grip = centreOf(bar, QStyle::SC_ScrollBarSlider);
    // The centre of the lower arrow lies beyond the track, so the drag runs to the end of the
    // range, 20.
    const QPoint end = centreOf(bar, QStyle::SC_ScrollBarAddLine);

    QTest::mousePress(&bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(&bar, end);
    // Dragging alone leaves the value as it is; nothing is reported before the release.
    EXPECT_EQ(bar.value(), 10);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, end);
    const auto events = takeEvents();

    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, EventKind::VerticalThumb);
    EXPECT_EQ(events[0].scrollPos, 20);
    // The reported point is where the box was gripped, not where it was let go, while scrollPos
    // tells the position at the release.
    EXPECT_EQ(QPoint(events[0].cursor.x, events[0].cursor.y), bar.mapToGlobal(grip));
    // The box returns to 10 until the program accepts the new position by setting it, which moves
    // it to 20.
    EXPECT_EQ(bar.sliderPosition(), 10);
    ui_.setScrollPos(Dialog, BarId, events[0].scrollPos);
    EXPECT_EQ(bar.sliderPosition(), 20);
}

TEST_F(ScrollBoxTest, AScrollBoxPutBackWhereItWasGivesNoEvent) {
    QScrollBar& bar = showBar(Qt::Vertical);
    const QPoint grip = centreOf(bar, QStyle::SC_ScrollBarSlider);

    QTest::mousePress(&bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(&bar, centreOf(bar, QStyle::SC_ScrollBarAddLine));
    // Back at the grip the box stands at 10 again. Only the position at the release counts, so the
    // way to the end and back leaves no trace.
    QTest::mouseMove(&bar, grip);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, grip);

    EXPECT_TRUE(takeEvents().empty());
}

}  // namespace
}  // namespace orv::testing
