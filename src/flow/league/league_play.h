#pragma once

#include "core/present/contents_present.h"
#include "flow/composer_page_options.h"
#include "screens/league/league_play_view.h"

namespace Program::Presents {

/// The screen of the league: the pieces of today's composers, the detail page of one, and the start of its play.
class LeaguePlay : public Core::ContentsPresent<View::Content::LeaguePlayView> {
public:
    using OpenOptions = ComposerPageOptions;

protected:
    void OnOpen(const Engine::Value& openArg) override;
    void OnClose(Core::PresentType nextPresent) override;
    void OnBack() override;
};

}  // namespace Program::Presents
