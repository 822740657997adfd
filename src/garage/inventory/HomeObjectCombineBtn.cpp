/*
 * Adds a furniture picture to the base slot and shows or hides it together with the stars.
 */
#include "garage/inventory/HomeObjectCombineBtn.h"

void HomeObjectCombineBtn::Init() {
    CombineBtnBase::Init();
    _homeObjImg = FixedSizeImage::InitOn(*GetImage("Image/HomeObject"));
}

void HomeObjectCombineBtn::SetActiveItem(bool isActive) {
    CombineBtnBase::SetActiveItem(isActive);
    _homeObjImg->Node().SetActive(isActive);
}
