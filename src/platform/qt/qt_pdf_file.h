#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <memory>
#include <string>

#include "platform/qt/qt_canvas.h"

// A PDF file that is there whole or not at all. The pages are made in
// memory; at the end of the document they are written beside the target,
// and the target is replaced only when every byte is on the disk, so a
// full disk or a lost write leaves no truncated file and is reported.

namespace orv {

// The memory the pages are written into; it outlives the PDF writer, which
// writes into it until it ends.
struct PdfPages {
    QByteArray bytes;
    QBuffer buffer{&bytes};
};

class PdfFileCanvas : private PdfPages, public QtCanvas {
public:
    // path: the target, a Windows-1252 text like every file name.
    PdfFileCanvas(std::string path, const QPageLayout& layout, int dpi);

    std::optional<std::string> endDocument() override;

private:
    std::string path_;
};

}  // namespace orv
