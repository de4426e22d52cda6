#include "controllers/my_info/terms_pages.h"

#include "content/settings/config.h"
#include "core/analytics/analyst.h"
#include "core/web_view/web_page.h"

namespace Program::Presents::Helper {

using Model::Service::Content::Config;
using Model::Service::Implement::Analyst;

namespace {

constexpr int64_t URL_TERMS_OF_USE = 9000000;
constexpr int64_t URL_PRIVACY_POLICY = 9000001;
constexpr int64_t URL_TERMS_AND_POLICY = 9000002;

constexpr const char* DEFAULT_TERMS = "https://velmarto.example/terms";
constexpr const char* DEFAULT_POLICY = "https://velmarto.example/privacy";

void Show(int64_t addressId, const std::string& defaultAddress, Analyst::ViewedContentType page) {
    Web::OpenPage(Config::IsOpened() ? Config::GetString(addressId, defaultAddress) : defaultAddress);
    Analyst::ViewedContent(page);
}

}  // namespace

void TermsPages::ShowTermsOfUse() {
    Show(URL_TERMS_OF_USE, DEFAULT_TERMS, Analyst::ViewedContentType::Terms);
}

void TermsPages::ShowPrivacyPolicy() {
    Show(URL_PRIVACY_POLICY, DEFAULT_POLICY, Analyst::ViewedContentType::PP);
}

void TermsPages::ShowTermsAndPolicy() {
    Show(URL_TERMS_AND_POLICY, DEFAULT_TERMS, Analyst::ViewedContentType::TermsAndPolicy);
}

}  // namespace Program::Presents::Helper
