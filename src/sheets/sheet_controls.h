#pragma once

// The sheet list dialog's controls by identifier.

namespace orv::SheetControl {

constexpr int SearchCaption = 101;
constexpr int Count = 102;
constexpr int Search = 201;
constexpr int List = 202;
constexpr int Take = 301;
constexpr int Cancel = 302;

}  // namespace orv::SheetControl
