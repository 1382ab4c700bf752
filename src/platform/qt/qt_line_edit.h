#pragma once

#include <QLineEdit>

// A single-line edit that refuses any change (typing, pasting, dropping)
// that would put a character into it which Windows-1252 cannot hold: the edit
// keeps its text and a message box names the character. Text set by the
// program is always storable.

namespace orv {

class StorableLineEdit : public QLineEdit {
public:
    explicit StorableLineEdit(QWidget* parent);
};

}  // namespace orv
