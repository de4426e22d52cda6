#pragma once

namespace Program::Presents::Helper {

/// Opens the legal pages in the system's browser, at the addresses of the configuration or else at the build's own.
class TermsPages {
public:
    static void ShowTermsOfUse();
    static void ShowPrivacyPolicy();
    /// Both on one page.
    static void ShowTermsAndPolicy();
};

}  // namespace Program::Presents::Helper
