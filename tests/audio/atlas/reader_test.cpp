/*
 * Checks the reader of atlas files on hand-built bytes: what a good file yields, how far a partial
 * reading goes, and which issue number and message a damaged file gives. Most tests share one
 * sample, and the damaged ones are made by cutting it or by writing wrong counts. Packs can also
 * be extracted without opening the whole file, which has its own test. The last test covers the
 * arithmetic of rectangles.
 */
#include <set>

#include <gmock/gmock.h>

#include "atlas/components.h"
#include "atlas/context.h"
#include "atlas/extract_img_packs.h"
#include "atlas/read_failed_exception.h"
#include "atlas_file.h"

namespace SpriteAtlas {
namespace {

using Testing::AtlasFile;
using testing::ElementsAre;

class AtlasReader : public testing::Test {
protected:
    AtlasReader() { Context::Mount(); }
    ~AtlasReader() override { Context::Unmount(); }

    // Turns the exception into a value that can be compared. Issue 0 means that the file was
    // opened without a failure.
    static ReadFailedException FailureOf(std::span<const uint8_t> bytes) {
        try {
            Context::OpenFromBytes(bytes);
        } catch (const ReadFailedException& failure) {
            return failure;
        }
        return {"no failure", 0};
    }

    const std::vector<uint8_t> sample = AtlasFile::Sample({1, 2, 3, 4}).bytes;
};

TEST_F(AtlasReader, ReadsTablesAndTreeAndSkipsUnknownComponents) {
    const auto context = Context::OpenFromBytes(sample);
    EXPECT_EQ(context->GetData()->Version(), "0.1.7");
    EXPECT_EQ(context->FindImagePack("keys"), 1);
    // Two sprites are called "key", so the pack's name has to decide; the one in "broken" is
    // second in the table.
    EXPECT_EQ(context->FindSpriteResource("key", "broken"), 1);

    const Object& root = *context->Root();
    // The skipped component keeps its place as an empty slot, which is why the icon after it has
    // id 1.
    EXPECT_EQ(root.GetComponent(0), nullptr);
    const auto* icon = root.GetComponent<SpriteComponent>("icon");
    EXPECT_EQ(icon->Id(), 1);
    // The position is the middle of the stored rectangle 0, 0, 10, 20.
    EXPECT_EQ(icon->Pos(), (Vector{5, 10}));
    EXPECT_EQ(icon->SpriteResource()->ToDisplayRect(), (RectI{12, 23, 70, 79}));

    // The byte that is not valid UTF-8 is replaced by a question mark, and the 199 characters
    // before it survive.
    EXPECT_EQ(ScriptComponent::ValueOf(root[1]->GetComponent<ScriptComponent>()), std::string(199, 'x') + '?');
    EXPECT_EQ(root.GetComponentsInChildren<Component>("icon").size(), 2u);
    EXPECT_EQ(root.GetComponentsInChildren<Component>("a", "icon").size(), 1u);

    // Search begins below the root, while the path that the leaf reports has a step for the root
    // in front.
    const Object* leaf = root.Search("/1/0");
    EXPECT_EQ(leaf->GetPath(false), "/0/1/0");
    EXPECT_THAT(AttributeComponent::ValueOf(leaf->GetComponent<AttributeComponent>()), ElementsAre(5, 6));
    // Steps are read as signed numbers, so "+1" and "-0" are accepted. Blanks, empty steps, a bare
    // sign and trailing letters are refused, and so is an index past the last child.
    EXPECT_EQ(root.Search("+1/-0"), leaf);
    for (const char* path : {"", "/x", "1//0", "/2", " 1/0", "1/0 ", "1/\t0", "+/0", "1/0x"}) {
        EXPECT_EQ(root.Search(path), nullptr) << path;
    }

    // Closing the root closes the components below it as well. The icon itself can still be asked,
    // but it no longer gives its sprite.
    context->Root()->Close();
    EXPECT_FALSE(icon->IsOpened());
    EXPECT_EQ(icon->SpriteResource(), nullptr);
}

TEST_F(AtlasReader, StopsAtTheLevelAskedFor) {
    BinaryReader reader(sample);
    EXPECT_FALSE(Context::OpenSimpleHeader(&reader, reader.Length(), true)->GetData()->ImagePacks);
    // Three ints, two floats and two 64-bit numbers: 12 + 8 + 16 bytes.
    EXPECT_EQ(reader.Position(), 36);
    // The first twelve bytes hold the three version numbers, which is enough at this level.
    EXPECT_NO_THROW(Context::OpenFromBytes(std::span(sample).first(12), {}, Context::ReadLevel::None));
}

// Tries every shorter length of the sample. The set keeps each issue once and in order, so the
// list below is exact; as it has no 0, no cut-off file was taken for a whole one.
TEST_F(AtlasReader, AFileCutOffAtAnyLengthFailsWithAnIssue) {
    std::set<int> issues;
    for (size_t length = 0; length < sample.size(); ++length) {
        issues.insert(FailureOf(std::vector(sample.begin(), sample.begin() + length)).Issue);
    }
    EXPECT_THAT(issues, ElementsAre(101, 301, 401, 501, 601, 701, 702, 801, 802));
}

TEST_F(AtlasReader, RefusesWrongVersionsAndNamesTheRecordWhereAFileEnds) {
    // Far more entries than any of these files has bytes for. Such a count has to end in a named
    // failure and not in an attempt to make room for it.
    constexpr int HUGE_COUNT = 0x7fffffff;
    // Ends right after the root's tag, so the next number written is the root's component count
    // and the one after its components the child count.
    const auto body = [] { return AtlasFile::Header().Put(0, 0).Text("root"); };
    AtlasFile deep = body();
    // Nests 100,000 objects, each without components and with one child. The reader has to refuse
    // them before the call stack runs out.
    for (int i = 0; i < 100'000; ++i) deep.Put(0, 1).Text("");

    // A negative size is among the cases: -8 on an unknown component would send the reader back
    // over the component's own size and kind.
    const struct {
        AtlasFile file;
        int issue;
        std::string message;
    } cases[] = {
        {AtlasFile::Header(1, 1), 201, "SA_BAD_MAJOR_VERSION:1.1.7, CUR:0.1.0"},
        {AtlasFile::Header(0, 2), 204, "SA_BAD_MINOR_VERSION_SPR:0.2.7, CUR:0.1.0"},
        {AtlasFile::Header().Put(HUGE_COUNT), 401, "SA_EXCEPT_IMAGE_PACKS"},
        {AtlasFile::Header().Put(1).Text("").Put(-1, 0, 0), 401, "SA_EXCEPT_IMAGE_PACKS"},
        {AtlasFile::Header().Put(0, HUGE_COUNT), 501, "SA_EXCEPT_SPRITES"},
        {body().Put(-1), 701, "SA_EXCEPT_OBJECT_COMPONENT_COUNT, OBJECT:ROOT"},
        {body().Put(1, -8, 9, 0), 702, "SA_EXCEPT_OBJECT_COMPONENT, OBJECT:ROOT, COMPONENT:0"},
        {body().Put(0, 1).Text("").Put(1, 0, 4).Text("").Put(HUGE_COUNT), 702,
         "SA_EXCEPT_OBJECT_COMPONENT, OBJECT:/0,"},
        {body().Put(0, -1), 801, "SA_EXCEPT_OBJECT_CHILD_COUNT, OBJECT:ROOT"},
        {body().Put(HUGE_COUNT), 702, "SA_EXCEPT_OBJECT_COMPONENT, OBJECT:ROOT, COMPONENT:0"},
        {body().Put(0, HUGE_COUNT), 802, "SA_EXCEPT_OBJECT_CHILD, OBJECT:ROOT, CHILD:0"},
        {deep, 802, "SA_EXCEPT_OBJECT_CHILD, OBJECT:/0/0/0"},
        // Cut inside the child's tag, and just after it: the record that is missing names the failure.
        {body().Put(0, 1).Append("\x03a", 2), 802, "SA_EXCEPT_OBJECT_CHILD, OBJECT:ROOT, CHILD:0"},
        {body().Put(0, 1).Text("abc"), 701, "SA_EXCEPT_OBJECT_COMPONENT_COUNT, OBJECT:/0"},
        {body().Put(0, 1).Text("abc").Put(0), 801, "SA_EXCEPT_OBJECT_CHILD_COUNT, OBJECT:/0"},
    };
    for (const auto& [file, issue, message] : cases) {
        const ReadFailedException failure = FailureOf(file.bytes);
        EXPECT_EQ(failure.Issue, issue) << message;
        // Compares the beginning alone, which leaves out the rest of the message, such as the long
        // path of the deep file.
        EXPECT_THAT(failure.what(), testing::StartsWith(message));
    }
}

TEST_F(AtlasReader, ExtractsPacksInAnyOrder) {
    // Asks out of the file's order, for one pack that does not exist and for one twice. The flag
    // says whether the pack's sprites are wanted too.
    const ExtractImgPacks::Option options[] = {{"keys", true}, {"missing", true}, {"broken", true}, {"keys", false}};
    BinaryReader reader(sample);
    const auto results = ExtractImgPacks::Extract(reader, options);

    EXPECT_THAT(*results[0].Image, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(results[0].Option, 16u);
    // Both sprites that name this pack are listed with their stored rectangles: the borders are
    // not taken off, and the one that reaches beyond the picture is kept.
    EXPECT_THAT(*results[0].Sprites, ElementsAre(Rect{10, 20, 74, 84}, Rect{0, 0, 500, 500}));
    EXPECT_FALSE(results[1].Image);
    EXPECT_THAT(*results[2].Sprites, ElementsAre(Rect{0, 0, 4, 4}));
    EXPECT_EQ(results[3].Image, results[0].Image);
    EXPECT_FALSE(results[3].Sprites);

    // The name takes two bytes and the length four, so a step of -6 would lead back to the start
    // of the same record, and the reading would go round in circles.
    const AtlasFile backwards = AtlasFile::Header().Put(1).Text("x").Put(-6, 0, 0);
    BinaryReader damaged(backwards.bytes);
    EXPECT_THROW(ExtractImgPacks::Extract(damaged, options), ReadError);
}

TEST(AtlasGeometry, RectanglesScaleAboutTheirCentreAndZeroDivisorsAreHarmless) {
    const Rect square{0, 0, 10, 10};
    // The centre 5, 5 stays in place: the half width grows from 5 to 10, and the half height
    // shrinks to 2.5.
    EXPECT_EQ((square * Vector{2, 0.5f}), (Rect{-5, 2.5f, 15, 7.5f}));
    // A zero divisor leaves that axis as it was.
    EXPECT_EQ((square / Vector{2, 0}), (Rect{2.5f, 0, 7.5f, 10}));
    // Here each edge has its own divisor, and an edge divided by zero becomes 0.
    EXPECT_EQ((square / Rect{0, 2, 5, 0}), (Rect{0, 0, 2, 0}));
    EXPECT_EQ((Vector{1, 1} - square), (Rect{-1, -1, 9, 9}));
    // Extracting the bounds and adding them back must give the outer rectangle again.
    EXPECT_EQ(AddBound::Extract(square, {-1, -2, 13, 14}) + square, (Rect{-1, -2, 13, 14}));
    EXPECT_EQ((Sprite{{}, 3}).ToString(), R"({"ScreenRect":Identity, "ResourceIndex":3,})");
}

}  // namespace
}  // namespace SpriteAtlas
