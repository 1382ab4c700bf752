#pragma once

#include <optional>
#include <string>
#include <vector>

#include "form/form_model.h"
#include "platform/event.h"
#include "platform/printing.h"
#include "platform/window_ui.h"
#include "print/print_engine.h"
#include "print/view_canvas.h"

// The screen preview: the first label of page 1 with the data dialog's
// record, at the real size the screen reports or a zoom of it, scrolled in
// centimetres; or the whole first sheet of a print from that record on,
// fitted into the window.

namespace orv {

constexpr int PreviewScrollRange = 40;
// The real size, "Originalgröße".
constexpr int RealSizePercent = 100;
// The whole sheet's picture written from the command line.
constexpr int SheetPicturePixelsPerMm = 3;

class Preview {
public:
    Preview(WindowUi& ui, Printing& printing, PrintEngine& engine, const FormModel& form)
        : ui_(ui), printing_(printing), engine_(engine), form_(form) {}

    [[nodiscard]] bool previewOpen() const { return open_; }
    // Opens the window and draws it; only when it is not open.
    void openPreview() { openPreviewAt(0, 0); }
    // The same, scrolled by whole centimetres before the one drawing; beside
    // the frame of the dialog that opened it when one is given.
    void openPreviewAt(int scrollX, int scrollY, std::optional<ScreenRect> opener = std::nullopt);
    // Opens the preview beside the dialog, or brings it to the top and draws
    // it anew when it is open.
    void openOrRaise(std::optional<ScreenRect> opener = std::nullopt);
    // An open preview comes to the top showing the record and form as they
    // are now.
    void bringToFront();
    // An open preview shows the form and its name as they are now.
    void followChanges();
    // Opens the whole sheet in a window of the paper's size at
    // SheetPicturePixelsPerMm, for a picture of it.
    void openSheetPicture();
    void redrawPreview();
    // A drawing the user asked for after a change, which tells the
    // barcodes' problems again.
    void drawPreviewAnew();
    void onPreviewScroll(const Event& event);
    // The right button's menu: "Ganzer Bogen", "Originalgröße" and the
    // zoom steps, the view shown checked (both counted from 1).
    struct ViewMenu {
        std::vector<std::string> items;
        int checked = 0;
    };
    ViewMenu viewMenu() const;
    // The item chosen from it, 0 for none; a choice draws the preview anew.
    void chooseView(int item);
    void showWholeSheet(bool whole) { wholeSheet_ = whole; }
    [[nodiscard]] bool wholeSheetShown() const { return wholeSheet_; }
    // The label's size in percent of the real size; RealSizePercent by default.
    [[nodiscard]] int zoomPercent() const { return zoomPercent_; }
    // Where each field's own place was drawn last, the one drawn last on top.
    const std::vector<DrawnField>& drawnFields() const { return drawnFields_; }
    // The user closed the window.
    void closePreview();

    // Whole centimetres the content is scrolled by; the whole sheet is not.
    int scrollX() const { return wholeSheet_ ? 0 : scrollX_; }
    int scrollY() const { return wholeSheet_ ? 0 : scrollY_; }

private:
    // The window opened, scrolled, nothing drawn yet.
    void openWindow(int scrollX, int scrollY, std::optional<ScreenRect> opener);
    [[nodiscard]] std::string caption() const;
    void drawOutline(Canvas& canvas, const DeviceScale& scale, double offsetX, double offsetY);
    // The paper and every place of the label grid.
    void drawSheetOutline(Canvas& canvas, const DeviceScale& scale);
    // What the window shows of the paper: the screen's millimetres at the
    // zoom, or the paper fitted into the client area.
    DeviceCaps viewCaps(const DeviceCaps& screen) const;
    DeviceCaps paperCaps() const;

    WindowUi& ui_;
    Printing& printing_;
    PrintEngine& engine_;
    const FormModel& form_;
    bool open_ = false;
    int scrollX_ = 0;
    int scrollY_ = 0;
    bool wholeSheet_ = false;
    int zoomPercent_ = RealSizePercent;
    std::vector<DrawnField> drawnFields_;
};

}  // namespace orv
