#pragma once

#include "account/profile/account.h"
#include "content/composers/composer.h"
#include "content/composers/composer_status.h"

namespace Program::Presents::Helper {

/// The player's level with a composer; the first when there is no record, or no composer.
inline int MyComposerStat(const Engine::Shared<Model::Service::Content::Composer>& composer) {
    using namespace Model::Service::Content;

    const auto status = Account::GetMyComposerStatus();
    return ComposerStatusWrapper::GetStatSafe(status && composer ? status->GetData(composer->Code()) : nullptr);
}

}  // namespace Program::Presents::Helper
