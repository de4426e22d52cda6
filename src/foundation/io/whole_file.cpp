#include "foundation/io/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <unistd.h>

#include "platform/runtime/utf8.h"

namespace Ext::IO::WholeFile {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

void Require(bool succeeded, const char* action) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), action);
}

File Open(const std::string& path, const char* mode) {
    File file(std::fopen(path.c_str(), mode), &std::fclose);
    Require(file != nullptr, "open");
    return file;
}

void Write(const std::string& path, const void* data, size_t size) {
    File file = Open(path, "wbe");
    Require(size == 0 || std::fwrite(data, 1, size, file.get()) == size, "write");
    Require(std::fclose(file.release()) == 0, "write");  // A full disk may show only now.
}

}  // namespace

void CreateParentFolder(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder);
}

void WriteBytes(const std::string& path, std::span<const uint8_t> contents) {
    Write(path, contents.data(), contents.size());
}

void WriteText(const std::string& path, std::string_view contents, Storage::OptionalEncoding encoding) {
    const std::string bytes = encoding.value_or(String::Encoding::Default()).EncodeFile(contents);
    Write(path, bytes.data(), bytes.size());
}

void WriteLines(const std::string& path, std::span<const std::string> contents, Storage::OptionalEncoding encoding) {
    std::string text;
    for (const std::string& line : contents) text.append(line).append("\n");
    WriteText(path, text, encoding);
}

Storage::Bytes ReadBytes(const std::string& path) {
    const File file = Open(path, "rbe");
    Storage::Bytes bytes(fs::file_size(path));
    if (!bytes.empty()) bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    Require(!std::ferror(file.get()), "read");
    return bytes;
}

std::string ReadText(const std::string& path, Storage::OptionalEncoding encoding) {
    const Storage::Bytes bytes = ReadBytes(path);
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return encoding.value_or(String::Encoding::Default()).DecodeFile(raw);
}

Storage::Lines ReadLines(const std::string& path, Storage::OptionalEncoding encoding) {
    using Engine::Utf8::Replace;
    Storage::Lines lines =
        Engine::Utf8::Split(Replace(Replace(ReadText(path, encoding), "\r\n", "\n"), "\r", "\n"), "\n");
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

void Copy(const std::string& source, const std::string& dest, bool overwrite) {
    fs::copy_file(source, dest, overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
}

void Move(const std::string& source, const std::string& dest) {
    if (std::rename(source.c_str(), dest.c_str()) == 0) return;
    Require(errno == EXDEV, "move");

    Copy(source, dest, true);
    Delete(source);
}

void Delete(const std::string& path) {
    Require(unlink(path.c_str()) == 0 || (errno == ENOENT && !path.empty()), "delete");
}

}  // namespace Ext::IO::WholeFile
