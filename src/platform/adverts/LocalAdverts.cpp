/*
 * Plays adverts without a provider, following the outcome held in the global `Script`. Loading,
 * showing and initializing each put their work off to the next frame, tied to a lifetime, so that
 * callers can connect their listeners first and destroyed adverts are not called back. A
 * full-screen advert goes from `Load` to `FinishLoading`, then from `Show` through `Open` to
 * `Close`, with or without a card in between.
 */
#include "platform/adverts/LocalAdverts.h"

#include "engine/Core.h"
#include "platform/adverts/AdvertCard.h"

namespace platform {

namespace {

struct Script {
    AdvertOutcome outcome = AdvertOutcome::Reward;
};

AdvertOutcome Outcome() {
    return engine::Global<Script>().outcome;
}

/// A template on screen, across scene loads, for as long as this holds it.
class Overlay {
public:
    ~Overlay() { Remove(); }

    engine::Node& Show(std::string_view id) {
        // At most one node is held, so showing again replaces the earlier one.
        Remove();
        _node = engine::Template::Find(id).Instantiate();
        _node->KeepAcrossScenes();
        return *_node;
    }

    void Remove() {
        if (_node) _node->Destroy();
        _node = nullptr;
    }

private:
    engine::Handle<engine::Node> _node;
};

class LocalAdvert : public FullScreenAdvert, public engine::Lifetime {
public:
    explicit LocalAdvert(bool hasReward) : _hasReward(hasReward) {}

    void Load(const std::string&) override {
        // A second call while a load is pending is ignored, so one load raises one event.
        if (!_loading.IsActive()) _loading = engine::NextFrame(*this, [this] { FinishLoading(); });
    }

    // The outcome is asked for again here, so switching to `Fail` also hides an advert that has
    // already loaded.
    bool IsLoaded() const override { return _isLoaded && !_isShowing && Outcome() != AdvertOutcome::Fail; }

    void Show() override {
        if (!IsLoaded()) return;
        _isLoaded = false;
        _isShowing = true;
        // The outcome is fixed at this call; a change before the next frame does not affect this
        // showing.
        engine::NextFrame(*this, [this, outcome = Outcome()] { Open(outcome); });
    }

private:
    void FinishLoading() {
        // Ended before the events, so that a listener can call `Load` again at once.
        _loading.End();
        _isLoaded = Outcome() != AdvertOutcome::Fail;
        if (_isLoaded)
            OnLoaded.Raise();
        else
            OnFailedToLoad.Raise("No advert is available");
    }

    void Open(AdvertOutcome outcome) {
        engine::Handle self(*this);
        OnOpening.Raise();
        // A listener of `OnOpening` may have destroyed this advert, after which no member may be
        // touched.
        if (!self) return;
        if (outcome != AdvertOutcome::Show) return Close(outcome == AdvertOutcome::Reward);

        auto card = _card.Show("platform/AdvertCard").Get<AdvertCard>();
        card->Play(_hasReward);
        card->OnClose.Connect(*this, &LocalAdvert::Close);
    }

    void Close(bool wasWatched) {
        _card.Remove();
        // Cleared before the events, so that a listener already finds the advert closed, and one
        // loaded in the meantime counts as loaded.
        _isShowing = false;
        engine::Handle self(*this);
        if (wasWatched && _hasReward) OnRewarded.Raise();
        // The listener of `OnRewarded` may have destroyed the advert; then `OnClosed` is not
        // raised.
        if (self) OnClosed.Raise();
    }

    bool _hasReward;
    bool _isLoaded = false;
    bool _isShowing = false;
    engine::Subscription _loading;
    Overlay _card;
};

class LocalBanner : public BannerAdvert, public engine::Lifetime {
public:
    void Load(const std::string&) override {
        engine::NextFrame(*this, [this] {
            // Read when the load finishes, not when it is asked for. Under `Reward` and `Close` no
            // strip appears either.
            if (Outcome() == AdvertOutcome::Show) _strip.Show("platform/AdvertBanner");
        });
    }

private:
    Overlay _strip;
};

}  // namespace

void LocalAdverts::SetOutcome(AdvertOutcome outcome) {
    engine::Global<Script>().outcome = outcome;
}

LocalAdverts::LocalAdverts() : _rewardedVideo(std::make_unique<LocalAdvert>(true)) {}

void LocalAdverts::Initialize(const engine::Lifetime& owner, std::function<void(const AdapterStates&)> onComplete) {
    engine::NextFrame(owner, [onComplete = std::move(onComplete)] { onComplete({{"Local", AdapterState::Ready}}); });
}

std::unique_ptr<FullScreenAdvert> LocalAdverts::CreateInterstitial() {
    return std::make_unique<LocalAdvert>(false);
}

std::unique_ptr<BannerAdvert> LocalAdverts::CreateBanner() {
    return std::make_unique<LocalBanner>();
}

}  // namespace platform
