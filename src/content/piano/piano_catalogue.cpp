/*
 * Keeps the catalogue in two forms over the same Piano objects: a map by code and a list by
 * position. Opening first makes a piano for each row, then sorts the rows and fills the list by
 * looking the codes up in the map. Look-ups by code use the map, those by index the list.
 * QueryCount also draws on the player's inventory.
 */
#include "content/piano/piano.h"
#include "content/piano/piano_item.h"
#include "core/storage/app_storage.h"
#include "foundation/containers/array_extension.h"
#include "foundation/models/model.h"
#include "foundation/models/sequential_model.h"
#include "platform/runtime/log.h"
#include "platform/runtime/ordered_map.h"

namespace Program::Model::Service::Content {

using Domain::Asset::PianoData;
using Engine::Shared;

class Piano::_Singleton final : public ISingleton {
public:
    Engine::OrderedMap<int64_t, Shared<Piano>> map;
    std::vector<Shared<Piano>> list;

    void OpenSingleton() override {
        // Has to be finished before the list is filled, since Append takes its pianos from the
        // map.
        for (const auto& row : Rows::Values()) Add(row);

        OrderedRows::Open(1);
        OrderedRows::Setup(Rows::Values(), 0, nullptr, [](const Shared<PianoData>& x, const Shared<PianoData>& y) {
            // Gives -1, 0 or 1: indices 3 and 5 give 0 - 1 = -1. Unlike subtracting the indices,
            // this cannot overflow.
            return (x->index > y->index) - (x->index < y->index);
        });
        for (const auto& row : *OrderedRows::GetCollection(0)) Append(row->code);
    }

    void CloseSingleton() override {
        // The list holds the same objects, so going through the map reaches them all.
        for (const auto& [code, piano] : map) piano->Dispose();
    }

private:
    using Rows = MVC::Model<int64_t, PianoData>;
    using OrderedRows = MVC::SequentialModel<PianoData>;

    void Add(const Shared<PianoData>& row) {
        // The first row with a code keeps it; a later one is logged and makes no piano.
        if (const auto old = GetPiano(row->code)) {
            return Engine::Log::Error(Engine::Format(
                "PIANO:DUPLICATED_CODE_EXCEPT:CODE:{0},\nMODEL:{1},\nOLD_MODEL:{2}", row->code, row, old));
        }
        map.emplace(row->code, Engine::MakeShared<Piano>(row));
    }

    void Append(int64_t code) {
        const auto piano = GetPiano(code);
        if (!piano) return Engine::Log::Error(Engine::Format("PIANO:INVALID_CODE:{0}", code));

        // Taken before the push, so the third piano gets index 2. The index thus counts places in
        // the list and need not equal the sheet's own `index`, which may have gaps.
        piano->index_ = static_cast<int>(list.size());
        list.push_back(piano);
    }
};

Shared<Core::ISingleton> Piano::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

std::string Piano::Dirname() {
    return Core::AppStorage::SetDirname("res/piano/", false);
}

int Piano::Count() {
    return static_cast<int>(Singleton().map.size());
}

std::vector<Shared<Piano>> Piano::Pianos() {
    std::vector<Shared<Piano>> pianos;
    // Follows the map, so a place in this result need not match Index().
    for (const auto& [code, piano] : Singleton().map) pianos.push_back(piano);
    return pianos;
}

Shared<Piano> Piano::GetPiano(int64_t code) {
    const auto* found = Engine::FindValue(Singleton().map, code);
    return found ? *found : nullptr;
}

Shared<Piano> Piano::GetPianoAtIndex(int index) {
    return Ext::Collection::ArrayExtension::GetAtSafe(Singleton().list, index);
}

int Piano::QueryCount(bool checkOwn, bool own, bool checkGrade, Domain::Type::PianoGradeType grade, bool checkCategory,
                      Domain::Type::PianoCategoryType category) {
    int count = 0;
    for (const auto& [code, piano] : Singleton().map) {
        // Asked for every piano, even when only the category counts.
        const auto owned = PianoItem::GetOwnPiano(code);
        // With `own` false this keeps just the pianos that the player lacks.
        if (checkOwn && (owned != nullptr) != own) continue;
        // A piano that is not owned fails here whatever the grade, so asking for unowned pianos of
        // a grade gives 0.
        if (checkGrade && (!owned || owned->Grade() != grade)) continue;
        if (checkCategory && piano->CategoryType() != category) continue;
        ++count;
    }
    return count;
}

}  // namespace Program::Model::Service::Content
