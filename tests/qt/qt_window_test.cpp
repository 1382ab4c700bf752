#include "platform/window_numbers.h"
#include "qt/qt_ui_fixture.h"
#include "text/cp1252_literal.h"

#include <QGuiApplication>
#include <QImage>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace orv::testing {
namespace {

constexpr int Window = 3;
const QString Title = QStringLiteral("Kundenjournal");

class WindowTest : public QtUiTest {
protected:
    // Opening may itself queue events; they are taken and dropped here, so that the exact event
    // counts in the tests start from nothing.
    QWidget& open(unsigned style) {
        ui_.openWindow(Window, WindowDef{100, 50, 300, 200, "Kundenjournal", style});
        QWidget& window = shownTopLevel(Title);
        takeEvents();
        return window;
    }

    // Scroll bars sit beside the client area as direct children of the window, so the first direct
    // child that is not a scroll bar is taken. A window without one throws, which GoogleTest
    // reports as a failure of the running test.
    static QWidget& clientArea(QWidget& window) {
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!qobject_cast<QScrollBar*>(child)) return *child;
        }
        throw std::runtime_error("no client area");
    }

    // The window as the screen shows it.
    static QImage shown(QWidget& window) { return clientArea(window).grab().toImage(); }

    // One dark pixel is enough. The limit of 64 on a scale to 255 lets softened glyph edges count
    // while light greys do not. QRect's bottom() and right() are the last row and column inside
    // the area, hence the <= in both loops.
    static bool hasBlack(const QImage& image, QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixelColor(x, y).lightness() < 64) return true;
            }
        }
        return false;
    }

    // Stricter than hasBlack: a single pixel that is not pure white fails. An empty area passes,
    // because neither loop runs, so callers must pass a rectangle with some size.
    static bool allWhite(const QImage& image, QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixelColor(x, y) != Qt::white) return false;
            }
        }
        return true;
    }
};

TEST_F(WindowTest, TextIsWrittenBlackOnWhiteIntoTheClientArea) {
    QWidget& window = open(WindowCaption | WindowSystemMenu | WindowVerticalScroll);
    const int extent = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The outer size holds the frame, the client area and the scroll bar.
    EXPECT_EQ(window.frameGeometry(), QRect(100, 50, 300, 200));
    // Only the vertical bar was asked for, so it takes its extent from the width and nothing from
    // the height. A window 300 wide with a bar of 16 leaves a client width of 284.
    EXPECT_EQ(ui_.clientSize(Window), (Size{window.width() - extent, window.height()}));

    ui_.clearWindow(Window);
    ui_.writeText(Window, 10, 5, u8"Höhe"_cp1252);
    const QImage image = shown(window);

    const int row = ui_.lineHeight(Window);
    // The text starts at x 10, y 5 and is one line high, so ink is expected in this box.
    const QRect text(10, 5, 60, row);
    EXPECT_TRUE(hasBlack(image, text));
    // Nothing may be painted below the line: with a line height of 16 the white area starts at row
    // 21 and runs to the last row of the image. The next check does the same for the ten columns
    // left of the text.
    EXPECT_TRUE(allWhite(image, QRect(0, 5 + row, image.width(), image.height() - 5 - row)));
    EXPECT_TRUE(allWhite(image, QRect(0, 0, 10, image.height())));
    // Clearing and writing by the program must not come back to it as events.
    EXPECT_TRUE(takeEvents().empty());

    ui_.clearWindow(Window);
    EXPECT_TRUE(allWhite(shown(window), QRect(QPoint(), image.size())));
}

