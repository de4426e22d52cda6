#include "foundation/io/csv.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "platform/runtime/error.h"
#include "platform/runtime/utf8.h"

namespace CsvText {
namespace {

/// Reads a quoted field from behind its opening quote; gives the position of its closing quote, or the line's end.
size_t ReadQuoted(std::string_view line, size_t at, std::string& field) {
    for (; at < line.size(); ++at) {
        if (line[at] == '"') {
            if (!line.substr(at).starts_with("\"\"")) break;
            ++at;
        }
        field += line[at];
    }
    return at;
}

/// Reads the field that starts at `at`; gives the position of the comma behind it, or the line's end.
size_t ReadField(std::string_view line, size_t at, std::string& field) {
    field.clear();
    const bool quoted = line.substr(at).starts_with('"');
    if (quoted) at = ReadQuoted(line, at + 1, field);

    const size_t end = std::min(line.find(',', at), line.size());
    if (!quoted) field = line.substr(at, end - at);
    return end;
}

}  // namespace

CsvFileReader::CsvFileReader(std::istream& stream) : stream_(stream) {}

CsvFileReader::CsvFileReader(const std::string& filename)
    : file_(std::make_unique<std::ifstream>(filename, std::ios::binary)), stream_(*file_) {
    if (!stream_) throw Engine::Error("CSV:CANNOT_OPEN:" + filename);
}

CsvFileReader::~CsvFileReader() = default;

bool CsvFileReader::NextLine() {
    line_.clear();
    char c = 0;
    while (stream_.get(c) && c != '\n' && c != '\r') line_ += c;

    const bool ended = static_cast<bool>(stream_);
    if (ended && c == '\r' && stream_.peek() == '\n') stream_.ignore();
    if (stream_.bad()) throw Engine::Error("CSV:CANNOT_READ");

    if (std::exchange(atStart_, false)) line_ = std::string(Engine::Utf8::WithoutByteOrderMark(line_));
    return ended || !line_.empty();
}

std::optional<std::string> CsvFileReader::ReadLine() {
    return NextLine() ? std::optional(line_) : std::nullopt;
}

bool CsvFileReader::ReadRow(CsvRow& row) {
    NextLine();
    row.SetLineText(line_);
    if (line_.empty()) return false;

    size_t count = 0;
    for (size_t at = 0; at <= line_.size(); ++count) {
        if (count == row.size()) row.emplace_back();
        at = ReadField(line_, at, row[count]) + 1;
    }
    row.resize(count);
    return true;
}

CsvFileWriter::CsvFileWriter(std::ostream& stream) : stream_(stream) {}

CsvFileWriter::CsvFileWriter(const std::string& filename)
    : file_(std::make_unique<std::ofstream>(filename, std::ios::binary)), stream_(*file_) {
    if (!stream_) throw Engine::Error("CSV:CANNOT_OPEN:" + filename);
}

CsvFileWriter::~CsvFileWriter() = default;

void CsvFileWriter::WriteLine(std::string_view line) {
    stream_ << line << '\n';
    RequireGood();
}

void CsvFileWriter::WriteRow(CsvRow& row) {
    builder_.clear();
    for (size_t i = 0; i < row.size(); ++i) {
        if (i > 0) builder_ += ',';
        AppendField(row[i]);
    }

    row.SetLineText(builder_);
    WriteLine(builder_);
}

void CsvFileWriter::AppendField(std::string_view field) {
    const bool quoted = field.find_first_of(commaToken) != field.npos;
    if (quoted) builder_ += '"';

    for (size_t i = 0; i < field.size(); ++i) {
        if (field.substr(i).starts_with("\r\n")) continue;

        const char c = field[i];
        if (c == '"') builder_ += '"';
        builder_ += c == '\r' || c == '\n' ? ' ' : c;
    }

    if (quoted) builder_ += '"';
}

void CsvFileWriter::Flush() {
    stream_.flush();
    RequireGood();
}

void CsvFileWriter::Close() {
    if (file_ && file_->is_open()) file_->close();
    Flush();
}

void CsvFileWriter::RequireGood() const {
    if (!stream_) throw Engine::Error("CSV:CANNOT_WRITE");
}

}  // namespace CsvText
