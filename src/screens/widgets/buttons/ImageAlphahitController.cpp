/*
 * Hands the configured opacity threshold to the image on the same node at wake-up, or logs the
 * node's name when it has no image.
 */
#include "screens/widgets/buttons/ImageAlphahitController.h"

#include "engine/ui/Image.h"

void ImageAlphahitController::Awake() {
    if (auto image = Node().Get<engine::Image>()) {
        image->SetAlphaHitThreshold(AlphaHitValue);
    } else {
        engine::LogError("img is null : {}", Node().Name());
    }
}
