#pragma once

// The media import dialog's controls by identifier.

namespace orv::ImportControl {

constexpr int Pictures = 101;
constexpr int Sounds = 102;
constexpr int FieldNumberCaption = 104;
constexpr int FieldNumber = 105;
constexpr int Ok = 301;

}  // namespace orv::ImportControl
