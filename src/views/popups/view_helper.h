#pragma once

#include <cstdint>
#include <string>

#include "views/popups/popup.h"

namespace Program::View::Common {

/// The keys of the view layer's fixed texts (see ViewString), and the system's own popups. Those open foremost, over a
/// blind; each opener gives the popup, or none when it cannot be loaded, and then calls back at once.
class ViewHelper {
public:
    using Callback = Pop::Popup::OnResultCallback;

    static constexpr int64_t VStrLogicErrorTitle = 101;
    static constexpr int64_t VStrLogicErrorButton = 102;
    static constexpr int64_t VStrSystemErrorTitle = 111;
    static constexpr int64_t VStrSystemErrorButton = 112;
    static constexpr int64_t VStrNetErrorTitle = 121;
    static constexpr int64_t VStrNetErrorButtonOk = 122;
    static constexpr int64_t VStrNetErrorButtonCancel = 123;
    static constexpr int64_t VStrNetErrorButtonBack = 124;
    static constexpr int64_t VStrPatchUpdatedTitle = 131;
    static constexpr int64_t VStrPatchUpdatedMessage = 132;
    static constexpr int64_t VStrPatchUpdatedButton = 133;
    static constexpr int64_t VStrApplicationUpdatedTitle = 141;
    static constexpr int64_t VStrApplicationUpdatedMessage = 142;
    static constexpr int64_t VStrApplicationUpdatedButton = 143;
    static constexpr int64_t VStrPageNotOpenedTitle = 151;
    static constexpr int64_t VStrPageNotOpenedMessage = 152;
    static constexpr int64_t VStrPageNotOpenedButton = 153;
    static constexpr int64_t VStrBlockedAccountTitle = -1;
    static constexpr int64_t VStrBlockedAccountMessage = -2;
    static constexpr int64_t VStrBlockedAccountBtnOk = -3;
    static constexpr int64_t VStrLoadingFormat = 201;  ///< {0} is a whole percentage.
    static constexpr int64_t VStrPatternType1 = 301;
    static constexpr int64_t VStrPatternType2 = 302;
    static constexpr int64_t VStrPatternType3 = 303;
    static constexpr int64_t VStrPatternType4 = 304;
    static constexpr int64_t VStrTicketMax = 401;
    static constexpr int64_t VStrVipText = 501;
    static constexpr int64_t VStrVipRemainingText = 502;
    static constexpr int64_t VStrVipDateFormat = 503;

    // Seconds of the fade out before a change of scene, and of the fade in after it.
    static constexpr float NextSceneFO = 0.01f;
    static constexpr float NextSceneFI = 0.25f;
    static constexpr float NextSceneLongFO = 1.0f;
    static constexpr float NextSceneLongFI = 1.0f;

    static Ref<Pop::Popup> OpenDebugPopup(std::string first, std::string second, std::string third, Callback callback);
    static Ref<Pop::Popup> OpenErrorPopup(std::string message, Callback callback);

    /// OK is "retry" and Cancel is "restart".
    static Ref<Pop::Popup> OpenNetworkErrorPopup(std::string message, std::string reason, Callback callback);
    /// The only answer is "restart".
    static Ref<Pop::Popup> OpenNetworkErrorPopupWithCritical(std::string message, std::string reason,
                                                             Callback callback);
    /// OK is "retry" and Cancel is "back".
    static Ref<Pop::Popup> OpenNetworkErrorPopupWithBack(std::string message, std::string reason, Callback callback);

    static Ref<Pop::Popup> OpenPatchUpdatedPopup(Callback callback);
    static Ref<Pop::Popup> OpenApplicationUpdatePopup(Callback callback);
    static Ref<Pop::Popup> OpenReasonPopup(std::string title, std::string message, std::string okText,
                                           std::string reason, Callback callback);
    static Ref<Pop::Popup> OpenBlockedAccountPopup(Callback callback);
    /// Says that no browser could show the page, and gives its address.
    static Ref<Pop::Popup> OpenPageNotOpenedPopup(std::string address, Callback callback);
};

}  // namespace Program::View::Common
