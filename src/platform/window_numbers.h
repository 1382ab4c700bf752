#pragma once

// The program's dialogs and plain windows by number.

namespace orv {

constexpr int FormDialogNumber = 1;
constexpr int DataDialogNumber = 2;
constexpr int ArticleDialogNumber = 3;
constexpr int ImportDialogNumber = 6;
constexpr int SheetDialogNumber = 7;
constexpr int DatabaseDialogNumber = 8;

constexpr int BookingLogWindowNumber = 1;
constexpr int PreviewWindowNumber = 2;
constexpr int JournalWindowNumber = 3;
constexpr int PrintStatusWindowNumber = JournalWindowNumber;
constexpr int RecordTextWindowNumber = 4;

}  // namespace orv
