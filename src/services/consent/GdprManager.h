#pragma once

#include <array>
#include <string>
#include <string_view>

#include "foundation/framework/SingletonBase.h"

namespace Tovren::Social::Gdpr {

/// Decides whether the player must be asked for consent under the European rules, and keeps the answer.
class GdprManager : public SingletonBase<GdprManager> {
public:
    static constexpr std::array<std::string_view, 31> eu_country = {
        "AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GR", "HR", "HU", "IE",
        "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "IS", "LI", "NO"};

    bool isEu = false;
    bool isNoCountryCode = false;
    /// `checkGdprOn` has found that the consent scene must be shown in this run.
    bool isGdprPopOn = false;

    /// Reads and stores the device's country. It runs when the service is created.
    void Init();
    /// False when this call settles, for good, that the player need not be asked.
    bool checkGdprOn();
    bool IsEuCountry() const;

    void setAgree() { StoreAnswer(true, false); }
    /// The question stays open.
    void setDisAgree() { StoreAnswer(false, true); }
    void setNoEu() { StoreAnswer(false, false); }

    void goDetailView();
    void gdpr_openUrl(const std::string& url);

    std::string getCountry() const;
    void setCountry(const std::string& country);
    bool getGdprAgree() const;
    void setGdprAgree(bool isAgreed);
    /// Whether the consent has still to be settled.
    bool getGdprCheckOn() const;
    void setGdprCheckOn(bool isOpen);

private:
    void Awake() override { Init(); }
    void StoreAnswer(bool isAgreed, bool isOpen);
};

}  // namespace Tovren::Social::Gdpr

using Tovren::Social::Gdpr::GdprManager;
