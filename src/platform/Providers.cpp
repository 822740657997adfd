// Which provider serves each outside service: the local stand-in, until another is set.

#include "engine/core/Global.h"
#include "platform/adverts/LocalAdverts.h"
#include "platform/analytics/EventJournal.h"
#include "platform/gameservices/LocalGameServices.h"

namespace platform {

namespace {

class LocalAnalytics : public AnalyticsClient {
public:
    void LogEvent(const std::string& name, const EventValues& parameters) override {
        EventJournal::Record("analytics", name, parameters);
    }
};

/// Has no server to prove itself to, and so does not keep the key.
class LocalAttribution : public AttributionClient {
public:
    void Initialize(const std::string&, const std::string&) override {}
    void Start() override {}
    void SendEvent(const std::string& name, const EventValues& values) override {
        EventJournal::Record("attribution", name, values);
    }
};

// The service's type alone picks the slot, so the getter and the setter of one service meet in the
// same pointer.
template <class Service>
std::unique_ptr<Service>& Slot() {
    return engine::Global<std::unique_ptr<Service>>();
}

template <class Service, class StandIn>
Service& Provider() {
    auto& provider = Slot<Service>();
    if (!provider) provider = std::make_unique<StandIn>();
    return *provider;
}

}  // namespace

AdvertNetwork& Adverts() {
    return Provider<AdvertNetwork, LocalAdverts>();
}

GameServicesClient& GameServices() {
    return Provider<GameServicesClient, LocalGameServices>();
}

AnalyticsClient& Analytics() {
    return Provider<AnalyticsClient, LocalAnalytics>();
}

AttributionClient& Attribution() {
    return Provider<AttributionClient, LocalAttribution>();
}

// Destroys the provider that was there, so a reference that `Adverts` gave earlier must not be
// used afterwards. A null `provider` empties the slot, and the next call of `Adverts` makes a new
// `LocalAdverts`. The other three setters work the same way.
void SetAdverts(std::unique_ptr<AdvertNetwork> provider) {
    Slot<AdvertNetwork>() = std::move(provider);
}

void SetGameServices(std::unique_ptr<GameServicesClient> provider) {
    Slot<GameServicesClient>() = std::move(provider);
}

void SetAnalytics(std::unique_ptr<AnalyticsClient> provider) {
    Slot<AnalyticsClient>() = std::move(provider);
}

void SetAttribution(std::unique_ptr<AttributionClient> provider) {
    Slot<AttributionClient>() = std::move(provider);
}

}  // namespace platform
