/*
 * Splits text into CSV records with one scanner that walks the text once, keeping its position and
 * line number between records. All calls Next until the text is used up and drops blank lines.
 * Next reads fields one after another, quoted or plain. On a malformed field it hands over to
 * Fail, which empties the record, sets its error and skips to the next line so that reading goes
 * on.
 */
#include "project/csv_reader.h"

namespace tarnvik::project {

namespace {

class CsvScanner {
  public:
    CsvScanner(std::string_view text, char separator) : text_(text), separator_(separator) {}

    std::vector<CsvRecord> All() {
        std::vector<CsvRecord> records;
        while (pos_ < text_.size()) {
            CsvRecord record = Next();
            const bool blank =
                record.error.empty() && record.fields.size() == 1 && record.fields.front().empty();
            if (!blank) records.push_back(std::move(record));
        }
        return records;
    }

  private:
    bool AtLineEnd() const {
        // A lone carriage return is no line end, so it stays in the field.
        return text_[pos_] == '\n' ||
               (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n');
    }

    void SkipLineEnd() {
        if (text_[pos_] == '\r') ++pos_;
        ++pos_;
        ++line_;
    }

    // After a fault, on to the start of the next line.
    void SkipToNextLine() {
        while (pos_ < text_.size() && !AtLineEnd()) ++pos_;
        if (pos_ < text_.size()) SkipLineEnd();
    }

    CsvRecord Fail(CsvRecord record, std::string why) {
        record.fields.clear();
        record.error = std::move(why);
        SkipToNextLine();
        return record;
    }

    CsvRecord Next() {
        CsvRecord record;
        record.line = line_;
        for (;;) {
            std::string field;
            if (pos_ < text_.size() && text_[pos_] == '"') {
                // Kept for the message because line_ moves on as quoted line breaks pass.
                const std::size_t openLine = line_;
                ++pos_;
                for (;;) {
                    if (pos_ >= text_.size())
                        return Fail(std::move(record), "the quoted field that starts on line " +
                                                           std::to_string(openLine) +
                                                           " is never closed");
                    const char c = text_[pos_];
                    if (c == '"') {
                        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                            field += '"';
                            pos_ += 2;
                            continue;
                        }
                        ++pos_;
                        break;
                    }
                    // Counting breaks inside quotes keeps the next record's line right; a quoted
                    // CRLF stays in the field as both bytes.
                    if (c == '\n') ++line_;
                    field += c;
                    ++pos_;
                }
                // After the closing quote only a separator, a line end or the end of the text may
                // follow, so "ab"x fails.
                if (pos_ < text_.size() && text_[pos_] != separator_ && !AtLineEnd())
                    return Fail(std::move(record), "text after the closing quote of field " +
                                                       std::to_string(record.fields.size() + 1));
            } else {
                while (pos_ < text_.size() && text_[pos_] != separator_ && !AtLineEnd()) {
                    if (text_[pos_] == '"')
                        return Fail(std::move(record),
                                    "a quote inside field " +
                                        std::to_string(record.fields.size() + 1) +
                                        ", which is not in quotes");
                    field += text_[pos_++];
                }
            }
            record.fields.push_back(std::move(field));
            // Text that ends without a line break still completes its record.
            if (pos_ >= text_.size()) return record;
            if (text_[pos_] == separator_) {
                ++pos_;
                // A separator at the very end leaves one empty field.
                if (pos_ >= text_.size()) {
                    // So a,b, gives three fields, the same as a,b, followed by a line break.
                    record.fields.emplace_back();
                    return record;
                }
                continue;
            }
            SkipLineEnd();
            return record;
        }
    }

    std::string_view text_;
    char separator_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
};

}  // namespace

std::vector<CsvRecord> ReadCsv(std::string_view text, char separator) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return CsvScanner(text, separator).All();
}

}  // namespace tarnvik::project
