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

// Neither the close box nor Escape may end the box without an answer.
class ChoiceBox : public QMessageBox {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) return;
        QMessageBox::keyPressEvent(event);
    }
};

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
