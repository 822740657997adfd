#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <typeinfo>
#include <unordered_map>

#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/LiveSet.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"

namespace engine {

namespace {

/// What the main camera shows at rest, which is where canvases stand while there is none.
constexpr Rect kViewAtRest{{-787.5f, -1400.0f}, {787.5f, 1400.0f}};
/// How far, in canvas units, a row's badge or glow may stick out of it and still be drawn.
constexpr float kRowOverhang = 40.0f;

// What a kind of component can be to a canvas, as flags.
constexpr std::uint8_t kCanvas = 1U << 0U;
constexpr std::uint8_t kGraphic = 1U << 1U;
constexpr std::uint8_t kControl = 1U << 2U;
constexpr std::uint8_t kGroup = 1U << 3U;
constexpr std::uint8_t kMask = 1U << 4U;
constexpr std::uint8_t kScrollView = 1U << 5U;

template <class T>
std::uint8_t FlagIf(Component& component, std::uint8_t flag) {
    return dynamic_cast<T*>(&component) ? flag : std::uint8_t{0};
}

/// Canvases look at every component of every node that they draw in every frame, and most of them are
/// none of these, so each kind is asked once: a cast that fails costs more than drawing the node.
std::uint8_t KindsOf(Component& component) {
    thread_local std::unordered_map<const std::type_info*, std::uint8_t> known;
    auto [found, isNew] = known.try_emplace(&typeid(component), std::uint8_t{0});
    if (isNew)
        found->second = FlagIf<Canvas>(component, kCanvas) | FlagIf<Graphic>(component, kGraphic) |
                        FlagIf<Control>(component, kControl) | FlagIf<CanvasGroup>(component, kGroup) |
                        FlagIf<Mask>(component, kMask) | FlagIf<ScrollView>(component, kScrollView);
    return found->second;
}

/// A node's components that matter to a canvas. Once `KindsOf` has said what a component is, a plain
/// cast finds the part: asking the type again for each component of each node is what the flags spare.
struct Parts {
    explicit Parts(const Node& node) {
        for (const auto& component : node.Components()) {
            std::uint8_t kinds = KindsOf(*component);
            if (kinds == 0) continue;
            if ((kinds & kCanvas) != 0) canvas = static_cast<Canvas*>(component.get());
            if (!component->IsEnabled()) continue;
            if (Take(graphic, kinds & kGraphic, *component) || Take(control, kinds & kControl, *component) ||
                Take(group, kinds & kGroup, *component))
                continue;
            if (!Take(mask, kinds & kMask, *component)) Take(scrollView, kinds & kScrollView, *component);
        }
    }

    template <class T>
    static bool Take(T*& part, unsigned canBe, Component& component) {
        return canBe != 0 && !part && (part = static_cast<T*>(&component));
    }

    /// Whether the node is none of the business of the canvas on `root`.
    bool IsApartFrom(const Node& root) const {
        return canvas && &canvas->Node() != &root && (!canvas->IsEnabled() || canvas->SortsItself());
    }

    Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;
    Control* control = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    ScrollView* scrollView = nullptr;
};

/// What a node takes over from those above it when it is drawn.
struct Inherited {
    float alpha = 1.0f;
    /// In the world, on top of the node's own transform.
    Transform squash;
    const Node* scrollContent = nullptr;
};

bool IsOutOfSight(const Node& row, const Rect& view) {
    Rect rect = row.LocalRect();
    if (rect.Size().x <= 0.0f || rect.Size().y <= 0.0f) return false;
    return !row.WorldTransform().Bounds({rect.min - kRowOverhang, rect.max + kRowOverhang}).Overlaps(view);
}

void DrawNode(Painter& painter, const Node& root, const Node& node, Inherited state) {
    if (node.LocalScale() == Vec2(0.0f)) return;
    Parts parts(node);
    if (parts.IsApartFrom(root)) return;
    if (parts.group) state.alpha *= parts.group->Alpha();
    if (state.alpha <= 0.0f) return;
    if (parts.scrollView) state.scrollContent = &parts.scrollView->Content();
    if (float scale = parts.control ? parts.control->DrawnScale() : 1.0f; scale != 1.0f) {
        Vec2 center = node.WorldRect().Center();
        state.squash = state.squash * Transform::From(center * (1.0f - scale), 0.0f, Vec2(scale));
    }

    Transform transform = state.squash * node.WorldTransform();
    if (parts.graphic) parts.graphic->Draw(painter, transform, state.alpha);

    if (parts.mask) painter.PushClip(transform.Bounds(node.LocalRect()));
    node.ForEachActiveChild([&](const Node& child) {
        if (&node != state.scrollContent || !IsOutOfSight(child, painter.VisibleRect()))
            DrawNode(painter, root, child, state);
    });
    if (parts.mask) painter.PopClip();
}

bool Covers(const Node& node, Vec2 worldPoint) {
    const Transform& transform = node.WorldTransform();
    Rect rect = node.LocalRect();
    // The bounds come first, because every point is "inside" a node that is scaled down to nothing.
    return transform.Bounds(rect).Contains(worldPoint) && rect.Contains(transform.Inverse().Point(worldPoint));
}

void CollectHits(const Node& root, const Node& node, Vec2 worldPoint, std::vector<Handle<Graphic>>& hits) {
    Parts parts(node);
    if (parts.IsApartFrom(root) || (parts.group && !parts.group->BlocksRaycasts())) return;
    if (parts.mask && !Covers(node, worldPoint)) return;

    for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child)
        if ((*child)->IsActive()) CollectHits(root, **child, worldPoint, hits);
    if (parts.graphic && parts.graphic->IsRaycastTarget() && Covers(node, worldPoint) &&
        parts.graphic->IsSolidAt(worldPoint))
        hits.emplace_back(parts.graphic);
}

std::vector<CanvasGroup*> GroupsAbove(const Node& node) {
    std::vector<CanvasGroup*> groups;
    for (const Node* above = node.Parent(); above; above = above->Parent())
        if (Handle<CanvasGroup> group = above->Get<CanvasGroup>(); group && group->IsEnabled())
            groups.push_back(group.Get());
    return groups;
}

std::vector<int> PlaceInTree(const Node& node) {
    std::vector<int> place;
    for (const Node* each = &node; each; each = each->Parent()) place.insert(place.begin(), each->SiblingIndex());
    return place;
}

/// Keeps the canvases on the main camera even in the middle of a frame.
struct CameraWatch {
    Handle<Camera> camera;
    Lifetime listeners;
};

Rect MainView() {
    Handle<Camera> camera = Camera::Main();
    if (!camera) return kViewAtRest;
    if (auto& watch = Global<CameraWatch>(); watch.camera != camera) {
        watch.camera = camera;
        watch.listeners.EndAll();
        camera->OnZoomed.Connect(watch.listeners, [] { Canvas::FollowCameraAll(); });
        for (Node* node = &camera->Node(); node; node = node->Parent())
            node->OnMoved().Connect(watch.listeners, [] { Canvas::FollowCameraAll(); });
    }
    return camera->VisibleRect();
}

}  // namespace