TEST_F(WindowTest, TheProgramSizesTheClientAreaExactlyAndQuietly) {
    open(WindowCaption | WindowSystemMenu | WindowVerticalScroll);
    // The height is ten text lines, so the wanted size follows the font in use.
    const Size wanted{640, 10 * ui_.lineHeight(Window)};

    ui_.resizeClient(Window, wanted);

    EXPECT_EQ(ui_.clientSize(Window), wanted);
    // Resizing the client area changes the outer size, but the top left corner must stay where the
    // window was opened.
    EXPECT_EQ(topLevel(Title).frameGeometry().topLeft(), QPoint(100, 50));
    // A resize by the program reports nothing, unlike the resize by the user in the next test.
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(WindowTest, AUserResizeKeepsTheContentAndAsksForTheNewArea) {
    QWidget& window = open(WindowCaption | WindowSystemMenu | WindowSizingBorder);
    // Written once, before the resize, and not repeated, so black pixels found afterwards can only
    // come from content that was kept.
    ui_.writeText(Window, 0, 0, "Zeile");

    // Resizing the widget itself, past ui_, plays the part of the user dragging the border. With
    // no scroll bars the client area takes the full 400 by 300.
    window.resize(400, 300);
    const auto events = takeEvents();

    EXPECT_EQ(ui_.clientSize(Window), (Size{400, 300}));
    // ASSERT stops the test here on a wrong count, since the next lines index both events. The
    // size change must be reported before the request to redraw.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, EventKind::Resized);
    EXPECT_EQ(events[1].kind, EventKind::Redraw);
    EXPECT_EQ(events[1].window, WindowRef::window(Window));
    const QImage image = shown(window);
    EXPECT_TRUE(hasBlack(image, QRect(0, 0, 40, ui_.lineHeight(Window))));
    // Columns 300 to 399 lie outside the old window, which was 300 wide, so they must be white
    // until the program paints there.
    EXPECT_TRUE(allWhite(image, QRect(300, 0, 100, 300)));
}

// A message box shown while the program draws runs Qt's events, among them
// a resize by the window manager: the drawing goes on into the image it
// began, and the window takes its new size and asks for the new area after.
TEST_F(WindowTest, AResizeWhileDrawnIntoWaitsForTheDrawingsEnd) {
    QWidget& window = open(WindowCaption | WindowSystemMenu | WindowSizingBorder);
    const Size before = ui_.clientSize(Window);
    {
        const std::unique_ptr<Canvas> canvas = ui_.windowCanvas(Window);
        canvas->fillRectangle(10, 10, 30, 30, rgb(0, 0, 0));
        window.resize(400, 300);
        canvas->fillRectangle(50, 10, 70, 30, rgb(0, 0, 0));
        EXPECT_EQ(ui_.clientSize(Window), before);
    }
    const auto events = takeEvents();

    EXPECT_EQ(ui_.clientSize(Window), (Size{400, 300}));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].kind, EventKind::Redraw);
    const QImage image = shown(window);
    EXPECT_TRUE(hasBlack(image, QRect(10, 10, 20, 20)));
    EXPECT_TRUE(hasBlack(image, QRect(50, 10, 20, 20)));
}

TEST_F(WindowTest, ScrollBarPressesAreScrollMessagesOtherPressesLeftPresses) {
    QWidget& window = open(WindowCaption | WindowSystemMenu | WindowVerticalScroll | WindowHorizontalScroll);
    ui_.setWindowScrollRange(Window, Orientation::Vertical, 0, 40);
    ui_.setWindowScrollRange(Window, Orientation::Horizontal, 0, 40);
    QScrollBar* vertical = nullptr;
    QScrollBar* horizontal = nullptr;
    for (QScrollBar* bar : window.findChildren<QScrollBar*>()) {
        (bar->orientation() == Qt::Vertical ? vertical : horizontal) = bar;
    }
    ASSERT_TRUE(vertical && horizontal);

    QTest::mouseClick(vertical, Qt::LeftButton, {}, centreOf(*vertical, QStyle::SC_ScrollBarAddLine));
    QTest::mouseClick(horizontal, Qt::LeftButton, {}, centreOf(*horizontal, QStyle::SC_ScrollBarAddPage));
    QTest::mouseClick(&clientArea(window), Qt::LeftButton, {}, QPoint(20, 30));
    std::vector<Event> events = takeEvents();
    // The pointer's way to the client area is no press.
    std::erase_if(events, [](const Event& e) { return e.kind == EventKind::PointerMove; });

    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, EventKind::LineDown);
    EXPECT_EQ(events[0].controlId, 0);
    EXPECT_EQ(events[0].window, WindowRef::window(Window));
    EXPECT_EQ(events[1].kind, EventKind::PageRight);
    EXPECT_EQ(events[2].kind, EventKind::LeftPress);
    EXPECT_EQ(events[2].window, WindowRef::window(Window));
    EXPECT_EQ(events[3].kind, EventKind::LeftRelease);
    EXPECT_EQ(vertical->value(), 0);
    EXPECT_EQ(horizontal->value(), 0);
}

// The preview drags and offers its menu: moves come as the latest one
// still waiting, releases and right presses as they are, and Ctrl+Z and
// Ctrl+Y as the program's undo and redo.
TEST_F(WindowTest, MovesReleasesRightPressesAndUndoKeysAreEvents) {
    QWidget& window = open(WindowCaption | WindowSystemMenu | WindowVerticalScroll);
    QWidget& client = clientArea(window);
    QTest::mouseMove(&client, QPoint(10, 10));
    QTest::mouseMove(&client, QPoint(40, 50));
    QTest::mouseClick(&client, Qt::RightButton, {}, QPoint(40, 50));
    QTest::keyClick(window.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(window.windowHandle(), Qt::Key_Y, Qt::ControlModifier);
    const auto events = takeEvents();

    const QPoint screen = client.mapToGlobal(QPoint(40, 50));
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, EventKind::PointerMove);
    EXPECT_EQ(events[0].cursor, (Point{screen.x(), screen.y()}));
    EXPECT_EQ(events[1].kind, EventKind::RightPress);
    EXPECT_EQ(events[1].window, WindowRef::window(Window));
    EXPECT_EQ(events[2].kind, EventKind::EditKey);
    EXPECT_EQ(events[2].command, EditCommand::Undo);
    EXPECT_EQ(events[3].command, EditCommand::Redo);
}

