/*
 * Gathers the registration of the game's screens in one function, which builds nothing itself and
 * calls one register function per feature. Where a feature registers a screen, it hands over a
 * name and the address of a builder function. A new feature needs its header in this list and its
 * call in RegisterScenes, or nothing can open it by name.
 */
#include "scenes/scenes.h"

#include "scenes/collection/collection_scene.h"
#include "scenes/composer_stat/composer_stat_popups.h"
#include "scenes/detail/detail_page_popup.h"
#include "scenes/league/league_scene.h"
#include "scenes/lobby/lobby_scenes.h"
#include "scenes/my_info/my_info_template.h"
#include "scenes/piano/piano_popups.h"
#include "scenes/play/play_scenes.h"
#include "scenes/popups/notice_popups.h"
#include "scenes/popups/priced_popups.h"
#include "scenes/postbox/postbox_template.h"
#include "scenes/ranking/ranking_template.h"
#include "scenes/result/rank_up_template.h"
#include "scenes/result/result_scene.h"
#include "scenes/reward/reward_templates.h"
#include "scenes/shop/shop_templates.h"
#include "scenes/system/first_scene.h"
#include "scenes/title/title_scenes.h"
#include "scenes/tour/tour_scene.h"

namespace Program {

void RegisterScenes() {
    // Stays in front of the other calls, because it registers "First" and the header promises that
    // order.
    RegisterSystemScenes();
    RegisterNoticePopups();
    RegisterPricedPopups();
    RegisterLobbyScenes();
    RegisterMyInfoPopup();
    RegisterPostboxPopup();
    RegisterPianoPopups();
    RegisterTitleScenes();
    RegisterPlayScenes();
    RegisterResultScene();
    RegisterRankUpPopup();
    RegisterRewardPopups();
    RegisterShopPopups();
    RegisterRankingPopup();
    RegisterComposerStatPopups();
    RegisterTourScene();
    RegisterCollectionScene();
    RegisterLeagueScene();
    RegisterDetailPagePopup();
}

}  // namespace Program
