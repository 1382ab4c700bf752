/*
 * Stands in for a stream's buffer and passes writes on to the original one, first ending any
 * progress line that show() left standing.
 */
#include "shell/progress_line.h"

namespace orv {

ProgressLine::~ProgressLine() {
    end();
    target_->pubsync();
    stream_.rdbuf(target_);
}

// Writes straight to target_, because going through the stream would reach xsputn and end the
// line.
void ProgressLine::show(const std::string& text) {
    target_->sputc('\r');
    target_->sputn(text.data(), static_cast<std::streamsize>(text.size()));
    target_->pubsync();
    standing_ = true;
}

void ProgressLine::end() {
    if (!standing_) return;
    standing_ = false;
    target_->sputc('\n');
}

ProgressLine::int_type ProgressLine::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    end();
    return target_->sputc(traits_type::to_char_type(c));
}

std::streamsize ProgressLine::xsputn(const char* text, std::streamsize count) {
    end();
    return target_->sputn(text, count);
}

}  // namespace orv
