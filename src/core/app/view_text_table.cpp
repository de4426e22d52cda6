/*
 * Translates the codes of the built-in view texts into the ids of their localized texts. It is a
 * pure lookup that keeps no state, and a code without an entry gives -1.
 */
#include "core/app/app_impl.h"
#include "views/popups/view_helper.h"

namespace Program::Model::Service::Implement {

// The ids follow no formula from the codes, so a new view text needs a case of its own. For
// example, VStrNetErrorTitle gives 90002000.
int64_t AppImpl::ToLocaleCode(int64_t viewLocaleCode) {
    using View::Common::ViewHelper;

    switch (viewLocaleCode) {
        case ViewHelper::VStrLogicErrorTitle: return 90000000;
        case ViewHelper::VStrLogicErrorButton: return 90000001;
        case ViewHelper::VStrSystemErrorTitle: return 90001000;
        case ViewHelper::VStrSystemErrorButton: return 90001001;
        case ViewHelper::VStrNetErrorTitle: return 90002000;
        case ViewHelper::VStrNetErrorButtonOk: return 90002001;
        case ViewHelper::VStrNetErrorButtonCancel: return 90002002;
        // This id lies outside the 90002000 block of its neighbours, so it cannot be found by
        // counting on from 90002002.
        case ViewHelper::VStrNetErrorButtonBack: return 7002005;
        case ViewHelper::VStrPatchUpdatedTitle: return 90003000;
        case ViewHelper::VStrPatchUpdatedMessage: return 90003001;
        case ViewHelper::VStrPatchUpdatedButton: return 90003002;
        case ViewHelper::VStrApplicationUpdatedTitle: return 90004000;
        case ViewHelper::VStrApplicationUpdatedMessage: return 90004001;
        case ViewHelper::VStrApplicationUpdatedButton: return 90004002;
        case ViewHelper::VStrPageNotOpenedTitle: return 90009000;
        case ViewHelper::VStrPageNotOpenedMessage: return 90009001;
        case ViewHelper::VStrPageNotOpenedButton: return 90009002;
        case ViewHelper::VStrLoadingFormat: return 90100000;
        // The four pattern texts have consecutive ids that end in the number of the pattern type,
        // 80001 to 80004.
        case ViewHelper::VStrPatternType1: return 80001;
        case ViewHelper::VStrPatternType2: return 80002;
        case ViewHelper::VStrPatternType3: return 80003;
        case ViewHelper::VStrPatternType4: return 80004;
        case ViewHelper::VStrTicketMax: return 11000;
        case ViewHelper::VStrVipText: return 72000;
        case ViewHelper::VStrVipRemainingText: return 18005001;
        case ViewHelper::VStrVipDateFormat: return 18005002;
        case ViewHelper::VStrBlockedAccountTitle: return 90301001;
        case ViewHelper::VStrBlockedAccountMessage: return 90301002;
        case ViewHelper::VStrBlockedAccountBtnOk: return 90301003;
        // A code added to ViewHelper but not here still compiles and ends up at -1, which no case
        // above returns.
        default: return -1;
    }
}

}  // namespace Program::Model::Service::Implement
