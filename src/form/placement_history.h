#pragma once

#include <deque>
#include <optional>
#include <string>

#include "form/form_model.h"

// The placements made with the mouse, to be taken back (Ctrl+Z) and made
// again (Ctrl+Y): the last few, each two texts of one slot, the place
// (posX, posY) or the second corner (param2, param3).

namespace orv {

struct Placement {
    int slot = 1;
    int textX = FieldText::PosX;  // and textY, the text below it
    int textY = FieldText::PosY;
    std::string beforeX;
    std::string beforeY;
    std::string afterX;
    std::string afterY;
};

class PlacementHistory {
public:
    static constexpr std::size_t MostPlacements = 20;

    // A new placement; the oldest beyond MostPlacements is forgotten, and
    // what was undone can no longer be made again.
    void record(Placement placement);
    // The last placement taken back, its slot holding the texts from
    // before; nothing when there is none, or when its slot no longer holds
    // what the placement left (another form, or the texts edited since),
    // which forgets the history.
    std::optional<int> undo(FormModel& form);
    // The last placement undone made again, likewise.
    std::optional<int> redo(FormModel& form);

    [[nodiscard]] std::size_t undoable() const { return done_.size(); }
    [[nodiscard]] std::size_t redoable() const { return undone_.size(); }

private:
    std::deque<Placement> done_;
    std::deque<Placement> undone_;
};

}  // namespace orv
