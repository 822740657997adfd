/*
 * Registers the marker components, then ties path prefixes to them by class name as text, which
 * the compiler cannot check.
 */
#include "foundation/framework/ElementControllers.h"

void RegisterElementControllers(engine::ComponentRegistry& registry) {
    using namespace Tovren::Ui::Controller;
    registry.Add<ButtonController, CanvasController, TextController, ImageController, GameObjectController>();
    registry.MarkPaths("Button/", "ButtonController");
    registry.MarkPaths("Canvas/", "CanvasController");
    registry.MarkPaths("Text/", "TextController");
    registry.MarkPaths("Image/", "ImageController");
    // An empty prefix begins every path, so this entry overlaps those above.
    registry.MarkPaths("", "GameObjectController");
}
