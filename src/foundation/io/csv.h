#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// CSV with one record to a line, in UTF-8. A file that cannot be opened, read or written throws.
namespace CsvText {

/// The fields of one record.
class CsvRow : public std::vector<std::string> {
public:
    using vector::vector;

    /// The raw line last read into this row or written from it.
    const std::string& LineText() const { return lineText_; }
    void SetLineText(std::string_view text) { lineText_ = text; }

private:
    std::string lineText_;
};

class CsvFileReader {
public:
    /// The stream must outlive the reader.
    explicit CsvFileReader(std::istream& stream);
    explicit CsvFileReader(const std::string& filename);
    ~CsvFileReader();

    /// Nothing at the end of the input.
    std::optional<std::string> ReadLine();
    /// Refills `row`. False, with the fields left alone, at the end of the input and for an empty line.
    bool ReadRow(CsvRow& row);

private:
    bool NextLine();

    std::unique_ptr<std::istream> file_;
    std::istream& stream_;
    std::string line_;
    bool atStart_ = true;
};

class CsvFileWriter {
public:
    /// The characters that force a field into quotes.
    static constexpr std::string_view commaToken = "\",";

    /// The stream must outlive the writer.
    explicit CsvFileWriter(std::ostream& stream);
    /// Creates or replaces the file.
    explicit CsvFileWriter(const std::string& filename);
    ~CsvFileWriter();

    void WriteLine(std::string_view line);
    /// A line break inside a field is written as a space.
    void WriteRow(CsvRow& row);

    void Flush();
    /// Flushes, and closes a file that the writer opened. Unlike the destructor, it reports a failure.
    void Close();

private:
    void AppendField(std::string_view field);
    void RequireGood() const;

    std::unique_ptr<std::ofstream> file_;
    std::ostream& stream_;
    std::string builder_;
};

}  // namespace CsvText
