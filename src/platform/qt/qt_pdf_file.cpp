#include "platform/qt/qt_pdf_file.h"

#include <QPdfWriter>
#include <string_view>

namespace orv {
namespace {

constexpr std::size_t PartSize = std::size_t{64} * 1024;

std::unique_ptr<QPdfWriter> writerInto(QIODevice& file, const QPageLayout& layout, int dpi) {
    auto writer = std::make_unique<QPdfWriter>(&file);
    writer->setResolution(dpi);
    writer->setPageLayout(layout);
    writer->setCreator(QStringLiteral("orvanti"));
    return writer;
}

}  // namespace

PdfFileDevice::PdfFileDevice(std::string path) : path_(std::move(path)) { open(QIODevice::WriteOnly); }

FileReplacement& PdfFileDevice::replacement() {
    if (!replacement_) replacement_.emplace(path_);
    return *replacement_;
}

qint64 PdfFileDevice::readData(char* /*data*/, qint64 /*size*/) { return -1; }

void PdfFileDevice::writePending() {
    replacement().write(pending_);
    pending_.clear();
}

// A failed write is kept by the replacement and said at the end; the
// writer goes on as if it had succeeded, and the job stops at its next
// sheet (outputLost).
qint64 PdfFileDevice::writeData(const char* data, qint64 size) {
    pending_.append(data, static_cast<std::size_t>(size));
    if (pending_.size() >= PartSize) writePending();
    return size;
}

std::optional<std::string> PdfFileDevice::commit() {
    // With nothing pending this still begins the replacement, so there is one to commit.
    writePending();
    return replacement().commit();
}

PdfFileCanvas::PdfFileCanvas(std::string path, const QPageLayout& layout, int dpi)
    : PdfFileTarget(std::move(path)), QtCanvas(writerInto(file, layout, dpi)) {}

std::optional<std::string> PdfFileCanvas::endDocument() {
    // Returning here leaves the replacement uncommitted, so the target is not replaced.
    if (auto failure = QtCanvas::endDocument()) return failure;
    return file.commit();
}

}  // namespace orv
