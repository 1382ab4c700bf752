/*
 * Implements the shared fixture and the helpers for finding and pressing widgets. Events reach the
 * tests in one way: the installed handler appends them to events_ while takeEvents pumps, and
 * takeEvents hands out a copy. Since it clears the list first, events handled before the call are
 * lost to the caller.
 */
#include "qt/qt_ui_fixture.h"

#include <QStyleOptionSlider>
#include <QTimer>
#include <algorithm>

namespace orv::testing {

void QtUiTest::SetUp() {
    // The handler captures this fixture, so each test has to install its own in place of the
    // previous one's.
    ui_.installHandler([this](const Event& event) { events_.push_back(event); });
    takeEvents();  // nothing left over from an earlier test
}

void QtUiTest::TearDown() {
    // Tests have to number their dialogs and windows from 1 to 9, or they stay open for the next
    // test.
    for (int number = 1; number <= 9; ++number) {
        if (ui_.dialogExists(number)) ui_.closeDialog(number);
        if (ui_.windowOpen(number)) ui_.closeWindow(number);
    }
    takeEvents();
}

std::vector<Event> QtUiTest::takeEvents() {
    events_.clear();
    while (ui_.processOneEvent(false)) {
    }
    return events_;
}

QWidget& topLevel(const QString& title) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle() == title) return *widget;
    }
    throw std::runtime_error("no window titled " + title.toStdString());
}

QWidget& shownTopLevel(const QString& title) {
    QWidget& widget = topLevel(title);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    return widget;
}

void onNextMessageBox(std::function<void(QMessageBox&)> action) {
    // Polls every 10 ms, because the box opens at some later time inside a nested event loop. The
    // timer is stopped before the action, which may run further events, and deleted later because
    // its own signal is still being handled.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        action(*box);
    });
    timer->start(10);
}

std::vector<QPushButton*> buttonsLeftToRight(QMessageBox& box) {
    std::vector<QPushButton*> buttons;
    for (QPushButton* button : box.findChildren<QPushButton*>()) {
        if (button->isVisible()) buttons.push_back(button);
    }
    std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    return buttons;
}

QPoint centreOf(QScrollBar& bar, QStyle::SubControl part) {
    // Rebuilds by hand the option the bar would give its style, because QScrollBar's
    // initStyleOption is protected. Range, position and page step decide where the box and page
    // areas lie.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    if (bar.orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar).center();
}

}  // namespace orv::testing
