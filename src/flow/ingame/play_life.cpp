/*
 * Keeps the life of one play: a judgement either moves the energy by a balance or, in the master
 * tour, uses up one of the allowed misses. Both ways meet in the energy, and once that is 0 no
 * later judgement brings it back.
 */
#include "flow/ingame/play_life.h"

#include "flow/ingame/ingame.h"

namespace Program::Presents::Helper {

using namespace View::Content::Ingame::Play;

// A bonus of 25 leaves 100 / 125 = 0.8 of a loss, so 0.1 costs 0.08. A negative bonus counts as 0.
PlayLife::PlayLife(GamePlayer& player, int missLimit)
    : player_(player), energyGuard_(100.0 / (std::max(PlayHelper::Game::IncreaseEnergy(), 0) + 100.0)) {
    player.InitLifeValue(1);
    player.SetNoMissCount(missLimit);
    player.SetNoMissValue(missLimit);
    PlayHelper::Danger(player, energy_);
}

bool PlayLife::Apply(Judgement judge) {
    const bool isMiss = judge == Judgement::Miss;
    if (energy_ <= 0 || (isMiss && Ingame::IsInvincible())) return false;

    if (player_->GetGameLayout() != GameLayout::MasterTour) {
        AddBalance(PlayHelper::GetLifeBalance(judge, *player_));
    } else if (isMiss) {
        LoseOneLife();
    }

    if (energy_ > 0) PlayHelper::Danger(*player_, energy_);
    return energy_ <= 0;
}

void PlayLife::LoseOneLife() {
    // With a limit of 3 the third miss empties the energy; with 0 the first one does.
    player_->SetNoMissValue(std::max(player_->NoMissValue() - 1, 0));
    if (player_->NoMissValue() == 0) energy_ = 0;
}

void PlayLife::AddBalance(double balance) {
    if (balance == 0 || (balance > 0 && player_->CurrentMaster())) return;

    energy_ = Engine::Clamp(energy_ + (balance < 0 ? balance * energyGuard_ : balance), 0.0, 1.0);
    player_->SetLifeValue(static_cast<float>(energy_));
}

}  // namespace Program::Presents::Helper
