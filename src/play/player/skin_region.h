#pragma once

namespace Program::View::Content::Ingame::Play {

/// The regions of a piano skin's sprite pack, in order. A skin brings the first four; the scene fills the last two.
enum SkinRegion { SKIN_BACKGROUND, SKIN_BLANK, SKIN_TRACK, SKIN_TRACK_EFFECT, SKIN_SIDE, SKIN_NOTCH };

}  // namespace Program::View::Content::Ingame::Play