std::vector<Canvas*> Canvas::PointerOrder() {
    using Key = std::tuple<SortingLayer, int, float, std::vector<int>>;
    std::vector<std::pair<Key, Canvas*>> sorted;
    for (const Handle<Canvas>& canvas : LiveSet<Canvas>::Members()) {
        if (!canvas->SortsItself() || !canvas->_takesPointer.value_or(!canvas->Outermost()._worldSpace)) continue;
        const engine::Node& node = canvas->Node();
        sorted.emplace_back(Key(canvas->GetSortingLayer(), canvas->Order(), -node.Depth(), PlaceInTree(node)),
                            canvas.Get());
    }
    std::ranges::stable_sort(sorted, [](const auto& a, const auto& b) { return b.first < a.first; });

    std::vector<Canvas*> canvases;
    canvases.reserve(sorted.size());
    for (const auto& [key, canvas] : sorted) canvases.push_back(canvas);
    return canvases;
}

void Canvas::FollowCameraAll() {
    if (LiveSet<Canvas>::Members().empty()) return;
    Rect view = MainView();
    for (const Handle<Canvas>& canvas : LiveSet<Canvas>::Members()) canvas->Cover(view);
}

Vec2 Canvas::ScreenToWorld(Vec2 screenPoint) const {
    return ScreenTransform().Point(screenPoint);
}

Vec2 Canvas::WorldToScreen(Vec2 worldPoint) const {
    return ScreenTransform().Inverse().Point(worldPoint);
}

std::vector<Handle<Graphic>> Canvas::Raycast(Vec2 screenPoint) const {
    std::vector<Handle<Graphic>> hits;
    if (IsLive() && std::ranges::all_of(GroupsAbove(Node()), &CanvasGroup::BlocksRaycasts))
        CollectHits(Node(), Node(), ScreenToWorld(screenPoint), hits);
    return hits;
}

void Canvas::Draw(Painter& painter) {
    if (!SortsItself()) return;
    Inherited state{.alpha = Alpha()};
    for (const CanvasGroup* group : GroupsAbove(Node())) state.alpha *= group->Alpha();
    DrawNode(painter, Node(), Node(), state);
}

void Canvas::Awake() {
    Cover(MainView());
}

void Canvas::OnEnable() {
    LiveSet<Canvas>::Add(*this);
    Cover(MainView());
}

void Canvas::OnDisable() {
    LiveSet<Canvas>::Remove(*this);
}

const Canvas& Canvas::Outermost() const {
    Handle<Canvas> above = Node().Parent() ? Node().Parent()->FindInParents<Canvas>() : nullptr;
    return above ? above->Outermost() : *this;
}

Transform Canvas::ScreenTransform() const {
    const Canvas& outermost = Outermost();
    Rect view = outermost._worldSpace ? MainView() : outermost.Node().WorldRect();
    return Transform::From(view.min, 0.0f, view.Size() / kScreenSize);
}

void Canvas::Cover(const Rect& view) {
    engine::Node& node = Node();
    if (_worldSpace || (view == _coveredView && node.Position() == _coveredFrom)) return;
    if (&Outermost() == this) {
        Vec2 parentScale = node.Parent() ? node.Parent()->WorldScale() : Vec2(1.0f);
        if (parentScale.x == 0.0f || parentScale.y == 0.0f) return;
        node.SetPivot(Vec2(0.5f));
        node.SetSize(kCanvasSize);
        node.SetLocalScale(view.Size().y / kCanvasSize.y / parentScale);
        node.SetPosition(view.Center());
    }
    _coveredView = view;
    _coveredFrom = node.Position();
}

}  // namespace engine
