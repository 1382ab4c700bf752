/*
 * Drives the deletion and creation of records through the buttons of the data dialog, then checks
 * both the record store and what the dialog shows. A test scripts the button press and the answer
 * to the message box first; ui.runUntilIdle() then lets the program work through them. Positions
 * count through the visible list, so they equal the record numbers only while no filter hides a
 * record.
 */
#include <gtest/gtest.h>

#include <string>

#include "program_fixture.h"
#include "text/cp1252_literal.h"

namespace orv::testing {
namespace {

class RecordOperationsTest : public ProgramTest {
protected:
    void numbered(int count) {
        fillRecords(count);
        for (int r = 1; r <= count; ++r) {
            // Fields 1 and 20 both carry the original number, so after a shift they show which
            // record landed in a slot and whether it moved whole.
            program.records.setField(r, 1, "R" + std::to_string(r));
            program.records.setField(r, 20, "D" + std::to_string(r));
        }
        showPosition(1);
    }

    // The answer is the number of the box's button: 1 confirms the deletion, 2 declines it.
    void deleteCurrent(int answer = 1) {
        ui.pressButton(DataDialogNumber, DataControl::Delete);
        ui.answerMessageBox(answer);
        ui.runUntilIdle();
    }
};

TEST_F(RecordOperationsTest, DeletingMovesLaterRecordsDownAndShowsTheFirst) {
    numbered(5);
    showPosition(3);
    ui.type(DataDialogNumber, DataControl::rowEdit(1), "unstored typing is lost");
    deleteCurrent();
    EXPECT_EQ(ui.messageBoxes[0].text, u8"Wollen Sie wirklich diesen Datensatz löschen?"_cp1252);
    EXPECT_EQ(ui.messageBoxes[0].icon, MessageIcon::Question);
    EXPECT_EQ(program.records.recordCount, 4);
    // With record 3 of five gone, R4 stands in slot 3 and D5 in slot 4; the vacated slot 5 must
    // equal an empty record.
    EXPECT_EQ(program.records.field(3, 1), "R4");
    EXPECT_EQ(program.records.field(4, 20), "D5");
    EXPECT_EQ(program.records.records[5], DataRecord{});
    EXPECT_EQ(program.records.currentPosition, 1);
    EXPECT_EQ(shown(DataControl::rowEdit(1)), "R1");
}

TEST_F(RecordOperationsTest, DeletingTheLastEmptiesItsSlotAndTheOnlyRecordStays) {
    numbered(5);
    showPosition(5);
    deleteCurrent();
    EXPECT_EQ(program.records.recordCount, 4);
    EXPECT_EQ(program.records.records[5], DataRecord{});

    // The count never drops to 0 here: a sole record is emptied in place and stays as number 1.
    numbered(1);
    deleteCurrent();
    EXPECT_EQ(program.records.recordCount, 1);
    EXPECT_EQ(program.records.records[1], DataRecord{});
    EXPECT_EQ(shown(DataControl::RecordNumber), "Nummer 1");
}

TEST_F(RecordOperationsTest, DeclinedDeleteChangesNothing) {
    numbered(2);
    showPosition(2);
    deleteCurrent(2);
    EXPECT_EQ(program.records.recordCount, 2);
    EXPECT_EQ(program.records.currentPosition, 2);
}

TEST_F(RecordOperationsTest, NewRecordStoresTheRowsAndJoinsAFilteredList) {
    numbered(4);
    program.records.filterTerms[1] = "R";
    program.records.setField(1, 1, "x");
    program.records.setField(3, 1, "x");
    program.dataDialog().rebuildAndShow();  // records 2 and 4 visible
    ui.type(DataDialogNumber, DataControl::rowEdit(2), "typed");
    ui.pressButton(DataDialogNumber, DataControl::NewRecord);
    ui.runUntilIdle();
    EXPECT_EQ(program.records.field(2, 2), "typed");
    EXPECT_EQ(program.records.recordCount, 5);
    // The new record's fields are empty and do not contain the filter term "R", yet it joins the
    // list as position 3, which is record 5.
    EXPECT_EQ(program.records.visibleCount, 3);
    EXPECT_EQ(program.records.currentPosition, 3);
    EXPECT_EQ(shown(DataControl::RecordNumber), "Nummer 5");
    EXPECT_EQ(shown(DataControl::rowEdit(2)), "");
    // The new record is typed from row 1, not on from where the user was.
    EXPECT_EQ(ui.focus, (ControlRef{DataDialogNumber, DataControl::rowEdit(1)}));

    deleteCurrent();
    EXPECT_EQ(program.records.visibleCount, 2);
    EXPECT_EQ(program.records.visibleList[2], 4);
}

TEST_F(RecordOperationsTest, AFullStoreRefusesANewRecordUntilOneIsDeleted) {
    numbered(1000);
    showPosition(1000);
    ui.pressButton(DataDialogNumber, DataControl::NewRecord);
    ui.answerMessageBox(1);
    ui.runUntilIdle();
    EXPECT_EQ(ui.messageBoxes.back().text, "Maximale Dateneingabe erreicht!");
    EXPECT_EQ(ui.messageBoxes.back().buttons, " Ok ");
    EXPECT_EQ(program.records.recordCount, 1000);

    // Deleting brings the count to 999, so the next new record fits again and takes slot 1000,
    // which must be empty.
    deleteCurrent();
    ui.pressButton(DataDialogNumber, DataControl::NewRecord);
    ui.runUntilIdle();
    EXPECT_EQ(program.records.recordCount, 1000);
    EXPECT_EQ(program.records.records[1000], DataRecord{});
}

}  // namespace
}  // namespace orv::testing
