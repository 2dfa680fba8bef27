/*
 * Reads a ByteSource through one 64 KiB buffer and hands out lines one at a time. Next scans the
 * unread span for a newline and appends up to it, calling Fill whenever the span is empty. A line
 * over maxLineBytes_, or one whose append throws bad_alloc, is dropped as it streams past. Next
 * reports the drop only when that line's newline or the input's end is reached.
 */
#include "cli/line_reader.h"

#include <cstring>
#include <new>

namespace tarnvik::cli {

namespace {

constexpr std::size_t kBufferBytes = std::size_t{64} << 10;  // 64 KiB

}  // namespace

LineReader::LineReader(ByteSource& source, std::size_t maxLineBytes,
                       std::function<void()> beforeRead)
    : source_(source),
      maxLineBytes_(maxLineBytes),
      beforeRead_(std::move(beforeRead)),
      buffer_(new char[kBufferBytes]) {}

bool LineReader::Fill() {
    // Once ended_ is set, no further read or hook call happens, so each later Next repeats End or
    // ReadError.
    if (ended_) return false;
    if (beforeRead_) beforeRead_();
    const std::ptrdiff_t n = source_.Read(buffer_.get(), kBufferBytes, error_);
    if (n <= 0) {
        // Next tells a failure from the end of input only by a non-empty error_, so a silent
        // failure still needs a message.
        if (n < 0 && error_.empty()) error_ = "read error";
        ended_ = true;
        return false;
    }
    begin_ = 0;
    end_ = static_cast<std::size_t>(n);
    return true;
}

LineReader::Outcome LineReader::Next(std::string& line) {
    line.clear();
    bool any = false;       // a byte of this line was seen
    bool skipping = false;  // past the limit, or out of memory
    Outcome skipped = Outcome::TooLong;
    for (;;) {
        if (begin_ == end_ && !Fill()) {
            if (!error_.empty()) return Outcome::ReadError;
            // An input ending just after a newline gives End, not an empty Line; "abc" with no
            // final newline gives Line "abc" and then End.
            if (!any) return Outcome::End;
            return skipping ? skipped : Outcome::Line;
        }
        any = true;
        const char* start = buffer_.get() + begin_;
        const std::size_t available = end_ - begin_;
        const void* newline = std::memchr(start, '\n', available);
        const std::size_t take =
            newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - start)
                    : available;
        // The newline is consumed too: with "ab\ncd" and begin_ 0, take is 2 and begin_ becomes 3.
        begin_ += newline ? take + 1 : take;
        if (!skipping) {
            // Checked before appending, so line never exceeds the limit: with limit 4, "abc" held
            // and a further "de", 5 > 4 starts skipping.
            if (line.size() + take > maxLineBytes_) {
                skipping = true;
                skipped = Outcome::TooLong;
                // Swapping with an empty string frees the capacity, which clear() would keep.
                std::string().swap(line);  // give the memory back at once
            } else {
                try {
                    line.append(start, take);
                } catch (const std::bad_alloc&) {
                    skipping = true;
                    skipped = Outcome::OutOfMemory;
                    std::string().swap(line);
                }
            }
        }
        if (newline) return skipping ? skipped : Outcome::Line;
    }
}

}  // namespace tarnvik::cli
