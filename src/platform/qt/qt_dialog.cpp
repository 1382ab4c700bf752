/*
 * Builds a top-level window from a dialog definition and turns what the user does in it into
 * events for one sink. addControl() makes the widgets and records them in controls_; the methods
 * that take an id look the widget up there and cast it to the type they need, so an unknown id or
 * an unsuitable kind does nothing or gives an empty result. Widget signals, scroll bars, the
 * window's close button and Escape all end in post(). The order of the addControl() calls matters:
 * it sets the tab order and decides which of two overlapping controls controlAt() reports.
 */
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_font_family.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "platform/qt/qt_cp1252.h"
#include "platform/qt/qt_frame_fit.h"
#include "platform/qt/qt_line_edit.h"
#include "platform/qt/qt_scroll_bar.h"

namespace orv {
namespace {

bool isEdit(ControlKind kind) { return kind == ControlKind::Edit || kind == ControlKind::ScrollingEdit; }

Qt::Alignment alignmentOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::LabelCentred: return Qt::AlignHCenter | Qt::AlignTop;
        case ControlKind::LabelRight: return Qt::AlignRight | Qt::AlignTop;
        default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

// The dialogs' font: its character cell, ascent and descent together, is
// the height asked for, so that the captions and values of the dialogs'
// tables fit their controls.
QFont controlFontOf(const QString& face, int cellHeight) {
    QFont font(face);
    font.setPixelSize(cellHeight);
    const QFontMetricsF metrics(font);
    const double cell = metrics.ascent() + metrics.descent();
    // The cell grows about in proportion to the pixel size, so one correction is enough: with 16
    // asked for and a cell of 19 measured, 16 * 16 / 19 gives 13, whose cell is about 15.4.
    // Rounding down keeps the cell within the height, and the floor of 1 is there because Qt takes
    // no pixel size of 0.
    if (cell > 0) font.setPixelSize(std::max(1, static_cast<int>(cellHeight * cellHeight / cell)));
    return font;
}

// A caption wider than its label is drawn narrower until it fits, never cut;
// one that fits keeps the dialog's font.
void fitCaption(QLabel& label) {
    QFont font = label.font();
    // Measured at normal width, so that the stretch left by an earlier, longer caption does not
    // distort the result.
    font.setStretch(QFont::Unstretched);
    const int needed = QFontMetrics(font).horizontalAdvance(label.text());
    const int room = label.contentsRect().width();
    if (needed > room && room > 0) {
        // A caption needing 100 pixels in a room of 80 gets a stretch of 100 * 80 / 100 = 80
        // percent. The result stays at 1 or more, since 0 means AnyStretch to Qt and would not
        // narrow anything.
        font.setStretch(std::max(1, QFont::Unstretched * room / needed));
        label.setFont(font);
    } else if (label.font().stretch() != QFont::AnyStretch && label.font().stretch() != QFont::Unstretched) {
        // An earlier caption was narrowed and this one fits, so the normal width comes back.
        label.setFont(font);
    }
}

// A check box or radio button answers a click anywhere in its control, also
// beside a caption shorter than the control.
template <typename Button>
class WholeControlButton : public Button {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

QLabel* makeLabel(QWidget* dialog, const ControlDef& def) {
    auto* label = new QLabel(dialog);
    label->setTextFormat(Qt::PlainText);  // "&" and "<" show as themselves
    label->setAlignment(alignmentOf(def.kind));
    label->setText(fromCp1252(def.text));
    return label;
}

// An edit takes no more typing than its text's limit; Windows-1252 text
// has one UTF-16 unit a character, so the limit counts alike.
void setEditText(QLineEdit& edit, const QString& text) {
    // The limit has to change before the text: setText() cuts to the limit in force, so under the
    // old one a longer new text could lose its end.
    edit.setMaxLength(static_cast<int>(editLimitFor(static_cast<std::size_t>(text.size()))));
    edit.setText(text);
}

QFrame* makeFrame(QWidget* dialog) {
    auto* frame = new QFrame(dialog);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    QPalette palette = frame->palette();
    // A plain box is drawn in the palette's WindowText colour, so this is the colour of the
    // frame's line.
    palette.setColor(QPalette::WindowText, Qt::black);
    frame->setPalette(palette);
    return frame;
}

}  // namespace

QtDialog::QtDialog(int number, const DialogDef& def, EventSink sink)
    : QWidget(nullptr, Qt::Window),
      number_(number),
      sink_(std::move(sink)),
      escapeCloses_(def.escapeCloses),
      enterMovesOn_(def.enterMovesOn) {
    setWindowTitle(fromCp1252(def.title));
    // The controls inherit this font and fitCaption() measures with it, so it is set before any
    // control is added. Without a positive height the dialog keeps Qt's default font.
    if (def.fontPixelHeight > 0) setFont(controlFontOf(fromCp1252(def.fontFace), def.fontPixelHeight));
    const bool sizeable = def.sizeable;
    new FrameFit(*this, QRect(def.x, def.y, def.width, def.height), [this, sizeable](QSize client) {
        if (sizeable) {
            resize(client);
        } else {
            // This pins both the minimum and the maximum size, so the user cannot drag the window
            // to another size.
            setFixedSize(client);
        }
    });
}

void QtDialog::addControl(const ControlDef& def) {
    QWidget* widget = createWidget(def);
    widget->setGeometry(def.x, def.y, def.width, def.height);
    // Needs the geometry set just before, because the room for a caption is taken from the label's
    // width.
    if (auto* label = qobject_cast<QLabel*>(widget)) fitCaption(*label);
    // Tab reaches only the tab stops, in the order the controls were made;
    // the focus chain follows creation order by itself.
    if (widget->focusPolicy() != Qt::NoFocus) {
        // An edit that is no tab stop can still be clicked into, or nobody could type in it. Other
        // controls without a tab stop take no focus at all, so clicking such a button leaves the
        // focus where it was.
        widget->setFocusPolicy(def.tabStop ? Qt::StrongFocus : (isEdit(def.kind) ? Qt::ClickFocus : Qt::NoFocus));
    }
    // A child added to a window already on screen stays hidden until it is shown itself.
    widget->show();
    controls_.push_back({def.id, def.kind, widget});
}

QWidget* QtDialog::createWidget(const ControlDef& def) {
    // The lambdas below keep this copy, because def is a reference that may be gone by the time
    // they run.
    const int id = def.id;
    switch (def.kind) {
        case ControlKind::LabelLeft:
        case ControlKind::LabelCentred:
        case ControlKind::LabelRight: {
            QLabel* label = makeLabel(this, def);
            // Labels and frames let presses through to what lies beneath.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            return label;
        }
        case ControlKind::Frame: {
            QFrame* frame = makeFrame(this);
            frame->setAttribute(Qt::WA_TransparentForMouseEvents);
            return frame;
        }
        case ControlKind::Edit:
        case ControlKind::ScrollingEdit: {
            auto* edit = new StorableLineEdit(this);
            setEditText(*edit, fromCp1252(def.text));
            // Unlike textChanged, textEdited is not emitted by setText(), so values the program
            // sets do not come back to it as events.
            connect(edit, &QLineEdit::textEdited, this,
                    [this, id] { post(EventKind::Control, id, ControlUse::TextChanged, QCursor::pos()); });
            return edit;
        }
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton: {
            auto* button = new QPushButton(withoutMnemonic(fromCp1252(def.text)), this);
            if (def.kind == ControlKind::DefaultPushButton) {
                // The dialog is a QWidget and no QDialog, so setDefault() does not make Enter
                // press the button; keyPressEvent() does that through defaultButton_. If several
                // default buttons are added, the last one is used.
                button->setDefault(true);
                defaultButton_ = button;
            }
            connect(button, &QPushButton::clicked, this,
                    [this, id] { post(EventKind::Control, id, ControlUse::ButtonPressed, QCursor::pos()); });
            return button;
        }
        case ControlKind::CheckBox:
        case ControlKind::RadioButton: {
            QAbstractButton* button = nullptr;
            const QString caption = withoutMnemonic(fromCp1252(def.text));
            // Radio buttons are exclusive among their siblings: one group per dialog.
            if (def.kind == ControlKind::CheckBox) {
                button = new WholeControlButton<QCheckBox>(caption, this);
            } else {
                button = new WholeControlButton<QRadioButton>(caption, this);
            }
            // setChecked() emits toggled but not clicked, so changes made by the program post
            // nothing, and neither does the radio button that loses its mark when another is
            // clicked.
            connect(button, &QAbstractButton::clicked, this,
                    [this, id] { post(EventKind::Control, id, ControlUse::Toggled, QCursor::pos()); });
            return button;
        }
        case ControlKind::HorizontalScrollBar:
        case ControlKind::VerticalScrollBar: {
            const auto orientation = def.kind == ControlKind::VerticalScrollBar ? Qt::Vertical : Qt::Horizontal;
            // The bar supplies the kind of event, its position and the point where it was pressed,
            // which is posted in place of the current cursor.
            return new QtScrollBar(orientation, this, [this, id](EventKind kind, int position, QPoint pressedAt) {
                post(kind, id, ControlUse::None, pressedAt, position);
            });
        }
        case ControlKind::ListBox: {
            auto* list = new QListWidget(this);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            list->setUniformItemSizes(true);  // many rows stay quick
            // Enter goes on to the dialog's default button.
            connect(list, &QListWidget::itemDoubleClicked, this,
                    [this, id] { post(EventKind::Control, id, ControlUse::RowChosen, QCursor::pos()); });
            return list;
        }
    }
    // Reached only for a kind without a case above. The empty widget keeps the result non-null,
    // which addControl() relies on.
    return new QWidget(this);
}

// Calls the sink directly, inside the Qt signal or event handler that led here. Points taken from
// QCursor::pos() are in screen coordinates, whereas controlAt() expects client coordinates, so
// they must be converted before the two are used together.
void QtDialog::post(EventKind kind, int id, ControlUse use, QPoint cursor, int scrollPos) {
    Event event;
    event.kind = kind;
    event.window = WindowRef::dialog(number_);
    event.controlId = id;
    event.use = use;
    event.cursor = Point{cursor.x(), cursor.y()};
    event.scrollPos = scrollPos;
    sink_(event);
}

void QtDialog::showAndFocus() {
    bringToTop();
    for (const Control& control : controls_) {
        // StrongFocus is what addControl() gives to tab stops, so the focus goes to the first tab
        // stop added. Without one, the focus stays as it is.
        if (control.widget->focusPolicy() == Qt::StrongFocus) {
            control.widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void QtDialog::bringToTop() {
    show();
    raise();
    activateWindow();
}

void QtDialog::focusControl(int id) {
    if (const Control* control = find(id)) control->widget->setFocus(Qt::OtherFocusReason);
}

void QtDialog::setBackground(Colour colour) {
    QPalette background = palette();
    // Starting from the current palette and replacing only the Window role leaves the colours of
    // texts and buttons alone.
    background.setColor(QPalette::Window, colourOf(colour));
    setPalette(background);
    setAutoFillBackground(true);
}

// When two controls share an id, the first one added is found. The result points into controls_,
// so it is for immediate use and not to be kept across addControl().
const QtDialog::Control* QtDialog::find(int id) const {
    for (const Control& control : controls_) {
        if (control.id == id) return &control;
    }
    return nullptr;
}

void QtDialog::setText(int id, const QString& text) {
    const Control* control = find(id);
    if (!control) return;
    if (auto* label = qobject_cast<QLabel*>(control->widget)) {
        label->setText(text);
        // The new caption may need more narrowing than the old one, or none.
        fitCaption(*label);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control->widget)) {
        setEditText(*edit, text);
        edit->setCursorPosition(0);  // a long value shows its beginning
    } else if (auto* button = qobject_cast<QAbstractButton*>(control->widget)) {
        button->setText(withoutMnemonic(text));
    }
}

// A button's caption comes back with single ampersands, as setText() was given it. Frames, lists
// and unknown ids give an empty string.
QString QtDialog::text(int id) const {
    const Control* control = find(id);
    if (!control) return {};
    if (auto* label = qobject_cast<QLabel*>(control->widget)) return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(control->widget)) return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control->widget)) return captionOf(button->text());
    return {};
}

void QtDialog::setChecked(int id, bool checked) {
    const Control* control = find(id);
    auto* button = control ? qobject_cast<QAbstractButton*>(control->widget) : nullptr;
    // Push buttons are not checkable, so they are left alone here.
    if (!button || !button->isCheckable()) return;
    // An exclusive radio button refuses to be cleared while it is the checked one.
    const bool exclusive = button->autoExclusive();
    // Clearing a radio button turns exclusivity off for the moment, as true && false is false, and
    // Qt then accepts the change. Checking one leaves it on, so that its siblings are cleared as
    // usual. The old setting is put back afterwards either way.
    button->setAutoExclusive(exclusive && checked);
    button->setChecked(checked);
    button->setAutoExclusive(exclusive);
}

bool QtDialog::isChecked(int id) const {
    const Control* control = find(id);
    auto* button = control ? qobject_cast<QAbstractButton*>(control->widget) : nullptr;
    return button && button->isChecked();
}

void QtDialog::setScrollRange(int id, int minimum, int maximum) {
    const Control* control = find(id);
    if (auto* bar = control ? qobject_cast<QtScrollBar*>(control->widget) : nullptr) {
        bar->setRange(minimum, maximum);
    }
}

void QtDialog::setScrollPos(int id, int position) {
    const Control* control = find(id);
    if (auto* bar = control ? qobject_cast<QtScrollBar*>(control->widget) : nullptr) {
        bar->setValue(position);
    }
}

void QtDialog::setListRows(int id, const QStringList& rows, int selectedRow) {
    const Control* control = find(id);
    auto* list = control ? qobject_cast<QListWidget*>(control->widget) : nullptr;
    if (!list) return;
    list->clear();
    list->addItems(rows);
    if (rows.isEmpty()) return;
    // Rows count from 1 for the caller and from 0 in Qt: of 5 rows, selectedRow 3 becomes 2, while
    // 0 or 6 falls back to the first row.
    const int current = selectedRow >= 1 && selectedRow <= rows.size() ? selectedRow - 1 : 0;
    list->setCurrentRow(current);
    list->scrollToItem(list->item(current));
}

int QtDialog::selectedListRow(int id) const {
    const Control* control = find(id);
    const auto* list = control ? qobject_cast<const QListWidget*>(control->widget) : nullptr;
    // Qt can have a current row that is not selected, so the selection is tested first. 0 means no
    // row, as the rows count from 1.
    if (!list || list->selectedItems().isEmpty()) return 0;
    return list->currentRow() + 1;
}

// The point is in the dialog's client coordinates, like the geometry of its controls. Frames are
// passed over, so a point inside one yields the control within it or nothing. While the dialog is
// hidden none of its controls counts as visible, and nothing is found.
std::optional<int> QtDialog::controlAt(QPoint client) const {
    // Later controls lie on top of earlier ones.
    const auto top = std::find_if(controls_.rbegin(), controls_.rend(), [client](const Control& control) {
        return control.kind != ControlKind::Frame && control.widget->isVisible() &&
               control.widget->geometry().contains(client);
    });
    if (top == controls_.rend()) return std::nullopt;
    return top->id;
}

// A call of close() from code ends here too and only posts the request; the window stays until it
// is hidden or destroyed.
void QtDialog::closeEvent(QCloseEvent* event) {
    // Only the program closes its dialogs; the user's request is an event.
    event->ignore();
    post(EventKind::CloseRequest, 0, ControlUse::None, QCursor::pos());
}

// Keys arrive here when the focused control leaves them unhandled, as Qt then passes them on to
// the parent.
void QtDialog::keyPressEvent(QKeyEvent* event) {
    // Enter presses the focused push button, else the default one; in a
    // dialog of rows to fill in it moves on from an edit instead.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (enterMovesOn_ && qobject_cast<QLineEdit*>(focusWidget())) {
            // This follows the tab order, so the next stop may be a button as well as an edit.
            focusNextChild();
            return;
        }
        auto* button = qobject_cast<QPushButton*>(focusWidget());
        // The focus is on something other than a push button, or nowhere. If there is no default
        // button either, Enter is handed to QWidget below.
        if (!button) button = defaultButton_;
        if (button) {
            // click() emits clicked, so Enter posts the same ButtonPressed event as the mouse. A
            // disabled button ignores it, and the key is used up all the same.
            button->click();
            return;
        }
    }
    if (event->key() == Qt::Key_Escape && escapeCloses_) {
        // The same request as from the window's close button; the dialog stays open here too.
        post(EventKind::CloseRequest, 0, ControlUse::None, QCursor::pos());
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace orv
