/*
 * Builds the table of pieces from the sheet's rows when the singleton opens and answers lookups
 * from it until it closes. Each row becomes one piece, whose four patterns are also filed by code
 * and type, so that a pattern can be found without its piece. Lookups by code need only these
 * tables, while lists of pieces and lookups by index follow the composers and so need that
 * catalogue open as well. A rotation reply from the server rewrites one flag on each piece and
 * leaves the tables as they are.
 */
#include <algorithm>

#include "content/composers/composer.h"
#include "content/music/music.h"
#include "content/music/pattern_maps.h"
#include "content/settings/config.h"
#include "content/while_open.h"
#include "foundation/models/model.h"
#include "net/api/music.h"
#include "net/records/music_data.h"
#include "platform/runtime/log.h"

namespace Program::Model::Service::Content {

using Domain::Asset::MusicData;
using Engine::Shared;

namespace {

constexpr int64_t CONFIG_LOWEST_SHOWN_LEVEL = 1025000;
constexpr int64_t CONFIG_HIGHEST_SHOWN_LEVEL = 1025001;

constexpr std::array DISPLAY_ORDER{PatternType::Easy, PatternType::Normal, PatternType::Hard, PatternType::Master};

enum class Hidden { Included, LeftOut };

}  // namespace

class Music::_Singleton : public ISingleton {
public:
    Engine::OrderedMap<int64_t, Shared<Music>> map;
    PatternMaps<Shared<Pattern>> patterns;
    // Read once, as the singleton object is built. A later change of these settings does not reach
    // it, and each pattern keeps only the outcome of its comparison with the range.
    const Pattern::LevelRange shownLevels{.min = Config::GetInteger(CONFIG_LOWEST_SHOWN_LEVEL, 1),
                                          .max = Config::GetInteger(CONFIG_HIGHEST_SHOWN_LEVEL, 9)};

    void OpenSingleton() override {
        for (const auto& row : MVC::Model<int64_t, MusicData>::Values()) Add(row);
    }

    // Clearing the maps only drops the catalogue's own references. A caller may still hold a
    // piece, so each one is disposed first, while the map can still reach it.
    void CloseSingleton() override {
        for (const auto& [code, music] : map) music->Dispose();
        map.clear();
        patterns.Clear();
    }

