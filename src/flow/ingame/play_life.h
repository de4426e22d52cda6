#pragma once

#include "flow/ingame/play_helper.h"

namespace Program::Presents::Helper {

/// The life of a play, and its gauge. Under a miss limit it is the misses that count, and nothing else.
class PlayLife {
public:
    /// Full, with the energy bonus that `Game` holds.
    PlayLife(PlayHelper::GamePlayer& player, int missLimit);

    /// 0..1.
    double Energy() const { return energy_; }

    /// True when this judgement has used up the last of it.
    bool Apply(PlayHelper::Judgement judge);

private:
    void LoseOneLife();
    void AddBalance(double balance);

    Engine::Ref<PlayHelper::GamePlayer> player_;
    double energy_ = 1;
    double energyGuard_;  ///< The share of a loss that is left after the bonus.
};

}  // namespace Program::Presents::Helper
