#pragma once

// The data dialog's controls by identifier.

namespace orv::DataControl {

constexpr int Heading = 100;
// The numbers "1." to "19." before the rows are never addressed.
constexpr int RowNumber = 0;
constexpr int RecordNumber = 121;
// Row k (1..19) shows field k: its caption and its edit.
constexpr int rowCaption(int row) { return RecordNumber + row; }
constexpr int rowEdit(int row) { return 200 + row; }

constexpr int Search = 301;
constexpr int Delete = 302;
constexpr int Filter = 303;
constexpr int RecordScrollBar = 305;
constexpr int Load = 306;
constexpr int Save = 307;
constexpr int Print = 308;
constexpr int FormDialog = 309;
constexpr int End = 310;
constexpr int NewRecord = 311;
constexpr int Book = 312;
constexpr int Sort = 313;
constexpr int Directory = 314;
constexpr int Preview = 315;
constexpr int Journal = 316;
constexpr int Import = 317;
constexpr int Csv = 318;

}  // namespace orv::DataControl
