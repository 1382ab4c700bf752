#pragma once

#include <optional>
#include <string>

#include "form/form_model.h"
#include "platform/event.h"
#include "platform/printing.h"
#include "platform/window_ui.h"
#include "print/print_engine.h"

// The screen preview: the first label of page 1 with the data dialog's
// record, at the real size the screen reports, scrolled in centimetres.

namespace orv {

constexpr int PreviewScrollRange = 40;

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
    void redrawPreview();
    // A drawing the user asked for after a change, which tells the
    // barcodes' problems again.
    void drawPreviewAnew();
    void onPreviewScroll(const Event& event);
    // The user closed the window.
    void closePreview();

    // Whole centimetres the content is scrolled by.
    int scrollX() const { return scrollX_; }
    int scrollY() const { return scrollY_; }

private:
    [[nodiscard]] std::string caption() const;
    void drawOutline(Canvas& canvas, const DeviceScale& scale, double offsetX, double offsetY);

    WindowUi& ui_;
    Printing& printing_;
    PrintEngine& engine_;
    const FormModel& form_;
    bool open_ = false;
    int scrollX_ = 0;
    int scrollY_ = 0;
};

}  // namespace orv
