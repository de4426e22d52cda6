#include "foundation/text/encoding.h"

#include <algorithm>
#include <cerrno>

#include <iconv.h>

#include "platform/runtime/error.h"
#include "platform/runtime/utf8.h"

namespace Ext::String {
namespace {

using namespace std::string_view_literals;

class Converter {
public:
    Converter(const std::string& from, const std::string& to) : handle_(iconv_open(to.c_str(), from.c_str())) {
        if (handle_ == reinterpret_cast<iconv_t>(-1)) throw Engine::Error("ENCODING:UNKNOWN:" + from + ", TO:" + to);
    }

    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() { iconv_close(handle_); }

    /// Converts as much of `input` as can be, and leaves the rest in it.
    void Convert(std::string_view& input, std::string& output) {
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();

        for (bool full = true; full && inLeft > 0;) {
            char buffer[1024];
            char* out = buffer;
            size_t outLeft = sizeof(buffer);
            full = iconv(handle_, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) && errno == E2BIG;
            output.append(buffer, out);
        }
        input.remove_prefix(input.size() - inLeft);
    }

private:
    iconv_t handle_;
};

}  // namespace

std::string Encoding::Encode(std::string_view text) const {
    if (*this == Utf8()) return std::string(text);

    Converter converter("UTF-8", ToString());
    std::string bytes;
    for (char32_t codePoint : Engine::Utf8::Decode(text)) {
        const std::string character = Engine::Utf8::Encode(codePoint);
        std::string_view rest = character;
        converter.Convert(rest, bytes);
        if (!rest.empty()) bytes += '?';
    }
    return bytes;
}

std::string Encoding::Decode(std::string_view bytes) const {
    if (*this == Utf8()) return Engine::Utf8::Repair(bytes);

    const size_t unit = std::max<size_t>(1, ByteOrderMark().size());
    Converter converter(ToString(), "UTF-8");
    std::string text;
    for (converter.Convert(bytes, text); !bytes.empty(); converter.Convert(bytes, text)) {
        text += '?';
        bytes.remove_prefix(std::min(unit, bytes.size()));
    }
    return text;
}

std::string Encoding::EncodeFile(std::string_view text) const {
    return *this == Utf8() ? std::string(text) : std::string(ByteOrderMark()) + Encode(text);
}

std::string Encoding::DecodeFile(std::string_view bytes) const {
    // The mark of UTF-32 begins with that of UTF-16, so it is tried first.
    for (const Encoding& marked : {Utf8(), Utf32(), Utf16(), Utf16BigEndian()}) {
        const std::string_view mark = marked.ByteOrderMark();
        if (bytes.starts_with(mark)) return marked.Decode(bytes.substr(mark.size()));
    }
    return Decode(bytes);
}

std::string Encoding::ToString() const {
    if (*this == Utf8()) return "UTF-8";
    if (*this == Ascii()) return "ASCII";
    if (*this == Utf16()) return "UTF-16LE";
    if (*this == Utf16BigEndian()) return "UTF-16BE";
    if (*this == Utf32()) return "UTF-32LE";
    return "CP" + std::to_string(codePage_);
}

std::string_view Encoding::ByteOrderMark() const {
    if (*this == Utf8()) return "\xEF\xBB\xBF";
    if (*this == Utf16()) return "\xFF\xFE";
    if (*this == Utf16BigEndian()) return "\xFE\xFF";
    return *this == Utf32() ? "\xFF\xFE\0\0"sv : "";
}

}  // namespace Ext::String
