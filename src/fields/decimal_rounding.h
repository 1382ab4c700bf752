#pragma once

namespace orv {

// Rounds to whole hundredths, an exact half to the even hundredth. The
// value is judged by its 15 significant digits, the digits the program
// shows, so 2.675, held in binary a little below, is a half as typed.
double roundToHundredths(double value);

}  // namespace orv
