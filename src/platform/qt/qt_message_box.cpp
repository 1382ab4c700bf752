#include "platform/qt/qt_message_box.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "platform/qt/qt_cp1252.h"
#include "text/translate.h"

namespace orv {
namespace {

constexpr qsizetype TextLimit = 1000;

// Escape and the close box answer with the button that leaves everything as
// it is: "Abbruch", else "Nein". A box without one stays open until a button
// is clicked, so that neither ends it with an answer that changes data.
class ChoiceBox : public QMessageBox {
public:
    void answerOnEscape(QPushButton* button) { escapeAnswer_ = button; }

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (escapeAnswer_) escapeAnswer_->click();
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) {
            if (escapeAnswer_) escapeAnswer_->click();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

private:
    QPushButton* escapeAnswer_ = nullptr;
};

// The captions that leave everything as it is, the surest first, as the
// chosen language shows them.
constexpr const char8_t* EscapeCaptions[] = {orv::trKey(u8"Abbruch"), orv::trKey(u8"Nein")};

QPushButton* escapeAnswerOf(const std::vector<QPushButton*>& buttons) {
    for (const char8_t* caption : EscapeCaptions) {
        const QString shown = fromCp1252(orv::tr(caption));
        for (QPushButton* button : buttons) {
            if (captionOf(button->text()).trimmed() == shown) return button;
        }
    }
    return nullptr;
}

QMessageBox::Icon iconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Exclamation: return QMessageBox::Warning;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::Stop: return QMessageBox::Critical;
        case MessageIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

int runMessageBox(MessageIcon icon, const QString& text, int defaultButton, const QString& captions) {
    QCoreApplication::processEvents();  // let the windows behind the box show their current state

    ChoiceBox box;
    box.setIcon(iconOf(icon));
    box.setWindowTitle(QStringLiteral("ORVANTI"));
    box.setTextFormat(Qt::PlainText);
    box.setText(text.left(TextLimit).replace(u'|', u'\n'));
    std::vector<QPushButton*> buttons;
    // One role for all keeps the buttons in the order they were added.
    for (const QString& caption : captions.split(u'|')) {
        buttons.push_back(box.addButton(withoutMnemonic(caption), QMessageBox::ActionRole));
    }
    if (defaultButton >= 1 && defaultButton <= static_cast<int>(buttons.size())) {
        box.setDefaultButton(buttons[static_cast<std::size_t>(defaultButton - 1)]);
    }
    box.answerOnEscape(escapeAnswerOf(buttons));

    for (;;) {
        box.exec();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (box.clickedButton() == buttons[i]) return static_cast<int>(i) + 1;
        }
    }
}

void showNotice(const QString& text) {
    runMessageBox(MessageIcon::Exclamation, text, 1, fromCp1252(orv::tr(u8" Ok ")));
}

}  // namespace orv
