#pragma once

// The program's dialogs and plain windows by number.

namespace orv {

constexpr int FormDialogNumber = 1;
constexpr int DataDialogNumber = 2;
constexpr int ArticleDialogNumber = 3;
constexpr int ImportDialogNumber = 6;

constexpr int PreviewWindowNumber = 2;
constexpr int JournalWindowNumber = 3;  // also the print status window
constexpr int RecordTextWindowNumber = 4;

}  // namespace orv
