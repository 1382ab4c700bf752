#include "platform/qt/qt_line_edit.h"

#include <QValidator>

#include "platform/qt/qt_cp1252.h"
#include "platform/qt/qt_message_box.h"
#include "text/translate.h"

namespace orv {
namespace {

class StorableTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        const QString refused = firstUnstorable(input);
        if (refused.isEmpty()) return Acceptable;
        // Invalid makes the edit undo the change; the box opens only after
        // the edit has finished with it.
        QMetaObject::invokeMethod(
            parent(),
            [refused] {
                showNotice(fromCp1252(orv::tr(u8"Das Zeichen \"")) + refused +
                           fromCp1252(orv::tr(u8"\" kann nicht gespeichert werden.")));
            },
            Qt::QueuedConnection);
        return Invalid;
    }
};

// Pixels the text comes closer to the frame than Qt's own margin, on
// either side: the narrowest edits are 30 pixels wide and hold four digits.
constexpr int TextMarginBeside = -1;

}  // namespace

StorableLineEdit::StorableLineEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new StorableTextValidator(this));
    setTextMargins(TextMarginBeside, 0, TextMarginBeside, 0);
}

}  // namespace orv
