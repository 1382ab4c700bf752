#pragma once

#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/dialog_ui.h"
#include "platform/qt/qt_event_sink.h"

class QPushButton;

// One of the program's numbered dialogs: a top-level window without layout
// whose controls sit at the client positions the program gives and are found
// by identifier (the first created where two share one).

namespace orv {

class QtDialog : public QWidget {
public:
    QtDialog(int number, const DialogDef& def, EventSink sink);

    void addControl(const ControlDef& def);
    // Visible, on top, keyboard focus on the first tab-stop control.
    void showAndFocus();
    void bringToTop();
    void focusControl(int id);
    void setBackground(Colour colour);

    void setText(int id, const QString& text);
    QString text(int id) const;
    void setChecked(int id, bool checked);
    [[nodiscard]] bool isChecked(int id) const;
    void setScrollRange(int id, int minimum, int maximum);
    void setScrollPos(int id, int position);
    void setListRows(int id, const QStringList& rows, int selectedRow);
    // Counted from 1; 0 when no row is selected.
    int selectedListRow(int id) const;
    // The identifier of the topmost control at a client point; frames,
    // being outlines, are looked through.
    [[nodiscard]] std::optional<int> controlAt(QPoint client) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Control {
        int id;
        ControlKind kind;
        QWidget* widget;
    };

    const Control* find(int id) const;
    QWidget* createWidget(const ControlDef& def);
    void post(EventKind kind, int id, ControlUse use, QPoint cursor, int scrollPos = 0);

    int number_;
    EventSink sink_;
    std::vector<Control> controls_;
    QPushButton* defaultButton_ = nullptr;
    bool escapeCloses_ = false;
    bool enterMovesOn_ = false;
};

}  // namespace orv
