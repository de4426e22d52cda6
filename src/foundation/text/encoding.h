#pragma once

#include <string>
#include <string_view>

namespace Ext::String {

/// A way to hold text in bytes, named by its code page. What cannot be converted becomes '?'; a code page that the
/// system does not know throws when it is used.
class Encoding {
public:
    static Encoding FromCodePage(int codePage) { return Encoding(codePage); }
    static Encoding Ascii() { return Encoding(20127); }
    static Encoding Utf8() { return Encoding(65001); }
    static Encoding Utf16() { return Encoding(1200); }
    static Encoding Utf16BigEndian() { return Encoding(1201); }
    static Encoding Utf32() { return Encoding(12000); }
    static Encoding Default() { return Utf8(); }

    std::string Encode(std::string_view text) const;
    std::string Decode(std::string_view bytes) const;

    /// A file's bytes: UTF-16 and UTF-32 start with their byte-order mark.
    std::string EncodeFile(std::string_view text) const;
    /// A file's text: a byte-order mark overrules this encoding.
    std::string DecodeFile(std::string_view bytes) const;

    /// The name of the character set.
    std::string ToString() const;

    bool operator==(const Encoding&) const = default;

private:
    explicit Encoding(int codePage) : codePage_(codePage) {}

    std::string_view ByteOrderMark() const;

    int codePage_;
};

}  // namespace Ext::String
