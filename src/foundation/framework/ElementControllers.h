#pragma once

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/framework/ViewElement.h"

// The markers that `ViewElement` collects, one for each kind of element.

namespace Tovren::Ui::Controller {

class ButtonController : public ElementSetter<engine::Button> {};
class CanvasController : public ElementSetter<engine::Canvas> {};
class TextController : public ElementSetter<engine::Label> {};

}  // namespace Tovren::Ui::Controller

class ImageController : public ElementSetter<engine::Image> {};
class GameObjectController : public ElementSetter<engine::Node> {};

/// Registers the markers and says which path prefix stands for which.
void RegisterElementControllers(engine::ComponentRegistry& registry);
