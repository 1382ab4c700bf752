/*
 * Keeps two stacks of placements, done and undone, and moves the top one across as undo or redo
 * writes its texts into the form, provided the slot still holds what the last step left.
 */
#include "form/placement_history.h"

namespace orv {

namespace {

bool holds(const FormModel& form, const Placement& placement, const std::string& x, const std::string& y) {
    return form.text(placement.slot, placement.textX) == x && form.text(placement.slot, placement.textY) == y;
}

void give(FormModel& form, const Placement& placement, const std::string& x, const std::string& y) {
    FieldDef& field = form.fields[placement.slot];
    field.fieldText[placement.textX] = x;
    field.fieldText[placement.textY] = y;
}

}  // namespace

void PlacementHistory::record(Placement placement) {
    undone_.clear();
    done_.push_back(std::move(placement));
    // With 20 held, the 21st pushes out the one at the front, the oldest.
    if (done_.size() > MostPlacements) done_.pop_front();
}

std::optional<int> PlacementHistory::undo(FormModel& form) {
    if (done_.empty()) return std::nullopt;
    const Placement& last = done_.back();
    if (!holds(form, last, last.afterX, last.afterY)) {
        done_.clear();
        undone_.clear();
        return std::nullopt;
    }
    give(form, last, last.beforeX, last.beforeY);
    undone_.push_back(last);
    done_.pop_back();
    // The reference last pointed at the element just popped, so the slot is read from the copy in
    // undone_.
    return undone_.back().slot;
}

std::optional<int> PlacementHistory::redo(FormModel& form) {
    if (undone_.empty()) return std::nullopt;
    const Placement& last = undone_.back();
    // Redo expects the texts from before the placement, the state undo leaves behind.
    if (!holds(form, last, last.beforeX, last.beforeY)) {
        done_.clear();
        undone_.clear();
        return std::nullopt;
    }
    give(form, last, last.afterX, last.afterY);
    done_.push_back(last);
    undone_.pop_back();
    return done_.back().slot;
}

}  // namespace orv