// The outline of a dragged field stands over the content, which keeps what
// the program drew.
TEST_F(WindowTest, AnOutlineIsShownOverTheContentAndRemoved) {
    QWidget& window = open(WindowCaption | WindowSystemMenu);
    ui_.clearWindow(Window);
    ui_.showWindowOutline(Window, Rect{{10, 10}, {50, 30}});
    const QImage outlined = shown(window);
    EXPECT_EQ(outlined.pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_TRUE(allWhite(outlined, QRect(12, 12, 45, 25)));
    ui_.showWindowOutline(Window, std::nullopt);
    EXPECT_TRUE(allWhite(shown(window), QRect(0, 0, 100, 60)));
}

TEST_F(WindowTest, ACloseRequestIsAnEventAndTheWindowStays) {
    QWidget& window = open(WindowCaption | WindowSystemMenu);

    // QWidget::close() returns false when the widget refuses the close event, which is how the
    // window stays open and visible.
    EXPECT_FALSE(window.close());
    const auto events = takeEvents();

    EXPECT_TRUE(ui_.windowOpen(Window));
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, EventKind::CloseRequest);
    EXPECT_EQ(events[0].window, WindowRef::window(Window));
}

// A window the program waits on, like the booking log, is dismissed by a
// press, by Esc or Enter typed into any window of the program, or by its
// close box; the close request then is no event of its own.
TEST_F(WindowTest, AWaitedOnWindowIsDismissedByEscEnterOrItsCloseBox) {
    ui_.createDialog(DataDialogNumber, DialogDef{0, 0, 200, 100, "Datendialog"});
    ui_.showDialog(DataDialogNumber);
    QWindow* dialog = shownTopLevel(QStringLiteral("Datendialog")).windowHandle();
    const std::function<void(QWidget&)> dismissals[] = {
        [dialog](QWidget&) { QTest::keyClick(dialog, Qt::Key_Escape); },
        [dialog](QWidget&) { QTest::keyClick(dialog, Qt::Key_Return); },
        [](QWidget& window) { window.close(); },
    };
    for (const auto& dismiss : dismissals) {
        QWidget& window = open(WindowCaption | WindowSystemMenu);
        bool dismissed = false;
        QTimer::singleShot(0, &window, [&] {
            dismissed = true;
            dismiss(window);
        });
        // Should the dismissal not take, a press ends the wait all the same.
        QTimer::singleShot(2000, &window, [&] {
            dismissed = false;
            QTest::mouseClick(&clientArea(window), Qt::LeftButton);
        });
        ui_.waitForDismissal(Window);
        EXPECT_TRUE(dismissed);
        EXPECT_TRUE(takeEvents().empty());
        ui_.closeWindow(Window);
    }
}

// While the program waits for a press the cross-hair stands over all its
// windows, over the edits too, which have a cursor of their own.
TEST_F(WindowTest, TheCrossHairStandsOverEveryWindowWhileAPressIsAwaited) {
    ui_.setCursorShape(CursorShape::Cross);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    // Qt stacks override cursors, so a second push would need a second restore. Setting the cross
    // twice and the arrow once must still leave no override at all.
    ui_.setCursorShape(CursorShape::Cross);
    ui_.setCursorShape(CursorShape::Arrow);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WindowTest, AThinBorderedPopUpHasNoFrameAndABlackBorder) {
    QWidget& window = open(WindowThinBorder);

    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    // The border takes one pixel on each side: 300 - 2 = 298 and 200 - 2 = 198.
    EXPECT_EQ(ui_.clientSize(Window), (Size{298, 198}));
    // The whole window is grabbed, not the client area as in shown(), because the border lies
    // outside the client area. Column 299 is the right border and (1, 1) the first pixel within
    // it.
    const QImage outer = window.grab().toImage();
    EXPECT_EQ(outer.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(outer.pixelColor(299, 100), QColor(Qt::black));
    EXPECT_EQ(outer.pixelColor(1, 1), QColor(Qt::white));
}

}  // namespace
}  // namespace orv::testing
