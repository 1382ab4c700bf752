#pragma once

#include <memory>

#include "platform/canvas.h"

// Printers: the print dialog and the default printer, each giving a Canvas
// on which a document is started, drawn page by page and ended.

namespace orv {

enum class PrintChoice { All, Selection, PageRange };

struct PrintDialogResult {
    bool confirmed = false;
    PrintChoice choice = PrintChoice::All;
    int from = 0;
    int to = 0;
    int copies = 1;
    std::unique_ptr<Canvas> device;
};

class Printing {
public:
    virtual ~Printing() = default;
    // All, selection or a page range of 0 to 100, and the copies.
    virtual PrintDialogResult printDialog(int copies) = 0;
    // The default printer without a dialog; nothing when there is none.
    virtual std::unique_ptr<Canvas> defaultPrinter() = 0;
};

}  // namespace orv
