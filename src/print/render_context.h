#pragma once

#include <string>

#include "fields/field_sources.h"
#include "form/field_view.h"
#include "form/form_model.h"
#include "ledger/ledger.h"
#include "print/print_services.h"
#include "print/print_state.h"
#include "records/record_store.h"

// What every drawing step reaches: the models, the services and the
// engine's state, with the small helpers they share.

namespace orv {

// Device pixels from the top to the bottom of the rectangle in which
// centred and right-aligned texts are drawn.
constexpr int TextBoxHeight = 5000;

// Device coordinates handed to the canvas lie within this far of 0: a
// hundred sheets wide at 2400 dpi, and far enough from the ends of an int
// that a canvas can add to them.
constexpr int DeviceCoordinateLimit = 1 << 24;

// A coordinate truncated toward zero and held within DeviceCoordinateLimit.
[[nodiscard]] int clampedToDevice(double coordinate);

struct DevicePoint {
    double x = 0;
    double y = 0;
};

// One copy of a field: the label's cell in the grid and the copy's place
// in the field's own repeat grid, all counted from 1.
struct FieldCopy {
    int slot = 1;
    int row = 1;
    int column = 1;
    int across = 1;
    int down = 1;
};

struct RenderContext {
    const PrintServices& services;
    FormModel& form;
    RecordStore& records;
    Ledger& ledger;
    PrintState& state;
    const PrintListener& listener;

    Canvas& canvas() const { return *state.output; }
    // The record that the visible list gives for the print position; an
    // empty record where the position names none.
    const DataRecord& record() const;
    // Its number, 0 where there is none.
    int recordNumber() const;
    // What the texts of the label drawn are built from.
    FieldSources fieldSources() const;

    // A device coordinate as handed to the canvas: reduced by the scroll
    // offset, truncated toward zero and held within DeviceCoordinateLimit.
    int deviceX(double x) const;
    int deviceY(double y) const;

    // A message box with the exclamation mark and button 1 as default.
    int alert(const std::string& text, const std::string& buttons);
    // "Datei <path>|nicht gefunden", or "|ist ein Ordner, keine Datei".
    void reportMissingFile(const std::string& path);
};

// A slot whose printOnce text is not "aus" is drawn at most once per page.
[[nodiscard]] bool printsOnce(const FormModel& form, int slot);
// One whose text is "an" is placed from the calibrated paper corner.
[[nodiscard]] bool placedFromCorner(const FormModel& form, int slot);

// The device position of a point of a copy of the field given in tenths
// of a millimetre on its label, on the sheet of the current form page.
DevicePoint devicePosition(const RenderContext& context, const FieldView& field, const FieldCopy& copy, double tenthsX,
                           double tenthsY);

}  // namespace orv
