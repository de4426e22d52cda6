/*
 * Exercises three static registries of one record type: a model keyed by a field, a group of
 * filtered and sorted lists, and a table of fixed slots. The registries belong to the process
 * rather than to a test, so the fixture closes them and drops the exception handler afterwards.
 * Contents are compared as short strings of record names, which shows order, count and gaps at
 * once.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/models/indexed_model.h"
#include "foundation/models/model.h"
#include "foundation/models/sequential_model.h"
#include "support/foundation/error_text.h"

namespace MVC {
namespace {

using Testing::ErrorText;

struct Row : Ext::IReadonlyIndexable<int> {
    Row(int code, char name) : code(code), name(name) {}

    int Index() const override { return code; }
    std::string ToString() const { return {name}; }

    int code;
    char name;
};

using Keyed = Model<int, Row>;
using Lists = SequentialModel<Row>;
using Indexed = IndexedModel<Row>;
using Rows = std::vector<Keyed::Record>;

Keyed::Record R(int code, char name) {
    return Engine::MakeShared<Row>(code, name);
}

// Gives one character per record in walk order, with '-' for a null record, so slots holding a,
// nothing and c read "a-c".
std::string NamesOf(const auto& rows) {
    std::string names;
    for (const auto& row : rows) names += row ? row->name : '-';
    return names;
}

class Registries : public testing::Test {
protected:
    void TearDown() override {
        ModelDisposer::CloseAll();
        // A test's handler captures its locals by reference, so it must not outlive the test.
        ModelException::SetExceptHandler(nullptr);
    }
};

TEST_F(Registries, KeepInsertionOrderAndWalkLazily) {
    // Taken before the registry is opened, this view still shows the later contents, because it
    // reads the registry at each walk.
    const auto values = Keyed::Values();
    // The null record is skipped. The walk then goes "abc", "xbc" after the replacement, "xbcy"
    // after Set and "xcy" after Remove.
    Keyed::Open(&Row::code, Rows{R(3, 'a'), nullptr, R(1, 'b'), R(2, 'c')});
    // The flag permits replacing a key that is present, and the new record keeps the old one's
    // place.
    Keyed::Add(R(3, 'x'), true);
    Keyed::Set(7, R(7, 'y'));
    EXPECT_TRUE(Keyed::Remove(1));
    EXPECT_EQ(NamesOf(values), "xcy");
    EXPECT_EQ(Keyed::Keys().ToVector(), (std::vector{3, 2, 7}));

    Keyed::Close();
    // On a closed registry Set does nothing, while Add raises.
    Keyed::Set(1, R(1, 'z'));
    EXPECT_EQ(NamesOf(values), "");
    EXPECT_THROW(Keyed::Add(R(1, 'z')), ModelException);
}

TEST_F(Registries, ADuplicateKeyLeavesTheEarlierRecords) {
    const Rows rows{R(1, 'a'), R(1, 'b'), R(2, 'c')};
    // Without a handler the first duplicate ends the loading, so the record for key 2 is not
    // reached.
    EXPECT_EQ(ErrorText<ModelException>([&] { Keyed::Open(&Row::code, rows); }),
              "METHOD:Model<int, Row>.Add, EXCEPT:COLLECTION:DUPLICATED_KEY,\nSOURCE:b");
    EXPECT_EQ(NamesOf(Keyed::Values()), "a");

    std::string handled;
    ModelException::SetExceptHandler([&](const ModelException& error) { handled += error.Arguments(); });
    // With a handler the duplicate is reported and loading goes on. The handler sees only "b", so
    // reopening must have discarded the "a" left from before.
    Keyed::Open(&Row::code, rows);
    EXPECT_EQ(handled, "b");
    EXPECT_EQ(NamesOf(Keyed::Values()), "ac");
}

TEST_F(Registries, AChangeDuringAWalkRaises) {
    Keyed::Open(&Row::code, Rows{R(1, 'a'), R(2, 'b')});
    Lists::Open(1);
    Lists::Setup(Keyed::Values(), 0);
    Indexed::Open(Keyed::Values(), 3);
    const auto list = Lists::GetCollection(0);

    // Each loop body changes the registry being walked, which has to surface as StateError instead
    // of the walk reading on.
    EXPECT_THROW(for (const auto& entry : Keyed::Map()) Keyed::Remove(entry.first), Engine::StateError);
    EXPECT_THROW(for ([[maybe_unused]] const auto& row : *list) Lists::Close(), Engine::StateError);
    EXPECT_THROW(for ([[maybe_unused]] const auto& row : Indexed::Values()) Indexed::Close(), Engine::StateError);
}

TEST_F(Registries, UpdateListenersLastUntilTheNextClose) {
    int calls = 0;
    const Keyed::UpdateCallback count = [&](int, const Keyed::Record&) { ++calls; };
    // This listener removes itself while it is being called.
    const Keyed::UpdateCallback leave = [&](int id, const Keyed::Record&) { Keyed::UnregistUpdateCallback(id, leave); };
    Keyed::RegistUpdateCallback(1, count);
    Keyed::RegistUpdateCallback(2, leave);
    Keyed::Open(&Row::code);

    Keyed::Update(1, nullptr);
    // The removal makes this Update fail with the key and the null record in its text, yet the
    // listener is gone afterwards.
    EXPECT_TRUE(ErrorText([] { Keyed::Update(2, nullptr); }).ends_with("SOURCE:2, null"));
    EXPECT_FALSE(Keyed::UpdateCallbacks().contains(2));

    // Opening an open registry closes it first, which drops the listeners. The next Update
    // therefore leaves the count at 1.
    Keyed::Open(&Row::code);
    Keyed::Update(1, nullptr);
    EXPECT_EQ(calls, 1);
}

TEST_F(Registries, SetupFiltersAppendsAndSortsTheWholeList) {
    const auto byCode = [](const auto& x, const auto& y) { return x->code - y->code; };
    Lists::Open(1);
    Lists::Setup(Rows{R(4, 'd'), R(0, 'x'), R(2, 'b')}, 0, [](const auto& row) { return row->code > 0; });
    // The new record joins d and b from the first call, and the comparer sorts them together as b,
    // c, d.
    Lists::Setup(Rows{R(3, 'c')}, 0, nullptr, byCode);
    // The null raises after a has been appended but before the sort, hence "bcda" below.
    EXPECT_THROW(Lists::Setup(Rows{R(1, 'a'), nullptr}, 0, nullptr, byCode), ModelException);
    EXPECT_THROW(Lists::Setup(Rows{}, 1), ModelException);

    const auto list = Lists::GetCollection(0);
    EXPECT_EQ(NamesOf(*list), "bcda");
    EXPECT_FALSE(list->At(-1) || list->At(4));

    Lists::Close();
    // A handle obtained earlier outlives Close and reads as empty.
    EXPECT_EQ(list->Count(), 0);
    EXPECT_THROW(Lists::Setup(Rows{}, 0), ModelException);
}

TEST_F(Registries, IndexedRecordsTakeTheirOwnSlots) {
    Indexed::Open(Rows{R(2, 'c'), R(0, 'a')}, 3);
    EXPECT_EQ(NamesOf(Indexed::Values()), "a-c");

    // Index 2 lies outside two slots. In the next call the second record finds slot 1 taken, and
    // the first one stays there.
    EXPECT_THROW(Indexed::Open(Rows{R(2, 'c')}, 2), ModelException);
    EXPECT_THROW(Indexed::Open(Rows{R(1, 'a'), R(1, 'b')}, 2), ModelException);
    EXPECT_EQ(NamesOf(Indexed::Array()), "-a");
}

TEST_F(Registries, CloseAllClosesEveryKindAndRecoversFromAFailure) {
    Keyed::Open(&Row::code);
    Keyed::Open(&Row::code);
    ModelDisposer::Regist(typeid(int), [] { throw Engine::Error("failed"); });
    Lists::Open(1);
    Indexed::Open(Rows{}, 1);
    // Opening the keyed model twice leaves one entry for it, so the four are the keyed model, the
    // int entry, the lists and the slots.
    EXPECT_EQ(ModelDisposer::DisposeMap().Count(), 4);

    EXPECT_THROW(ModelDisposer::CloseAll(), Engine::Error);
    // The working flag must be cleared even when a disposer throws.
    EXPECT_FALSE(ModelDisposer::IsWork());
    Keyed::Open(&Row::code);

    // The failing entry is not kept, so this second call runs through and leaves nothing open.
    ModelDisposer::CloseAll();
    EXPECT_FALSE(Keyed::IsOpened() || Lists::IsOpened() || Indexed::IsOpened());
    EXPECT_EQ(ModelDisposer::DisposeMap().Count(), 0);
}

}  // namespace
}  // namespace MVC
