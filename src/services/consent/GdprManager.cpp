/*
 * Works out from the device's country whether the consent question concerns the player, and keeps
 * the answer in preferences. Init stores the country and derives the flags that checkGdprOn reads,
 * so it has to run first. Agreement and the open question are two separate stored flags, which
 * StoreAnswer writes together.
 */
#include "services/consent/GdprManager.h"

#include "foundation/util/StringUtil.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "services/consent/SocialURL.h"
#include "services/device/SupportTools.h"

namespace Tovren::Social::Gdpr {

namespace {

namespace Preferences = platform::Preferences;

constexpr const char* kCountryKey = "GDPR_COUNTRY";
constexpr const char* kAgreeKey = "GDPR_AGREE";
constexpr const char* kCheckOnKey = "GDPR_CHECK_ON";

void StoreFlag(const char* key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
    Preferences::Flush();
}

}  // namespace

void GdprManager::Init() {
    const std::string code = SupportTools::getNationalCode();
    engine::Log("{}", code);
    setCountry(code);
    // IsEuCountry reads the stored country, so the new code must be stored before this, or the
    // previous run's would be judged.
    isEu = IsEuCountry();
    isNoCountryCode = code.empty() || code == "null";
    isGdprPopOn = false;
}

bool GdprManager::checkGdprOn() {
    // A question settled earlier also returns true, with isGdprPopOn left false; that flag, not
    // the result, tells whether to ask.
    if (!getGdprCheckOn()) return true;
    if (isNoCountryCode || !isEu) {
        setNoEu();
        return false;
    }
    isGdprPopOn = true;
    return true;
}

bool GdprManager::IsEuCountry() const {
    // Only the first two letters count, in either case: "deu" becomes "DE" and matches. An empty
    // country matches nothing.
    return std::ranges::count(eu_country, StringUtil::ToUpper(getCountry().substr(0, 2))) > 0;
}

void GdprManager::StoreAnswer(bool isAgreed, bool isOpen) {
    setGdprAgree(isAgreed);
    setGdprCheckOn(isOpen);
}

void GdprManager::goDetailView() {
    gdpr_openUrl(SocialURL::Gdpr_AOS());
}

void GdprManager::gdpr_openUrl(const std::string& url) {
    platform::Device::OpenUrl(url);
}

std::string GdprManager::getCountry() const {
    return Preferences::GetString(kCountryKey);
}

void GdprManager::setCountry(const std::string& country) {
    Preferences::SetString(kCountryKey, country);
    Preferences::Flush();
}

bool GdprManager::getGdprAgree() const {
    return Preferences::GetInt(kAgreeKey, 0) != 0;
}

void GdprManager::setGdprAgree(bool isAgreed) {
    StoreFlag(kAgreeKey, isAgreed);
}

bool GdprManager::getGdprCheckOn() const {
    // With nothing stored yet, the default of 1 means that the question is open.
    return Preferences::GetInt(kCheckOnKey, 1) != 0;
}

void GdprManager::setGdprCheckOn(bool isOpen) {
    StoreFlag(kCheckOnKey, isOpen);
}

}  // namespace Tovren::Social::Gdpr
