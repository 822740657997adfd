/*
 * Makes the interface's component classes known to a registry in a single call. They are grouped
 * as canvases with their groups and masks, graphics, widgets that answer the pointer, and layouts;
 * a new class must join one of these lists to be registered here.
 */
#include "engine/ui/UiComponents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ChoiceList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RigGraphic.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace engine {

void RegisterUiComponents(ComponentRegistry& registry) {
    registry.Add<Canvas, CanvasGroup, Mask>();
    registry.Add<Graphic, Image, RawImage, RigGraphic, Label>();
    registry.Add<Control, Button, Toggle, Slider, TextField, ChoiceList, ScrollView, PointerEvents>();
    registry.Add<Layout, HorizontalLayout, VerticalLayout, GridLayout, LabelFitter>();
}

}  // namespace engine
