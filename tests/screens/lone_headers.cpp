// No source includes these headers, so they are compiled here.

#include "core/storage/storage_component.h"
#include "core/versions/build_status.h"
#include "foundation/containers/tuple.h"
#include "screens/composer_stat/applied_component.h"
#include "screens/lobby/league/league_info_page.h"
#include "screens/ranking/league/league_markers.h"
#include "screens/shop/passes/purchase_success_labels.h"
#include "toolkit/sprites/custom_pack_animated_gauge.h"
#include "views/widgets/list_label_base.h"
