#include "platform/qt/qt_pdf_file.h"

#include <QPdfWriter>
#include <string_view>

#include "platform/posix_file_system.h"

namespace orv {
namespace {

std::unique_ptr<QPdfWriter> writerInto(QBuffer& buffer, const QPageLayout& layout, int dpi) {
    buffer.open(QIODevice::WriteOnly);
    auto writer = std::make_unique<QPdfWriter>(&buffer);
    writer->setResolution(dpi);
    writer->setPageLayout(layout);
    writer->setCreator(QStringLiteral("orvanti"));
    return writer;
}

}  // namespace

PdfFileCanvas::PdfFileCanvas(std::string path, const QPageLayout& layout, int dpi)
    : QtCanvas(writerInto(buffer, layout, dpi)), path_(std::move(path)) {}

std::optional<std::string> PdfFileCanvas::endDocument() {
    if (const auto failure = QtCanvas::endDocument()) return failure;
    return PosixFileSystem().replaceFile(path_, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace orv
