/*
 * Plays and stops the animation of a lost game, and turns a click on the button into the view's
 * Leave event.
 */
#include "play/views/gameover_view.h"

#include "platform/engine/animation/clip_player.h"
#include "toolkit/engine/clip_helpers.h"
#include "views/widgets/common_button.h"

namespace Program::View::Content::Ingame {

void GameoverView::SetButtonText(std::string_view text) {
    button->SetText(text);
}

bool GameoverView::Play() const {
    return anim->IsPlaying();
}

void GameoverView::SetPlay(bool play) {
    if (play) {
        Ext::Quelt3D::QueltExtension::ForcePlay(anim);
    } else {
        // The false is what leaves the animation where it is instead of taking it back.
        Ext::Quelt3D::QueltExtension::ForceStop(anim, false);
    }
}

void GameoverView::WhenCreated() {
    BaseView::WhenCreated();
    // The scene must have set the button by now, as it is used unchecked.
    button->BindClickListener({this, &GameoverView::OnClickLeave});
}

}  // namespace Program::View::Content::Ingame
