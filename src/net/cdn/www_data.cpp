#include "net/cdn/www_data.h"

#include "foundation/text/encoding.h"
#include "platform/engine/graphics/texture.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"

using Engine::Shared;
using Ext::String::Encoding;

namespace Ext::Quelt3D::Cdn {
namespace {

constexpr int BYTES_PER_PIXEL = 4;
constexpr int BUNDLE_WEIGHT = 1024 * 1024;
constexpr size_t UTF8_MARK_SIZE = 3;
constexpr size_t UTF16_MARK_SIZE = 2;

template <class T>
Shared<T> As(const WWWFile::Object& object) {
    const auto* held = std::get_if<Shared<T>>(&object);
    return held ? *held : nullptr;
}

std::optional<std::string> Decode(const Shared<Engine::Bytes>& bytes, Encoding encoding, size_t skipped = 0) {
    if (!bytes) return std::nullopt;
    return encoding.Decode(Engine::AsText(*bytes).substr(std::min(skipped, bytes->size())));
}

}  // namespace

Shared<Engine::Bytes> WWWFile::Data::Bytes() const {
    return As<Engine::Bytes>(raw_);
}

Shared<Engine::Texture> WWWFile::Data::Texture() const {
    return As<Engine::Texture>(raw_);
}

Shared<AssetBundle> WWWFile::Data::Bundle() const {
    return As<AssetBundle>(raw_);
}

std::shared_ptr<void> WWWFile::Data::QueltObject() const {
    if (auto texture = Texture()) return texture;
    return Bundle();
}

std::optional<std::string> WWWFile::Data::Ascii() const {
    return Decode(Bytes(), Encoding::Ascii());
}

std::optional<std::string> WWWFile::Data::Utf8() const {
    return Decode(Bytes(), Encoding::Utf8());
}

std::optional<std::string> WWWFile::Data::Utf16() const {
    return Decode(Bytes(), Encoding::Utf16());
}

std::optional<std::string> WWWFile::Data::Utf8WithoutBom() const {
    return Decode(Bytes(), Encoding::Utf8(), UTF8_MARK_SIZE);
}

std::optional<std::string> WWWFile::Data::Utf16WithoutBom() const {
    return Decode(Bytes(), Encoding::Utf16(), UTF16_MARK_SIZE);
}

int WWWFile::Data::Size() const {
    if (const auto bytes = Bytes()) return static_cast<int>(bytes->size());
    if (const auto texture = Texture()) return texture->Width() * texture->Height() * BYTES_PER_PIXEL;
    return Bundle() ? BUNDLE_WEIGHT : 0;
}

std::string WWWFile::Data::ToExceptString(bool detail) const {
    std::string lines;
    for (const auto& except : excepts_) lines += except->GetString(detail) + '\n';
    return lines;
}

std::string WWWFile::Data::ToExceptStringAtFirst(bool detail) const {
    return Excepted() ? ExceptAtFirst()->GetString(detail) : "";
}

std::string WWWFile::Data::ToExceptStringAtLast(bool detail) const {
    return Excepted() ? ExceptAtLast()->GetString(detail) : "";
}

void WWWFile::Data::SetComplete(Object raw, std::string effectiveUri) {
    raw_ = std::move(raw);
    effectiveUri_ = std::move(effectiveUri);
    done_ = succeed_ = true;
    excepts_.clear();
    progress_ = 1;
}

void WWWFile::Data::SetFailed() {
    raw_ = {};
    effectiveUri_.clear();
    done_ = true;
    succeed_ = false;
    progress_ = 1;
}

bool WWWFile::Data::SetShutdown() {
    if (done_) return false;
    shutdown_ = true;
    return true;
}

void WWWFile::Data::PutExcept(const Shared<WWWException>& except, std::string at) {
    if (!except) return;

    except->SetUris(Uris());
    except->SetAt(std::move(at));
    except->SetFilename(Filename());
    excepts_.push_back(except);
    Engine::Log::Warning(Engine::Format("WWWFILE_EXCEPT:{0}", except->Message()));
}

}  // namespace Ext::Quelt3D::Cdn
