#pragma once

#include <span>
#include <string>
#include <string_view>

#include "foundation/io/storage.h"

/// The file operations beneath Storage. Each throws on failure.
namespace Ext::IO::WholeFile {

void CreateParentFolder(const std::string& path);

void WriteBytes(const std::string& path, std::span<const uint8_t> contents);
void WriteText(const std::string& path, std::string_view contents, Storage::OptionalEncoding encoding);
void WriteLines(const std::string& path, std::span<const std::string> contents, Storage::OptionalEncoding encoding);

Storage::Bytes ReadBytes(const std::string& path);
std::string ReadText(const std::string& path, Storage::OptionalEncoding encoding);
Storage::Lines ReadLines(const std::string& path, Storage::OptionalEncoding encoding);

void Copy(const std::string& source, const std::string& dest, bool overwrite);
void Move(const std::string& source, const std::string& dest);
void Delete(const std::string& path);

}  // namespace Ext::IO::WholeFile
