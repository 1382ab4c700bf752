/*
 * Builds date and time texts from three two-digit fields joined by a separator, without checking
 * that the values form a real date or time.
 */
#include "text/date_time_text.h"

namespace orv {

namespace {

// Two digits of the value modulo 100.
void appendTwoDigits(std::string& text, int value) {
    // Adding 100 keeps a negative remainder in 0..99: -1 gives 99, 2024 gives 24.
    const int lastTwo = (value % 100 + 100) % 100;
    text += static_cast<char>('0' + lastTwo / 10);
    text += static_cast<char>('0' + lastTwo % 10);
}

std::string threeParts(int first, char separator, int second, int third) {
    std::string text;
    appendTwoDigits(text, first);
    text += separator;
    appendTwoDigits(text, second);
    text += separator;
    appendTwoDigits(text, third);
    return text;
}

}  // namespace

std::string dateText(int day, int month, int year) { return threeParts(day, '.', month, year); }

std::string timeText(int hour, int minute, int second) { return threeParts(hour, ':', minute, second); }

}  // namespace orv
