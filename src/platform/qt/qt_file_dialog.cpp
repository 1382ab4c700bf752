/*
 * Runs a modal Qt file dialog and translates between its Unicode paths and the program's
 * Windows-1252 strings. chooseFileName splits the directory from the pattern, filtersOf builds the
 * filter list, and a proxy over the dialog's file system model rewrites the size and date columns.
 * An accepted path is checked for storable characters before the current directory changes, so a
 * cancelled or refused choice returns an empty string and leaves that directory alone.
 */
#include "platform/qt/qt_file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>
#include <algorithm>

#include "platform/qt/qt_cp1252.h"
#include "platform/qt/qt_message_box.h"
#include "text/translate.h"

namespace orv {
namespace {

constexpr int DialogWidth = 640;
constexpr int DialogHeight = 400;

bool isPattern(const QString& name) { return name.contains(u'*') || name.contains(u'?'); }

// The file list's sizes and dates in German ("3,9 KB", "22.12.26 08:42"),
// whatever the system's language.
class GermanDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Replaces only the display text of the size and date columns. Other roles and columns, and a
    // source that is not a QFileSystemModel, pass through unchanged.
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || (index.column() != SizeColumn && index.column() != DateColumn)) {
            return QIdentityProxyModel::data(index, role);
        }
        // The view's index belongs to the proxy, while fileInfo needs one of the source model,
        // hence the mapping.
        const QFileInfo info = files->fileInfo(mapToSource(index));
        // German dates and sizes as the program has always shown them, other
        // languages as their locale writes them.
        const bool german = shownLanguage() == "de";
        const QLocale shown =
            german ? QLocale(QLocale::German, QLocale::Germany) : QLocale(QString::fromStdString(shownLanguage()));
        if (index.column() == DateColumn) {
            return german ? shown.toString(info.lastModified(), QStringLiteral("dd.MM.yy HH:mm"))
                          : shown.toString(info.lastModified(), QLocale::ShortFormat);
        }
        if (info.isDir()) return QString();
        // Units step by 1024 with one decimal: 4000 bytes are 4000 / 1024 = 3.906, shown as 3,9 in
        // German.
        return shown.formattedDataSize(info.size(), 1, QLocale::DataSizeTraditionalFormat);
    }

private:
    // Column positions as QFileSystemModel lays them out, counted from 0.
    static constexpr int SizeColumn = 1;
    static constexpr int DateColumn = 3;
};

// The file list in columns wide enough for the sizes and dates.
void showDetailsReadably(QFileDialog& dialog) {
    dialog.setProxyModel(new GermanDetails(&dialog));
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(DialogWidth, DialogHeight);
    // The list is found by the object name Qt gives it; without a match the column widths stay at
    // Qt's defaults. The call without a section number sets every column, so the stretch for the
    // name column has to come second.
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

// The filters shown, the first chosen: the given pattern and, to open, the
// proposed one, then every file. "*.*" means every file, also those
// without a dot.
QStringList filtersOf(FileDialogMode mode, const QString& pattern, const QString& proposed) {
    QStringList filters;
    const auto offer = [&filters](const QString& filter) {
        if (!filter.isEmpty() && filter != QStringLiteral("*.*") && filter != QStringLiteral("*") &&
            !filters.contains(filter)) {
            filters.append(filter);
        }
    };
    // The first filter is the active one. With pattern "*.txt" and proposed "*.dat", opening
    // starts on "*.dat" and saving on "*.txt".
    if (mode == FileDialogMode::Open && isPattern(proposed)) offer(proposed);
    offer(pattern);
    if (mode == FileDialogMode::Save && isPattern(proposed)) offer(proposed);
    filters.append(fromCp1252(orv::tr(u8"Alle Dateien (*)")));
    return filters;
}

}  // namespace

std::string chooseFileName(FileDialogMode mode, const std::string& directoryAndPattern,
                           const std::string& proposedName) {
    const QString given = fromCp1252(directoryAndPattern);
    // Either separator may come last. "C:\data\*.dat" splits at 7 into "C:\data" and "*.dat";
    // without a separator split is -1 and the whole string becomes the pattern.
    const qsizetype split = std::max(given.lastIndexOf(u'/'), given.lastIndexOf(u'\\'));
    QString directory = split < 0 ? QString() : given.left(split);
    const QString pattern = given.mid(split + 1);
    directory.replace(u'\\', u'/');
    const QString proposed = fromCp1252(proposedName);

    QFileDialog dialog(nullptr, fromCp1252(orv::tr(u8"Fileselect")),
                       directory.isEmpty() ? QDir::currentPath() : directory);
    // Has to precede showDetailsReadably, whose proxy model and tree view work only with Qt's own
    // dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(filtersOf(mode, pattern, proposed));
    if (mode == FileDialogMode::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        // An existing file is accepted without a question, and its path is returned like that of a
        // new one.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        if (!proposed.isEmpty() && !isPattern(proposed)) dialog.selectFile(proposed);
    }
    showDetailsReadably(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};

    const QString path = dialog.selectedFiles().constFirst();
    if (!firstUnstorable(path).isEmpty()) {
        showNotice(fromCp1252(orv::tr(u8"Der Dateiname enthält Zeichen, die das Programm nicht speichern kann.")));
        return {};
    }
    // This holds for the whole process; a later call that gives no directory starts here.
    QDir::setCurrent(QFileInfo(path).absolutePath());
    return toCp1252(path);
}

}  // namespace orv
