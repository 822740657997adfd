#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Signal.h"

namespace platform {

/// An advert that fills the screen. Its events come on later frames, never from inside a call, and
/// a listener may destroy it.
class FullScreenAdvert {
public:
    virtual ~FullScreenAdvert() = default;

    engine::Signal<> OnLoaded;
    engine::Signal<const std::string&> OnFailedToLoad;
    engine::Signal<> OnOpening;
    /// Of a rewarded video only, before `OnClosed`.
    engine::Signal<> OnRewarded;
    engine::Signal<> OnClosed;

    virtual void Load(const std::string& unit) = 0;
    virtual bool IsLoaded() const = 0;
    /// Uses up the loaded advert. Does nothing when there is none.
    virtual void Show() = 0;
};

/// A strip of the standard size at the top of the screen, from when it has loaded until it is destroyed.
class BannerAdvert {
public:
    virtual ~BannerAdvert() = default;

    virtual void Load(const std::string& unit) = 0;
};

enum class AdapterState { NotReady, Ready };

/// What the game needs of an advert provider.
class AdvertNetwork {
public:
    using AdapterStates = std::map<std::string, AdapterState>;

    virtual ~AdvertNetwork() = default;

    /// Answers on a later frame, unless `owner` has ended by then.
    virtual void Initialize(const engine::Lifetime& owner, std::function<void(const AdapterStates&)> onComplete) = 0;
    virtual FullScreenAdvert& RewardedVideo() = 0;
    virtual std::unique_ptr<FullScreenAdvert> CreateInterstitial() = 0;
    virtual std::unique_ptr<BannerAdvert> CreateBanner() = 0;
};

/// The provider in use: `LocalAdverts`, unless another has been set.
AdvertNetwork& Adverts();
void SetAdverts(std::unique_ptr<AdvertNetwork> provider);

}  // namespace platform
