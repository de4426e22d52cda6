#pragma once

#include "core/present/contents_present.h"
#include "screens/title/entry_view.h"

namespace Program::Presents {

/// The first screen of every start and soft restart. It shows the logo while the network check gets under way.
class Entry : public Core::ContentsPresent<View::Content::EntryView> {
public:
    enum class State { Waiting, PlayLogo, Done };

protected:
    void OnOpen(const Engine::Value& openArg) override;

private:
    void SetStateWaiting();
    void SetStatePlayLogo();
    void SetStateDone();

    float waitStart_ = 0;
};

}  // namespace Program::Presents
