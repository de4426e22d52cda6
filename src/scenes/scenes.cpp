#include "scenes/scenes.h"

#include "scenes/detail/detail_page_popup.h"
#include "scenes/lobby/lobby_scenes.h"
#include "scenes/play/play_scenes.h"
#include "scenes/popups/notice_popups.h"
#include "scenes/popups/priced_popups.h"
#include "scenes/system/first_scene.h"
#include "scenes/title/title_scenes.h"
#include "scenes/tour/tour_scene.h"

namespace Program {

void RegisterScenes() {
    RegisterSystemScenes();
    RegisterNoticePopups();
    RegisterPricedPopups();
    RegisterLobbyScenes();
    RegisterTitleScenes();
    RegisterPlayScenes();
    RegisterTourScene();
    RegisterDetailPagePopup();
}

}  // namespace Program
