#pragma once

namespace Program::Presents::Helper {

/// Opens the page that compares the membership with playing for free.
void ShowMembershipBenefits();

}  // namespace Program::Presents::Helper
