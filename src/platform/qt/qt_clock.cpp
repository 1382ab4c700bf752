/*
 * Splits a single reading of the local time into its fields, so date and time agree even at
 * midnight.
 */
#include "platform/qt/qt_clock.h"

#include <QDateTime>

namespace orv {

LocalTime QtClock::now() const {
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    return LocalTime{date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

}  // namespace orv
