#pragma once

#include <string>

namespace orv {

// "DD.MM.YY", the year taken modulo 100.
std::string dateText(int day, int month, int year);
// "HH:MM:SS".
std::string timeText(int hour, int minute, int second);

}  // namespace orv
