/*
 * Wraps the main picture in a fixed-size image, passes button clicks on to `OnClick`, and sets up
 * the star label where the icon has one.
 */
#include "progression/book/IllustSmallBtn.h"

void IllustSmallBtn::Init() {
    DefaultElement::Init();
    _fixedImg = FixedSizeImage::InitOn(*GetImage("Image/Main"));
    Node().Get<engine::Button>()->OnClick.Forward(*this, OnClick);
    _starText = Node().FindInChildren<StarText>(engine::Search::All);
    if (_starText) _starText->Init();
}
