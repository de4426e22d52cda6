/*
 * Finds packs by name in an atlas stream and copies out their pictures and, on request, their
 * sprites' rectangles. Extract opens the header, then one ParseInfo answers the options in turn.
 * Its two sections scan records only as far as a search has to go and remember where the wanted
 * bytes lie, so later options reuse those positions. Each section reads through its own copy of
 * the reader, which leaves reader_ free to jump.
 */
#include "atlas/extract_img_packs.h"

#include "atlas/context.h"
#include "atlas/record_sizes.h"

namespace SpriteAtlas::ExtractImgPacks {
namespace {

struct PackInfo {
    std::string packName;
    int64_t imagePos = 0;  ///< Of the picture's size field.
    int32_t sprResIndexCount = 0;
};

struct SprResInfo {
    // Three rectangles of four 32-bit edges, 48 bytes; rectPos marks the first of them.
    static constexpr int64_t etcBytesSize = 3 * sizeof(RectI);

    std::string packName;
    int64_t rectPos = 0;
};

PackInfo ScanPack(BinaryReader& reader) {
    // Braced initialisers run left to right, so the position is taken after the name has been
    // read.
    PackInfo pack{.packName = reader.ReadString(), .imagePos = reader.Position()};
    reader.Skip(reader.Read<int32_t>());
    reader.Skip(sizeof(Result::Option));
    pack.sprResIndexCount = reader.ReadCount(sizeof(int32_t));
    reader.Skip(pack.sprResIndexCount * int64_t{sizeof(int32_t)});
    return pack;
}

SprResInfo ScanSprite(BinaryReader& reader) {
    reader.ReadString();
    SprResInfo sprite{.packName = reader.ReadString(), .rectPos = reader.Position()};
    reader.Skip(SprResInfo::etcBytesSize);
    return sprite;
}

/// A counted run of records, each scanned when it is first asked for.
template <class Info, Info (*Scan)(BinaryReader&)>
class Section {
public:
    /// `reader` stands at the count; the section reads on from a copy of it.
    Section(BinaryReader reader, int64_t leastRecordSize)
        : reader_(reader), count_(reader_.ReadCount(leastRecordSize)) {}

    int Count() const { return count_; }

    // With two records held, index 4 scans three more. The index must be below Count(), and the
    // reference holds only until a later call adds records.
    const Info& operator[](int index) {
        while (std::ssize(infos_) <= index) infos_.push_back(Scan(reader_));
        return infos_[index];
    }

private:
    BinaryReader reader_;
    int count_;
    std::vector<Info> infos_;
};

class ParseInfo {
public:
    ParseInfo(BinaryReader reader, const Data::Header& header)
        : reader_(reader), header_(header), packInfos_(reader, LEAST_IMAGE_PACK_SIZE) {}

    Result ReadPacks(const Option& option) {
        for (int i = 0; i < packInfos_.Count(); ++i) {
            const PackInfo& pack = packInfos_[i];
            // The first pack with the name wins.
            if (pack.packName != option.PackName) continue;

            reader_.SetPosition(pack.imagePos);
            Result result{.Image = reader_.ReadArray<uint8_t>(), .Option = reader_.Read<uint32_t>()};
            if (option.ReadSprites) result.Sprites = ReadSprRes(pack);
            return result;
        }
        return {};
    }

private:
    /// As many rectangles as the pack has indexes; those that no sprite fills stay zero.
    std::vector<Rect> ReadSprRes(const PackInfo& pack) {
        if (!sprResInfos_) {
            reader_.SetPosition(header_.SprResPos);
            sprResInfos_.emplace(reader_, LEAST_SPRITE_SIZE);
        }

        std::vector<Rect> rects;
        // Sprites are matched by pack name in table order; the pack's index list supplies only
        // their number.
        for (int i = 0; i < sprResInfos_->Count() && std::ssize(rects) < pack.sprResIndexCount; ++i) {
            const SprResInfo& sprite = (*sprResInfos_)[i];
            if (sprite.packName != pack.packName) continue;
            reader_.SetPosition(sprite.rectPos);
            rects.push_back(reader_.Read<RectI>().ToRectF());
        }
        rects.resize(pack.sprResIndexCount);
        return rects;
    }

    BinaryReader reader_;
    Data::Header header_;
    Section<PackInfo, ScanPack> packInfos_;
    std::optional<Section<SprResInfo, ScanSprite>> sprResInfos_;
};

}  // namespace

std::vector<Result> Extract(BinaryReader& reader, std::span<const Option> options) {
    // Moves `reader` past the header, so it has to come before ParseInfo copies the reader at the
    // pack count.
    const Data::Header header = Context::OpenSimpleHeader(&reader, reader.Length(), true)->GetData()->Head;
    ParseInfo parse(reader, header);

    std::vector<Result> results;
    for (const Option& option : options) results.push_back(parse.ReadPacks(option));
    return results;
}

}  // namespace SpriteAtlas::ExtractImgPacks
