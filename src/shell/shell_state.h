#pragma once

// The shell's own state beside the models.

namespace orv {

enum class PlacementState { Idle, AwaitFirstPoint, AwaitSecondPoint };

struct ShellState {
    // While set the loaders and savers use the file names they hold and
    // show no file dialog.
    bool unattendedFileMode = false;
    PlacementState placementState = PlacementState::Idle;
    int alertResult = 0;
    // Set by the exit prompt's ending answers; the main loop then returns.
    bool finished = false;
};

}  // namespace orv
