#pragma once

#include <gtest/gtest.h>

#include "fakes/fake_ui.h"
#include "platform/window_numbers.h"
#include "shell/program.h"

namespace orv::testing {

// The whole program started on the scripted services.
class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() : program(Services{ui, clock}) { program.startUp(); }

    // Adds empty records until the store holds count of them, all visible.
    void fillRecords(int count) {
        program.records.recordCount = count;
        program.dataDialog().rebuildAndShow();
    }

    const std::string& shown(int id) const { return ui.control(DataDialogNumber, id).spec.text; }

    FakeUi ui;
    FakeClock clock;
    Program program;
};

}  // namespace orv::testing
