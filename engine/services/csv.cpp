/*
 * Splits a text into rows of fields in one forward pass. The row reader calls the field reader
 * until a line or the text ends; the field reader stops on the separator, which the row reader
 * then consumes. Position, line number and error text are shared members, so one reader serves one
 * text once.
 */
#include "engine/services/csv.h"

namespace engine {
namespace {

class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : text_(text) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
  }

  ParseResult<std::vector<CsvRow>> read_all() {
    std::vector<CsvRow> rows;
    while (pos_ < text_.size()) {
      CsvRow row;
      if (!read_row(row)) return ParseResult<std::vector<CsvRow>>::fail(error_);
      // A blank line reads as one empty unquoted field and is dropped, while a line holding just
      // "" is kept as a row with one empty field.
      if (!(row.size() == 1 && row[0].empty() && !last_field_quoted_)) rows.push_back(std::move(row));
    }
    return ParseResult<std::vector<CsvRow>>::ok(std::move(rows));
  }

 private:
  // Reads fields up to the end of the line (or text); false on malformed quoting.
  bool read_row(CsvRow& row) {
    for (;;) {
      std::string field;
      if (!read_field(field)) return false;
      row.push_back(std::move(field));
      // The text "a," gives two fields: after the comma the loop reads an empty field at the end
      // of the text before returning here.
      if (pos_ >= text_.size()) return true;
      const char c = text_[pos_++];
      if (c == ',') continue;
      if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
      ++line_;
      return true;  // '\n' or a lone '\r'
    }
  }

  bool read_field(std::string& field) {
    last_field_quoted_ = pos_ < text_.size() && text_[pos_] == '"';
    if (!last_field_quoted_) {
      const std::size_t end = text_.find_first_of(",\r\n", pos_);
      const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
      field.assign(text_.substr(pos_, stop - pos_));
      pos_ = stop;
      return true;
    }
    // Kept apart from line_, which moves on at line breaks inside the quotes, so the error names
    // the line where the quote began.
    const std::size_t opened_at = line_;
    ++pos_;
    for (;;) {
      if (pos_ >= text_.size()) return fail("quote opened on line " + std::to_string(opened_at) + " is never closed");
      const char c = text_[pos_++];
      if (c == '\n') ++line_;
      if (c != '"') {
        field += c;
      } else if (pos_ < text_.size() && text_[pos_] == '"') {
        field += '"';
        ++pos_;
      } else {
        break;
      }
    }
    // Only a separator or the end of the text may follow, which lets read_row take the next
    // character as a separator unchecked.
    if (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n') {
      return fail("text after a closing quote on line " + std::to_string(line_));
    }
    return true;
  }

  bool fail(std::string why) {
    error_ = std::move(why);
    return false;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t line_ = 1;
  bool last_field_quoted_ = false;
  std::string error_;
};

}  // namespace

ParseResult<std::vector<CsvRow>> parse_csv(std::string_view text) { return CsvReader(text).read_all(); }

}  // namespace engine
