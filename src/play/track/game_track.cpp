/*
 * Manages the lanes, the note mask and the start marker, and passes requests to hide notes and
 * lines on to their pools. In a frame, `BeginUpdateTracks` wipes the presses, touches are matched
 * to lanes and set them anew, and `EndUpdateTracks` lets the lanes work out their state from the
 * result. The effects share this class but run from their own calls.
 */
#include "play/track/game_track.h"

#include "platform/engine/scene/transform.h"
#include "toolkit/components/shared_status.h"
#include "toolkit/engine/box2d.h"
#include "toolkit/graphics/soft_mask.h"

namespace Program::View::Content::Ingame::Play {

using Engine::Ref;
using Engine::Vec2;

namespace {

/// The height from which the mask's margins are taken.
constexpr float FIELD_HEIGHT = 640;

// The first margin is cut from the top and the second from the bottom: 40 and 100 leave a height
// of 640 - 40 - 100 = 500, starting at 100. Horizontal values are kept.
void FitMask(Ext::Quelt3D::UI::SoftMask& mask, Vec2 margins, float softness) {
    mask.SetClipSoftness({mask.ClipSoftness().x, softness});

    Engine::RectTransform& target = *mask.TargetTransform();
    target.SetAnchoredPosition({target.AnchoredPosition().x, margins.y});
    target.SetSizeDelta({target.SizeDelta().x, FIELD_HEIGHT - margins.x - margins.y});
    mask.UpdateMaterials();
}

}  // namespace

void GameTrack::BeginUpdateTracks() {
    for (TrackInfo& lane : trackInfos) {
        lane.ClearPressState();
        lane.isProcessed = false;
    }
}

void GameTrack::EndUpdateTracks() {
    for (TrackInfo& lane : trackInfos) lane.UpdateTrackState();
}

int32_t GameTrack::PosToTrackIndex(Vec2 point) const {
    if (!touchAreaBox->OverlapPointByLocal(point)) return -1;

    // Lanes are tried in order, so where boxes overlap the lower index wins.
    for (int32_t lane = 0; lane < std::ssize(trackInfos); ++lane) {
        if (trackInfos[lane].box->OverlapPointByLocal(point)) return lane;
    }
    return -1;
}

void GameTrack::Clear() {
    // Wipes the presses first, then the track state. Guard effects, press beams and the bar are
    // left to their own stop calls.
    BeginUpdateTracks();
    for (TrackInfo& lane : trackInfos) lane.ClearTrackState();

    HideAllNotes();
    HideAllLines();
    HideAllLineEnds();
    StopAllHitEffects();
}

void GameTrack::HideNote(const Ref<Pool::NoteCache>& sprite) {
    if (sprite) noteRenderPool->HideNoteCache(sprite->Index());
}

void GameTrack::HideLine(const Ref<Pool::LineCache>& body) {
    if (body) lineRenderPool->HideCache(body->Index());
}

void GameTrack::HideLineEnd(const Ref<Pool::LineEndCache>& end) {
    if (end) lineEndRenderPool->HideCache(end->Index());
}

void GameTrack::SetNoteTouchData(float touchScale, float touchSyncedDelta) {
    noteRenderPool->SetTouchScale(touchScale);
    noteRenderPool->SetTouchSyncedDelta(touchSyncedDelta);
}

void GameTrack::SetNoteVisibleOption(NoteVisibleOption option) {
    noteVisibleOption_ = option;
    switch (option) {
        case NoteVisibleOption::FadeIn: return FitMask(*softMask, fadeInPos, fadeInSoftness);
        case NoteVisibleOption::FadeOut: return FitMask(*softMask, fadeOutPos, fadeOutSoftness);
        default: return FitMask(*softMask, fadeOffPos, fadeOffSoftness);
    }
}

bool GameTrack::BlindStartVisible() const {
    return blindStart->IsVisibled();
}

void GameTrack::SetBlindStartVisible(bool visible) {
    blindStart->SetVisible(visible);
}

void GameTrack::SetBlindStartPos01(float progress) {
    // Progress is limited to 0 to 1 and then bent into a depth by the perspective.
    const float depth = perspective2d->ToAcceleration(Engine::Clamp01(progress));
    Pool::PlaceOnLane(blindStart->GetRectTransform(), *perspective2d, CenterIndex, depth);
}

}  // namespace Program::View::Content::Ingame::Play
