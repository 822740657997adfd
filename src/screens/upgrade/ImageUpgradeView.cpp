/*
 * Adds the item's picture to the panel once the base's setup is done.
 */
#include "screens/upgrade/ImageUpgradeView.h"

engine::Task<> ImageUpgradeView::Init() {
    co_await UpgradeViewBase::Init();
    _interiorImg = FixedSizeImage::InitOn(*GetImage("Image/Select"));
}
