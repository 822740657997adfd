#pragma once

#include <string>

namespace Tovren::Platform::Support {

/// The device's country and language, and links out of the game.
class SupportTools {
public:
    /// The network's country in upper case; empty when there is none.
    static std::string getNationalCode();
    static bool isNationalKorean();
    static std::string getLanguageCode();
    static bool isKorLan();

    /// Offers to share the store's page of a package.
    static void share(const std::string& title, const std::string& packageName);
    /// Opens the help page of the device's language.
    static void zendesk();
    static void openFacebookPage();
    /// In the video app when there is one, else in the browser.
    static void openYoutubePage();
};

}  // namespace Tovren::Platform::Support

using Tovren::Platform::Support::SupportTools;
