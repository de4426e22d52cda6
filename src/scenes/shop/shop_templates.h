#pragma once

namespace Program {

/// The shop, and the popups of the membership and the tour packs.
void RegisterShopPopups();

}  // namespace Program
