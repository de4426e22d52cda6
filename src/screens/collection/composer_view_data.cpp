/*
 * Counts a category's collected pieces, marks the one whose preview plays, and puts a composer's
 * details on a label.
 */
#include "screens/collection/composer_view_data.h"

#include "screens/labels/composer_info.h"

namespace Program::View::Content::CollectionPlay::ComposerPageUnit {

int MusicViewDatas::CollectedMusicCount() const {
    const auto isCollected = [](const Record& music) { return music->state != MusicButton::State::Locked; };
    return static_cast<int>(std::ranges::count_if(*this, isCollected));
}

void MusicViewDatas::MarkPlaying(int index) {
    focused_ = index;
    // With index 2, only the third piece plays. No piece matches -1, so that clears them all.
    for (int each = 0; each < Count(); ++each) Item(each)->play = each == index;
}

void ComposerViewData::ShowOn(Common::ComposerInfo& info) const {
    info.SetPicture(large);
    info.SetComposerName(name);
    info.SetAge(ageBegin, ageEnd);
    info.SetEra(era);
    info.SetComposerStatPoint(statPoint);
}

}  // namespace Program::View::Content::CollectionPlay::ComposerPageUnit
