#include "platform/qt/qt_file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>

#include "platform/qt/qt_cp1252.h"
#include "platform/qt/qt_message_box.h"

namespace orv {
namespace {

bool isPattern(const QString& name) {
    return name.contains(u'*') || name.contains(u'?');
}

}  // namespace

std::string chooseFileName(const std::string& directoryAndPattern, const std::string& proposedName) {
    const QString given = fromCp1252(directoryAndPattern);
    const qsizetype split = std::max(given.lastIndexOf(u'/'), given.lastIndexOf(u'\\'));
    QString directory = split < 0 ? QString() : given.left(split);
    QString pattern = given.mid(split + 1);
    directory.replace(u'\\', u'/');
    const QString proposed = fromCp1252(proposedName);
    // A proposed name that is itself a pattern serves as the filter when none was given.
    if (pattern.isEmpty() && isPattern(proposed)) pattern = proposed;
    // "*.*" means every file, also those without a dot.
    if (pattern.isEmpty() || pattern == QStringLiteral("*.*")) pattern = QStringLiteral("*");

    QFileDialog dialog(nullptr, QStringLiteral("Fileselect"),
                       directory.isEmpty() ? QDir::currentPath() : directory, pattern);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!proposed.isEmpty() && !isPattern(proposed)) dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};

    const QString path = dialog.selectedFiles().constFirst();
    if (!firstUnstorable(path).isEmpty()) {
        showNotice(QStringLiteral("Der Dateiname enthält Zeichen, die das Programm nicht speichern kann."));
        return {};
    }
    QDir::setCurrent(QFileInfo(path).absolutePath());
    return toCp1252(path);
}

}  // namespace orv
