/*
 * Switches the top bar at once and returns an action that undoes only what was changed here.
 */
#include "controllers/without_top_bar.h"

#include "screens/top_bar/top_view.h"

namespace Program::Presents::Helper {

using View::Common::TopView;

Engine::Action WithoutTopBar(Engine::Action next) {
    // `next` goes back unwrapped, so in nested uses only the outermost shows the bar again.
    if (!TopView::GetShown()) return next;

    TopView::Show(false);
    return [next] {
        TopView::Show(true);
        next();
    };
}

Engine::Action WithTopBar() {
    if (TopView::GetShown()) return [] {};

    TopView::Show(true);
    return [] { TopView::Show(false); };
}

}  // namespace Program::Presents::Helper
