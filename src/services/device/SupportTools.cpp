/*
 * Reads the device's country and language, and hands links and share requests to the platform.
 */
#include "services/device/SupportTools.h"

#include "foundation/util/StringUtil.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "services/consent/SocialURL.h"

namespace Tovren::Platform::Support {

namespace Device = platform::Device;
namespace SocialURL = Social::SocialURL;

std::string SupportTools::getNationalCode() {
    // isNationalKorean compares with capitals and relies on this conversion.
    return StringUtil::ToUpper(Device::Country());
}

bool SupportTools::isNationalKorean() {
    return getNationalCode().starts_with("KR");
}

std::string SupportTools::getLanguageCode() {
    std::string code = Device::Language();
    engine::Log("language code : {}", code);
    return code;
}

bool SupportTools::isKorLan() {
    // The language code is compared as the device gives it: "ko" and "ko-KR" pass, "KO" does not.
    return getLanguageCode().starts_with("ko");
}

void SupportTools::share(const std::string& title, const std::string& packageName) {
    const std::string& store = platform::CurrentSettings().storeUrl;
    // The package name becomes a query value, so it is escaped; a bare "&" in it would start
    // another parameter.
    Device::Share("Share via", title, store + "/store/apps/details?id=" + platform::Http::Escape(packageName));
}

void SupportTools::zendesk() {
    Device::OpenUrl(isKorLan() ? SocialURL::ZenDeskKorLink : SocialURL::ZendeskEngLink);
}

void SupportTools::openFacebookPage() {
    Device::OpenUrl(SocialURL::FacebookLink());
}

void SupportTools::openYoutubePage() {
    constexpr const char* kVideoApp = "com.google.android.youtube";
    // The app is tried only if it is installed. When it is absent or does not take the link, the
    // call below opens the link instead.
    if (Device::IsAppInstalled(kVideoApp) && Device::OpenUrlInApp(kVideoApp, SocialURL::YoutubeLink)) return;
    Device::OpenUrl(SocialURL::YoutubeLink);
}

}  // namespace Tovren::Platform::Support
