/*
 * Shows a row of page dots by reusing one authored dot and renting the rest from a pool that
 * copies its look. Awake creates the pool, so it has to run before InitPage asks for more than one
 * dot. InitPage places the highlight at once, and later moves slide it while the dots stay put.
 */
#include "screens/widgets/paging/PageList.h"

namespace {

/// Makes dots that look like the authored one.
class DotPool : public ObjectPool<engine::Image> {
public:
    DotPool(engine::Node& parent, engine::Image& model) : _parent(parent), _model(model) {}

private:
    engine::Handle<engine::Image> CreateInstance() override {
        engine::Node& node = engine::Node::Create(_model->Node().Name(), &*_parent);
        node.SetSize(_model->Node().Size());
        // Behind the highlight.
        node.SetSiblingIndex(0);
        auto& dot = node.Add<engine::Image>();
        dot.SetSprite(_model->GetSprite());
        dot.SetColor(_model->GetColor());
        dot.SetRaycastTarget(_model->IsRaycastTarget());
        return dot;
    }

    engine::Handle<engine::Node> _parent;
    engine::Handle<engine::Image> _model;
};

}  // namespace

void PageList::Awake() {
    _pageImgPool = std::make_unique<DotPool>(Node(), *_countImg);
    PreloadDots();
}

engine::Task<> PageList::PreloadDots() {
    for (int count = 1; count <= kPreloadedDots; ++count) {
        // A frame passes before each request, which spreads the work out.
        co_await engine::Frames();
        _pageImgPool->Preload(count);
    }
}

void PageList::InitPage(int count, engine::Vec2 pageInterval, bool isLast) {
    Clear();
    // The authored dot is page 0 and does not come from the pool, which is why Clear returns dots
    // from index 1 on. Even a `count` of 0 leaves this one dot.
    _pages.push_back(_countImg);
    while (PageCount() < count) _pages.push_back(_pageImgPool->Rent());

    // Centres the row on zero: 4 dots 30 apart start at (1 - 4) / 2 * 30 = -45 and end at 45.
    engine::Vec2 start = static_cast<float>(1 - PageCount()) / 2.0f * pageInterval;
    for (int page = 0; page < PageCount(); ++page)
        _pages[page]->Node().SetAnchoredPosition(start + static_cast<float>(page) * pageInterval);

    NowPageNumber = isLast ? PageCount() - 1 : 0;
    // A slide left over from the earlier row would carry the highlight off its new place.
    engine::tween::Kill(_selectImg->Node());
    _selectImg->Node().SetAnchoredPosition(CurrentDotPosition());
}

void PageList::Clear() {
    for (int page = 1; page < PageCount(); ++page) _pageImgPool->Return(*_pages[page]);
    _pages.clear();
}

void PageList::MoveTo(int page) {
    if (page < 0 || page >= PageCount()) return;
    NowPageNumber = page;
    engine::tween::AnchorMove(_selectImg->Node(), CurrentDotPosition(), kSlideSeconds);
}
