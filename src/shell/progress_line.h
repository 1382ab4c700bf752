#pragma once

#include <ostream>
#include <streambuf>
#include <string>

// A progress line on a terminal stream, written over in place: whatever else
// is written to the stream while the line stands starts on a new line, so
// that a message never runs onto the progress.

namespace orv {

class ProgressLine : public std::streambuf {
public:
    // Takes the stream's writes until it goes.
    explicit ProgressLine(std::ostream& stream) : stream_(stream), target_(stream.rdbuf()) { stream_.rdbuf(this); }
    ~ProgressLine() override;
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // The line now shows the text.
    void show(const std::string& text);

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override { return target_->pubsync(); }

private:
    // Ends the line when it stands.
    void end();

    std::ostream& stream_;
    std::streambuf* const target_;
    bool standing_ = false;
};

}  // namespace orv
