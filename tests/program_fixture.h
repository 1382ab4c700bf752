#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fakes/fake_font_dialog.h"
#include "fakes/fake_printing.h"
#include "fakes/fake_sound.h"
#include "fakes/fake_ui.h"
#include "form/form_controls.h"
#include "ledger/article_controls.h"
#include "platform/posix_file_system.h"
#include "platform/window_numbers.h"
#include "records/data_controls.h"
#include "records/import_controls.h"
#include "scripted_services.h"
#include "shell/program.h"

namespace orv::testing {

// The whole program started on the scripted services.
class ProgramTest : public ::testing::Test, protected ScriptedServices {
protected:
    ProgramTest() : program(services()) { program.startUp(); }

    // Adds empty records until the store holds count of them, all visible.
    void fillRecords(int count) {
        program.records.recordCount = count;
        program.dataDialog().rebuildAndShow();
    }

    // Shows the record at a position, as the scroll bar does.
    void showPosition(int position) { program.dataDialog().showPosition(position); }

    const std::string& shown(int id) const { return ui.control(DataDialogNumber, id).def.text; }

    Program program;
};

// The program on the scripted services, started by the test once it has
// put its files into the empty current directory.
class LaterStartTest : public ::testing::Test, protected ScriptedServices {
protected:
    void startUp() {
        program.emplace(services());
        program->startUp();
    }
    // "Ende" with the answer to what to save, then the answers to the
    // messages of the saving.
    void endWith(int answer, const std::vector<int>& then = {}) {
        ui.pressButton(DataDialogNumber, DataControl::End);
        ui.answerMessageBox(answer);
        for (const int next : then) ui.answerMessageBox(next);
        ui.runUntilIdle();
    }
    std::string inFolder(const std::string& name) const { return (folder.path() / name).string(); }

    std::optional<Program> program;
};

}  // namespace orv::testing
