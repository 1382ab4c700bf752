#pragma once

// Presses travel the real way: to the top-level window first, then to the
// widget under the mouse, as the window system delivers them.
#define QTEST_QPA_MOUSE_HANDLING

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <functional>
#include <ostream>
#include <vector>

#include "platform/event.h"
#include "qt/qt_test_platform.h"

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QPoint& point, std::ostream* out) { *out << '(' << point.x() << ", " << point.y() << ')'; }
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << '(' << rect.x() << ", " << rect.y() << ' ' << rect.width() << 'x' << rect.height() << ')';
}

namespace orv {

inline void PrintTo(const Size& size, std::ostream* out) { *out << size.width << 'x' << size.height; }

}  // namespace orv

namespace orv::testing {

class QtUiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Pumps until nothing is pending; the events the handler got.
    std::vector<Event> takeEvents();

    QtUi& ui_ = ui();
    std::vector<Event> events_;
};

// The top-level widget with this title.
QWidget& topLevel(const QString& title);
// A shown dialog's or window's widget, ready for input.
QWidget& shownTopLevel(const QString& title);

// Runs the action on the next modal message box as soon as it is open.
void onNextMessageBox(std::function<void(QMessageBox&)> action);
std::vector<QPushButton*> buttonsLeftToRight(QMessageBox& box);

// The centre of a part of a scroll bar (arrow, page area, scroll box), in
// the bar's coordinates.
QPoint centreOf(QScrollBar& bar, QStyle::SubControl part);

}  // namespace orv::testing
