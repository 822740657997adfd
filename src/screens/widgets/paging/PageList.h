#pragma once

#include <memory>
#include <vector>

#include "engine/Core.h"
#include "engine/ui/Image.h"
#include "foundation/framework/ObjectPooling.h"

/// A centred row of page dots, with a highlight that slides to the current one.
class PageList : public engine::Component {
public:
    /// From 0.
    int NowPageNumber = 0;

    /// Lays out `count` dots, `pageInterval` apart, and starts on the last or on the first.
    void InitPage(int count, engine::Vec2 pageInterval, bool isLast);
    void MoveNextPage() { MoveTo(NowPageNumber + 1); }
    void MovePrevPage() { MoveTo(NowPageNumber - 1); }
    /// Takes away all dots but the authored one.
    void Clear();

private:
    static constexpr int kPreloadedDots = 3;
    static constexpr float kSlideSeconds = 0.3f;

    void Awake() override;
    engine::Task<> PreloadDots();
    int PageCount() const { return static_cast<int>(_pages.size()); }
    engine::Vec2 CurrentDotPosition() const { return _pages[NowPageNumber]->Node().AnchoredPosition(); }
    void MoveTo(int page);

    /// The first dot, which the others copy.
    engine::Handle<engine::Image> _countImg;
    engine::Handle<engine::Image> _selectImg;
    std::unique_ptr<ObjectPool<engine::Image>> _pageImgPool;
    std::vector<engine::Handle<engine::Image>> _pages;

    ENGINE_FIELDS(engine::Component, _countImg, _selectImg)
};