    // Writes the flag of every piece, so those that left the rotation lose it. A null `rotation`
    // clears them all.
    void ApplyRotation(const Shared<Domain::Entity::RotationMusicEntity>& rotation) {
        for (const auto& [code, music] : map) {
            music->isRotation_ =
                rotation && (code == rotation->music1 || code == rotation->music2 || code == rotation->music3);
        }
    }

private:
    void Add(const Shared<MusicData>& row) {
        // The first row with a code wins. The check comes before Create, which would otherwise
        // request downloads for a piece that is then thrown away.
        if (const auto* kept = Engine::FindValue(map, row->code)) {
            Engine::Log::Error(Engine::Format("MUSIC:DUPLICATED_CODE_EXCEPT:CODE:{0},\nMODEL:{1},\nOLD_MODEL:{2}",
                                              row->code, row, *kept));
            return;
        }

        const auto music = Create(row, shownLevels);
        map.emplace(row->code, music);
        // Each of the four items must be non-null here, placeholders included. Master reports the
        // code of its Hard source, so the type has to go along with the code to tell the two
        // apart.
        for (const PatternType type : DISPLAY_ORDER) patterns.Set(music->Item(type)->Code(), type, music->Item(type));
    }
};

namespace {

/// Logs `error` when the composer catalogue is closed.
bool HasComposers(const char* error) {
    // The music catalogue itself must be open; a closed composer catalogue is only logged and
    // reported as false, which callers turn into null or an empty list.
    Music::RequireOpen();

    if (!Composer::IsOpened()) Engine::Log::Error(error);
    return Composer::IsOpened();
}

Shared<Composer> ComposerAt(int index) {
    if (!HasComposers("MUSIC:GET_MUSIC_AT_INDEX:BAD_FLOW_ERROR:REQUIRE_COMPOSER_OPEN")) return nullptr;
    return Composer::GetComposerAtIndex(index);
}

// Joins the composers' own lists, composer by composer. A piece that no composer lists is missing
// here, though GetMusic can still find it by code.
Music::List OrderedMusics(Hidden hidden) {
    if (!HasComposers("MUSIC:GET_ORDERED_MUSICS:BAD_FLOW_ERROR:REQUIRE_COMPOSER_OPEN")) return {};

    Music::List all;
    for (const auto& composer : Composer::Composers()) {
        const Music::List& musics = hidden == Hidden::Included ? composer->Musics() : composer->CollectableMusics();
        all.insert(all.end(), musics.begin(), musics.end());
    }
    return all;
}

/// The patterns of each category or type in turn.
template <class Selector>
Music::PatternList ListPatterns(Hidden hidden, std::initializer_list<Selector> selectors) {
    // `Selector` is a category or a type and picks the matching overload of `Of`.
    Music::PatternList listed;
    for (const Selector selector : selectors) {
        for (const auto& [code, pattern] : Music::Singleton().patterns.Of(selector)) {
            // The piece is looked up only when hidden ones are left out. A pattern refers to its
            // piece weakly, and the lock succeeds because the open catalogue's map keeps the piece
            // alive.
            if (hidden == Hidden::Included || !pattern->GetMusic()->IsHidden()) listed.push_back(pattern);
        }
    }
    return listed;
}

}  // namespace

Shared<Core::ISingleton> Music::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

// Hidden pieces count too, so this can exceed the size of CollectableMusics.
int Music::Count() {
    return static_cast<int>(Singleton().map.size());
}

Shared<Music> Music::GetMusic(int64_t code) {
    const auto* music = Engine::FindValue(Singleton().map, code);
    return music ? *music : nullptr;
}

Music::List Music::Musics() {
    return OrderedMusics(Hidden::Included);
}

Music::List Music::CollectableMusics() {
    return OrderedMusics(Hidden::LeftOut);
}

Shared<Music> Music::GetMusicAtIndex(int composerIndex, int index) {
    const auto composer = ComposerAt(composerIndex);
    return composer ? composer->Item(index) : nullptr;
}

Shared<Music> Music::GetMusicAtCollectableIndex(int composerIndex, int index) {
    const auto composer = ComposerAt(composerIndex);
    return composer ? composer->GetCollectableMusic(index) : nullptr;
}

Shared<Music::Pattern> Music::GetPattern(int64_t code, Pattern::Category category) {
    return Singleton().patterns.Get(code, category);
}

Shared<Music::Pattern> Music::GetPatternByType(int64_t code, PatternType type) {
    return Singleton().patterns.Get(code, type);
}

// Takes the code of the piece, not of a chart, and goes through the piece to reach its pattern.
Shared<Music::Pattern> Music::GetPatternAtMusicCode(int64_t musicCode, PatternType type) {
    const auto music = GetMusic(musicCode);
    return music ? music->Item(type) : nullptr;
}

PatternType Music::GetPatternTypeByIterate(int n) {
    // With four entries the index is held to 0..3: -2 gives Easy and 7 gives Master.
    return DISPLAY_ORDER[std::clamp(n, 0, static_cast<int>(DISPLAY_ORDER.size()) - 1)];
}

Music::PatternList Music::Patterns() {
    return ListPatterns(Hidden::Included, {Pattern::Category::Basic, Pattern::Category::Master});
}

Music::PatternList Music::CollectablePatterns() {
    return ListPatterns(Hidden::LeftOut, {Pattern::Category::Basic, Pattern::Category::Master});
}

Music::PatternList Music::GetPatterns(Pattern::Category category) {
    return ListPatterns(Hidden::Included, {category});
}

Music::PatternList Music::GetCollectablePatterns(Pattern::Category category) {
    return ListPatterns(Hidden::LeftOut, {category});
}

Music::PatternList Music::GetPatternsByType(PatternType type) {
    return ListPatterns(Hidden::Included, {type});
}

Music::PatternList Music::GetCollectablePatternsByType(PatternType type) {
    return ListPatterns(Hidden::LeftOut, {type});
}

void Music::UpdateRotationStatus(Engine::Delegate<void(UpdateResult)> callback) {
    RequireOpen();

    Api::Http::Music::getRotationList(WhileOpen<Music>([callback](const auto& handle, const auto& rotation) {
        if (!Api::Http::IsSuccess(handle)) return callback(UpdateResult::Except);

        // Flags are set before the callback runs, so it already sees the new rotation. A
        // successful reply with a null list still reports Ok, with no piece left in rotation.
        Singleton().ApplyRotation(rotation);
        callback(UpdateResult::Ok);
    }));
}

}  // namespace Program::Model::Service::Content
