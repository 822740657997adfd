#include "services/analytics/AppsFlyerObject.h"

#include "platform/Settings.h"
#include "platform/analytics/Analytics.h"

void AppsFlyerObject::SendEvent(const std::string& name) {
    platform::Attribution().SendEvent(name, {{name, "1"}});
}

void AppsFlyerObject::Start() {
    // The store's application id belongs to another platform, so none is given here.
    platform::Attribution().Initialize(platform::CurrentSettings().attributionKey, "");
    platform::Attribution().Start();
}
