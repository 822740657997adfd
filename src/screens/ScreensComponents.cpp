#include "screens/ScreensComponents.h"

#include "screens/views/DefaultElement.h"
#include "screens/views/DisableView.h"
#include "screens/views/MenuView.h"
#include "screens/widgets/AlarmIcon.h"

void RegisterScreensComponents(engine::ComponentRegistry& registry) {
    registry.Add<UiView, ViewController, EmptyView, DefaultUi, DefaultUiView, MenuView, DefaultElement, DisableView>();
    registry.MarkPaths("View/", "ViewController");
    registry.Add<AlarmIcon>();
}
