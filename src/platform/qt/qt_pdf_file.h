#pragma once

#include <QIODevice>
#include <QPageLayout>
#include <memory>
#include <optional>
#include <string>

#include "platform/posix_file_system.h"
#include "platform/qt/qt_canvas.h"

// A PDF file that is there whole or not at all. The PDF writer's bytes go
// straight into a replacement of the target (a temporary file beside it),
// so memory stays the same however many pages; at the end of the document
// the target is replaced only when every byte is on the disk, so a full
// disk or a lost write leaves no truncated file and is reported.

namespace orv {

// The device the PDF writer writes into, in pieces of a few dozen bytes:
// they are gathered and written in large parts. The replacement is begun
// at the first part, so a canvas that is only measured makes no file.
class PdfFileDevice : public QIODevice {
public:
    // path: the target, a Windows-1252 text like every file name.
    explicit PdfFileDevice(std::string path);

    [[nodiscard]] std::optional<std::string> commit();
    bool failed() const { return replacement_ && replacement_->failed(); }

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    FileReplacement& replacement();
    void writePending();

    std::string path_;
    std::string pending_;
    std::optional<FileReplacement> replacement_;
};

// The file outlives the PDF writer, which writes into it until it ends.
struct PdfFileTarget {
    explicit PdfFileTarget(std::string path) : file(std::move(path)) {}
    PdfFileDevice file;
};

class PdfFileCanvas : private PdfFileTarget, public QtCanvas {
public:
    PdfFileCanvas(std::string path, const QPageLayout& layout, int dpi);

    std::optional<std::string> endDocument() override;
    bool outputLost() const override { return file.failed(); }
};

}  // namespace orv
