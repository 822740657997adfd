#pragma once

#include <string>

#include "platform/Settings.h"

/// The pages that the game links to. An empty one does not exist yet.
namespace Tovren::Social::SocialURL {

inline constexpr const char* YoutubeLink = "";
inline constexpr const char* ZenDeskKorLink = "";
inline constexpr const char* ZendeskEngLink = "";

inline std::string FacebookLink() {
    return platform::CurrentSettings().socialPageUrl;
}

/// What the privacy consent is about.
inline std::string Gdpr_AOS() {
    return platform::CurrentSettings().consentServerUrl + "/GdprServer/aosdesc.html";
}

inline std::string Gdpr_IOS() {
    return platform::CurrentSettings().consentServerUrl + "/GdprServer/iosdesc.html";
}

}  // namespace Tovren::Social::SocialURL
