#pragma once

// The database import dialog's controls by identifier.

namespace orv::DatabaseControl {

constexpr int UrlCaption = 101;
constexpr int QueryCaption = 102;
constexpr int Url = 201;
constexpr int Query = 202;
constexpr int Ok = 301;
constexpr int Cancel = 302;

}  // namespace orv::DatabaseControl
