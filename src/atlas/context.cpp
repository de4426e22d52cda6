/*
 * Reads an atlas into Data and answers lookups on it. The static Open functions narrow down to
 * OpenFromStream, which makes a context and calls the member Open. That reads the version, picks
 * the matching section readers, then reads header, image packs, sprites and object tree as far as
 * the read level asks. The sections carry no offsets: each starts where the one before it ended,
 * so their order is fixed. Lookups work on spans into data_, which are empty when the context is
 * closed or the section was not read.
 */
#include "atlas/context.h"

#include <algorithm>
#include <filesystem>

#include "atlas/read_failed_exception.h"
#include "atlas/record_sizes.h"
#include "foundation/io/storage.h"
#include "platform/runtime/format.h"

namespace SpriteAtlas {
namespace {

using Engine::Shared;
using Failure = ReadFailedException;

void ReadFunc_Header_0_1_x(Data::Header& header, BinaryReader& reader) {
    // Braces evaluate their items from left to right, so the fields are read in file order.
    // Constructor parentheses or function arguments would not promise that.
    header = {reader.Read<Vector>(), reader.Read<int64_t>(), reader.Read<int64_t>()};
}

std::vector<Data::ImagePack> ReadFunc_ImgPacks_0_1_x(BinaryReader& reader) {
    // ReadCount checks the count against the bytes left before the vector is allocated, so a
    // damaged count cannot ask for a huge block.
    std::vector<Data::ImagePack> packs(reader.ReadCount(LEAST_IMAGE_PACK_SIZE));
    for (Data::ImagePack& pack : packs) {
        pack = {reader.ReadString(), reader.ReadArray<uint8_t>(), reader.Read<uint32_t>(), reader.ReadArray<int32_t>()};
    }
    return packs;
}

Data::SpriteResource ReadFunc_SprRes_0_1_x(BinaryReader& reader) {
    // Two strings, then three rectangles of 16 bytes. With both strings empty a record takes 1 + 1
    // + 48 = 50 bytes.
    return {reader.ReadString(), reader.ReadString(), reader.Read<RectI>(), reader.Read<RectI>(), reader.Read<RectI>()};
}

/// The readers of the sections whose layout depends on the version.
struct SectionReaders {
    void (*header)(Data::Header&, BinaryReader&);
    std::vector<Data::ImagePack> (*imagePacks)(BinaryReader&);
    Data::SpriteResource (*sprite)(BinaryReader&);
};

// Chooses readers by major and minor version. The build number is only reported, so files that
// differ in nothing else share the same readers.
SectionReaders ReadersFor(const Data& data) {
    const auto refusal = [&](const char* message, int issue) {
        return Failure(Engine::Format(message, data.Version(), Data::CURRENT_VERSION), issue,
                       {data.VersionMajor, data.VersionMinor, data.VersionBuild});
    };
    if (data.VersionMajor != Data::CURRENT_VERSION_MAJOR()) {
        throw refusal("SA_BAD_MAJOR_VERSION:{0}, CUR:{1}", Failure::IssueNoMatchMajorVersion);
    }
    if (data.VersionMinor != 1) {
        throw refusal("SA_BAD_MINOR_VERSION_SPR:{0}, CUR:{1}", Failure::IssueNoMatchMinorVersionSpr);
    }
    return {ReadFunc_Header_0_1_x, ReadFunc_ImgPacks_0_1_x, ReadFunc_SprRes_0_1_x};
}

void ReadVersion(Data& data, BinaryReader& reader) {
    data.VersionMajor = reader.Read<int32_t>();
    data.VersionMinor = reader.Read<int32_t>();
    data.VersionBuild = reader.Read<int32_t>();
}

void ReadSprites(Data& data, BinaryReader& reader, const SectionReaders& readers) {
    // The optional is filled before the records are read, and each one is then read in place.
    for (auto& sprite : data.SpriteResources.emplace(reader.ReadCount(LEAST_SPRITE_SIZE))) {
        sprite = readers.sprite(reader);
    }
}

void ReadObjects(Data& data, BinaryReader& reader, const std::any& objExtraData) {
    // The root belongs to data before it is opened and read, so Context::Close can still reach it
    // when reading stops halfway. It has no parent, and its tag comes before its body in the file.
    data.Root = Context::AllocObject();
    data.Root->Open(&data, objExtraData, nullptr, 0, reader.ReadString());
    data.Root->Read(reader);
}

template <class T>
const T* At(std::span<const T> items, int index) {
    // Serves closed contexts as well: their span is empty, so every index gives null.
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

template <class T, class Predicate>
int IndexWhere(std::span<const T> items, Predicate matches) {
    // Takes the first match, so of several equal names the lowest index wins.
    const auto found = std::ranges::find_if(items, matches);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}  // namespace

Shared<Context> Context::OpenFromFile(const std::string& path, const std::any& objExtraData, ReadLevel readLevel,
                                      bool strict) {
    std::error_code error;
    // With an error code the check does not throw; a missing path, a folder and a failed query all
    // end as file not found.
    if (!std::filesystem::is_regular_file(path, error)) throw FileNotFoundException("SA_FILE_NOT_FOUND:" + path);

    std::vector<uint8_t> bytes;
    if (Ext::IO::Storage::ReadAllBytes(path, bytes) != 0) throw ReadError("SA_READ:UNREADABLE_FILE:" + path);
    return OpenFromBytes(bytes, objExtraData, readLevel, strict);
}

Shared<Context> Context::OpenFromBytes(std::span<const uint8_t> bytes, const std::any& objExtraData,
                                       ReadLevel readLevel, bool strict) {
    BinaryReader reader(bytes);
    return OpenFromStream(&reader, reader.Length(), objExtraData, readLevel, strict);
}

Shared<Context> Context::OpenFromStream(BinaryReader* reader, int64_t byteLength, const std::any& objExtraData,
                                        ReadLevel readLevel, bool strict) {
    // If Open throws, the context is released on the way out and its destructor closes whatever
    // was read.
    const auto context = Engine::MakeShared<Context>();
    context->Open(reader, byteLength, objExtraData, readLevel, strict);
    return context;
}

Shared<Context> Context::OpenSimpleHeader(BinaryReader* reader, int64_t byteLength, bool strict) {
    return OpenFromStream(reader, byteLength, {}, ReadLevel::Header, strict);
}

void Context::Open(BinaryReader* reader, int64_t, const std::any& objExtraData, ReadLevel readLevel, bool) {
    // Tested before Close, so a null reader leaves an already open context as it was.
    if (!reader) throw FileNotFoundException("SA_READER_IS_NULL!");
    Close();
    data_ = Engine::MakeShared<Data>();
    Data& data = *data_;

    // Read at every level, even None, because the choice of readers depends on it.
    RunReadStep([&] { ReadVersion(data, *reader); },
                [] { return Failure("SA_EXCEPT_VERSION", Failure::IssueExceptVersion); });
    // Outside RunReadStep, so a refused version keeps its own issue and version numbers.
    const SectionReaders readers = ReadersFor(data);

    const auto section = [readLevel](ReadLevel level, const char* message, int issue, auto read) {
        // Compares the levels by their order in the enum. SpriteResource reads the header, packs
        // and sprites but not the objects; Object and All read the same sections.
        if (readLevel >= level) RunReadStep(read, [&] { return Failure(message, issue); });
    };
    section(ReadLevel::Header, "SA_EXCEPT_HEADER", Failure::IssueExceptHeader,
            [&] { readers.header(data.Head, *reader); });
    section(ReadLevel::ImagePack, "SA_EXCEPT_IMAGE_PACKS", Failure::IssueExceptImagePacks,
            [&] { data.ImagePacks = readers.imagePacks(*reader); });
    section(ReadLevel::SpriteResource, "SA_EXCEPT_SPRITES", Failure::IssueExceptSprites,
            [&] { ReadSprites(data, *reader, readers); });
    section(ReadLevel::Object, "SA_EXCEPT_OBJECT_ROOT", Failure::IssueExceptObjectRoot,
            [&] { ReadObjects(data, *reader, objExtraData); });
}

void Context::Close() {
    // The tree is closed while its data still exists, since the root was opened with a plain
    // pointer to it. Someone holding GetData may keep the data alive, but its objects are closed
    // from here on.
    if (Root()) Root()->Close();
    data_ = nullptr;
}

std::span<const Data::ImagePack> Context::GetImagePacks() const {
    // A section that was not read and one with no entries look the same to the caller.
    if (!data_ || !data_->ImagePacks) return {};
    return *data_->ImagePacks;
}

const Data::ImagePack* Context::GetImagePack(int index) const {
    return At(GetImagePacks(), index);
}

int Context::FindImagePack(std::string_view packName) const {
    return IndexWhere(GetImagePacks(), [&](const auto& pack) { return pack.Name == packName; });
}

std::span<const Data::SpriteResource> Context::GetSpriteResources() const {
    if (!data_ || !data_->SpriteResources) return {};
    return *data_->SpriteResources;
}

const Data::SpriteResource* Context::GetSpriteResource(int index) const {
    return At(GetSpriteResources(), index);
}

int Context::FindSpriteResource(std::string_view spriteName) const {
    return IndexWhere(GetSpriteResources(), [&](const auto& sprite) { return sprite.Name == spriteName; });
}

int Context::FindSpriteResource(std::string_view spriteName, std::string_view packName) const {
    // Tells apart sprites that share a name but lie in different packs.
    return IndexWhere(GetSpriteResources(),
                      [&](const auto& sprite) { return sprite.Name == spriteName && sprite.PackName == packName; });
}

}  // namespace SpriteAtlas
