#pragma once

// The shell's own state beside the models.

namespace orv {

enum class PlacementState { Idle, AwaitFirstPoint, AwaitSecondPoint };

struct ShellState {
    PlacementState placementState = PlacementState::Idle;
    // Set by the exit prompt's ending answers; the main loop then returns.
    bool finished = false;
};

}  // namespace orv
