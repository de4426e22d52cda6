#pragma once

namespace Program::Presents::Helper {

/// The family of pictures that the shop and the reward popups show for an item.
enum class ItemImageType { Ticket, GameMoney, InAppCash, Subscription, Shield, EnergyBonus };

}  // namespace Program::Presents::Helper
