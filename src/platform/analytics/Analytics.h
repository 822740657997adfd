#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using EventValues = std::vector<std::pair<std::string, std::string>>;

/// What the game needs of an analytics provider.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    virtual void LogEvent(const std::string& name, const EventValues& parameters = {}) = 0;
};

/// What the game needs of a provider that attributes installs to campaigns.
class AttributionClient {
public:
    virtual ~AttributionClient() = default;

    virtual void Initialize(const std::string& developerKey, const std::string& appId) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const EventValues& values) = 0;
};

/// The providers in use: both write to the `EventJournal`, unless others have been set.
AnalyticsClient& Analytics();
AttributionClient& Attribution();
void SetAnalytics(std::unique_ptr<AnalyticsClient> provider);
void SetAttribution(std::unique_ptr<AttributionClient> provider);

}  // namespace platform
