#include "engine/draw/Camera.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "engine/core/Global.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Cameras {
    std::vector<Handle<Camera>> inCreationOrder;
};

/// Sorting compares these many times, so they are made of two numbers: the layer and the order, then
/// the depth, farthest first, and the place among the pieces.
using SortKey = std::pair<std::uint64_t, std::uint64_t>;

/// A renderer, or a sorting group followed by what it holds. The pieces of a scene lie in one row in
/// the tree's order, each group's members right after it, so that collecting them builds nothing for each
/// group and the row keeps its room from one frame to the next.
struct Piece {
    Piece(const Sortable* sortable, float depth, Renderer* renderer = nullptr) : renderer(renderer) {
        // Flipping the sign bit makes the order of the numbers that of their bits, and adding
        // nought turns -0 into 0, which must sort alike.
        const auto order32 = std::bit_cast<std::uint32_t>(sortable->Order()) ^ 0x8000'0000U;
        layerAndOrder = (std::uint64_t{static_cast<std::uint8_t>(sortable->GetSortingLayer())} << 32U) | order32;
        farness = std::bit_cast<std::uint32_t>(-depth + 0.0f);
        farness = (farness & 0x8000'0000U) != 0 ? ~farness : farness | 0x8000'0000U;
    }

    /// The first half of its key, and the depth's part of the second, worked out once: most pieces are
    /// taken from the last frame's row as they are, and each is sorted in every frame.
    std::uint64_t layerAndOrder;
    std::uint32_t farness;
    /// For a group: how many pieces after it are its members, and theirs.
    std::uint32_t members = 0;
    Renderer* renderer;

    SortingLayer Layer() const { return static_cast<SortingLayer>(layerAndOrder >> 32U); }
    /// The next piece on the same level.
    std::size_t After(std::size_t place) const { return place + 1 + members; }

    SortKey Key(std::size_t place) const { return {layerAndOrder, (std::uint64_t{farness} << 32U) | place}; }
};

/// The last row collected from the whole scene, which the next takes the pieces of each subtree that has not
/// changed from, instead of walking it again: most of a scene stays as it is from one frame to the next.
struct KeptRow {
    const Node* root = nullptr;
    /// The walk that made it, never nought, and the count of changes then.
    std::uint32_t walk = 0;
    std::uint32_t changes = 0;
    std::vector<Piece> pieces;
};

/// What a walk that keeps pieces knows of the last one.
struct Keeping {
    const std::vector<Piece>& last;
    std::uint32_t changes;
    std::uint32_t walk;
};

/// Where the pieces of the node that a walk is in begin in the row that it fills, and in the last row;
/// and the walk that last went through its children, or nought when its place in the last row is not known.
struct Parent {
    std::size_t first;
    std::size_t lastBegin;
    std::uint32_t lastWalk;
};

void Collect(const Node& node, float depth, std::vector<Piece>& pieces, const Keeping* keeping = nullptr,
             std::size_t lastBegin = 0, bool isPlaced = false);

/// Pieces of the last row that are yet to be copied: those of children that lay one after the other are
/// copied at once.
struct Run {
    std::size_t from = 0;
    std::size_t count = 0;

    void CopyTo(std::vector<Piece>& pieces, const std::vector<Piece>& last) {
        auto begin = last.begin() + static_cast<std::ptrdiff_t>(from);
        pieces.insert(pieces.end(), begin, begin + static_cast<std::ptrdiff_t>(count));
        count = 0;
    }
};

/// Takes the pieces of a child whose subtree has not changed since the last walk and lies where it did
/// from the last row, and walks any other; either way notes where they lie now.
void CollectChild(const Node& child, float depth, std::vector<Piece>& pieces, const Keeping& keeping,
                  const Parent& parent, Run& run) {
    Node::DrawingPlace& kept = child.LastDrawingPlace();
    const bool isPlaced = parent.lastWalk != 0 && kept.placedIn == parent.lastWalk;
    const std::size_t lastBegin = parent.lastBegin + kept.offset;
    if (isPlaced && !Node::IsNewer(child.DrawingStamp(), keeping.changes) &&
        std::bit_cast<std::uint32_t>(kept.depth) == std::bit_cast<std::uint32_t>(depth) &&
        lastBegin + kept.count <= keeping.last.size()) {
        if (run.count > 0 && run.from + run.count != lastBegin) run.CopyTo(pieces, keeping.last);
        if (run.count == 0) run.from = lastBegin;
        kept.offset = static_cast<std::uint32_t>(pieces.size() + run.count - parent.first);
        run.count += kept.count;
    } else {
        if (run.count > 0) run.CopyTo(pieces, keeping.last);
        const std::size_t begin = pieces.size();
        Collect(child, depth, pieces, &keeping, lastBegin, isPlaced);
        kept.count = static_cast<std::uint32_t>(pieces.size() - begin);
        kept.depth = depth;
        kept.offset = static_cast<std::uint32_t>(begin - parent.first);
    }
    kept.placedIn = keeping.walk;
}

/// Collects the pieces of `node` and those below it. With `keeping`, a child whose subtree has not changed
/// since the last walk and lies where it did gives its pieces of the last row; `lastBegin` is where the
/// node's lay in it, if `isPlaced`.
void Collect(const Node& node, float depth, std::vector<Piece>& pieces, const Keeping* keeping, std::size_t lastBegin,
             bool isPlaced) {
    // The last live group of the node makes it and all below it one piece, which comes before the
    // node's own renderers. Hardly any node has a group, so it is put in front of them afterwards.
    const Sortable* group = nullptr;
    const std::size_t first = pieces.size();
    for (Sortable* sortable : node.Sortables()) {
        if (!sortable->IsLive()) continue;
        if (Renderer* renderer = sortable->AsRenderer()) {
            if (!renderer->DrawsNothing()) pieces.emplace_back(renderer, depth, renderer);
        } else {
            group = sortable;
        }
    }
    if (group) pieces.emplace(pieces.begin() + static_cast<std::ptrdiff_t>(first), group, depth);
    // The children's places were counted from this node's in the walk that last went through them, and
    // only those it reached then have one.
    std::uint32_t lastWalk = 0;
    if (keeping) lastWalk = std::exchange(node.LastDrawingWalk(), keeping->walk);
    const std::vector<std::unique_ptr<Node>>& children = node.Children();
    Run run;
    for (std::size_t place = 0; place < children.size(); ++place) {
        if (!node.IsChildActive(place)) continue;
        const Node& child = *children[place];
        const float childDepth = depth + child.LocalDepth();
        if (keeping)
            CollectChild(child, childDepth, pieces, *keeping, {first, lastBegin, isPlaced ? lastWalk : 0}, run);
        else
            Collect(child, childDepth, pieces);
    }
    if (run.count > 0) run.CopyTo(pieces, keeping->last);
    if (group) pieces[first].members = static_cast<std::uint32_t>(pieces.size() - first - 1);
}

/// Collects the pieces of `root` and all below it into `row`, walking all of it.
const std::vector<Piece>& CollectWhole(const Node& root, std::vector<Piece>& row) {
    row.clear();
    Collect(root, 0.0f, row);
    return row;
}

/// Collects the pieces of the whole scene into `kept`, keeping what has not changed since the last time.
const std::vector<Piece>& CollectKeeping(const Node& root, KeptRow& kept) {
    thread_local std::uint32_t walks = 0;
    if (++walks == 0) ++walks;
    const bool isSame = kept.root == &root && kept.walk != 0;
    // When nothing below the root has changed, the row stands as it is.
    if (!isSame || Node::IsNewer(root.DrawingStamp(), kept.changes)) {
        thread_local std::vector<Piece> next;
        next.clear();
        const Keeping keeping{kept.pieces, kept.changes, walks};
        Collect(root, 0.0f, next, &keeping, 0, isSame);
        std::swap(next, kept.pieces);
    }
    kept.root = &root;
    kept.walk = walks;
    kept.changes = Node::LatestDrawingChange();
    return kept.pieces;
}

/// A renderer in the drawing order, with the layer of the piece at the top that holds it.
struct Drawn {
    SortingLayer layer;
    Renderer* renderer;
};

/// The pairs of layer and order of one level's pieces, in the order in which they first come, with how many
/// pieces each has and whether those have come in order. The places rise as the pieces come, so a pile is in
/// order where its farness never falls.
struct Piles {
    static constexpr std::size_t kMost = 32;

    std::array<std::uint64_t, kMost> pairs{};
    std::array<std::uint32_t, kMost> counts{};
    std::array<std::uint32_t, kMost> lastFarness{};
    /// A bit for each pile that is out of order.
    std::uint32_t outOfOrder = 0;
    std::size_t count = 0;
    /// The piles of the last two pieces, which are tried first: that catches a pair that alternates.
    std::size_t last = 0;
    std::size_t before = 0;

    /// Puts the next piece in its pile, and gives that; false when that would be one too many. Inlined into
    /// the loop over the pieces, which keeps all this in registers and on the stack.
    [[gnu::always_inline]] bool Take(const Piece& piece, std::uint8_t& pile) {
        if (count == 0 || pairs[last] != piece.layerAndOrder) {
            if (count > 0 && pairs[before] == piece.layerAndOrder) {
                std::swap(last, before);
            } else {
                std::size_t found = 0;
                while (found < count && pairs[found] != piece.layerAndOrder) ++found;
                if (found == count) {
                    if (count == kMost) return false;
                    pairs[count++] = piece.layerAndOrder;
                }
                before = last;
                last = found;
            }
        }
        if (counts[last]++ > 0 && piece.farness < lastFarness[last]) outOfOrder |= 1U << last;
        lastFarness[last] = piece.farness;
        pile = static_cast<std::uint8_t>(last);
        return true;
    }
};

/// Deals the places of a level out by the piles that `pileOf` gives each, in the order of their pairs, and sorts
/// those piles that are out of order.
void DealOut(const Piece* row, const Piles& piles, const std::uint8_t* pileOf, std::span<std::uint32_t> level) {
    // Each pile's first place, counted from the start.
    std::array<std::uint8_t, Piles::kMost> byPair{};
    for (std::size_t i = 0; i < piles.count; ++i) byPair[i] = static_cast<std::uint8_t>(i);
    const std::span<std::uint8_t> order = std::span(byPair).first(piles.count);
    std::ranges::sort(order, {}, [&piles](std::uint8_t pile) { return piles.pairs[pile]; });
    std::array<std::uint32_t, Piles::kMost> next{};
    std::uint32_t start = 0;
    for (std::uint8_t pile : order) {
        next[pile] = start;
        start += piles.counts[pile];
    }
    thread_local std::vector<std::uint32_t> dealtScratch;
    dealtScratch.resize(level.size());
    std::uint32_t* const dealt = dealtScratch.data();
    for (std::size_t i = 0; i < level.size(); ++i) dealt[next[pileOf[i]]++] = level[i];
    start = 0;
    for (std::uint8_t pile : order) {
        // Ties keep the tree's order, which the places give.
        if ((piles.outOfOrder >> pile & 1U) != 0)
            std::stable_sort(dealt + start, dealt + next[pile],
                             [row](std::uint32_t a, std::uint32_t b) { return row[a].farness < row[b].farness; });
        start = next[pile];
    }
    std::copy(dealt, dealt + level.size(), level.begin());
}

/// Appends the places of the pieces from `begin` to `end` of one level to `places`, sorted by their keys. A
/// scene has only a few pairs of layer and order, and within each pair the pieces mostly come in order, while
/// the pairs alternate (a bullet, then its trail on another layer): so the places are dealt out in piles by
/// the pair, which the one pass that finds them counts, and only the piles that are out of order are sorted.
void CollectLevel(const std::vector<Piece>& pieces, std::size_t begin, std::size_t end,
                  std::vector<std::uint32_t>& places) {
    const std::size_t first = places.size();
    // Room for all in the span, which holds at least this level's, written through plain pointers.
    places.resize(first + (end - begin));
    std::uint32_t* const own = places.data() + first;
    thread_local std::vector<std::uint8_t> pileScratch;
    pileScratch.resize(end - begin);
    std::uint8_t* const pileOf = pileScratch.data();
    const Piece* const row = pieces.data();
    Piles piles;
    bool isTooMany = false;
    std::size_t count = 0;
    for (std::size_t place = begin; place < end; place = row[place].After(place)) {
        own[count] = static_cast<std::uint32_t>(place);
        isTooMany = isTooMany || !piles.Take(row[place], pileOf[count]);
        ++count;
    }
    places.resize(first + count);
    const std::span<std::uint32_t> level(own, count);
    if (isTooMany)
        std::ranges::stable_sort(level, {}, [row](std::uint32_t place) { return row[place].Key(place); });
    else if (piles.count > 1 || piles.outOfOrder != 0)
        DealOut(row, piles, pileOf, level);
}

/// Appends the renderers of the pieces from `begin` to `end` of one level, and those of their members,
/// in the drawing order. The pieces stay where they are: only their places are sorted, and moving the
/// pieces cost more than sorting them.
void AppendInOrder(const std::vector<Piece>& pieces, std::size_t begin, std::size_t end, const SortingLayer* groupLayer,
                   std::vector<Drawn>& drawn) {
    // Those of the groups above lie below this level's, and those of the groups within go above.
    thread_local std::vector<std::uint32_t> places;
    const std::size_t first = places.size();
    // A piece's place in the row stands for its place among those of its level, which comes in the same order,
    // so that with its place last each key is unique and ties keep the tree's order.
    CollectLevel(pieces, begin, end, places);
    const std::size_t last = places.size();
    for (std::size_t i = first; i < last; ++i) {
        const std::size_t place = places[i];
        const Piece& piece = pieces[place];
        const SortingLayer layer = groupLayer ? *groupLayer : piece.Layer();
        if (piece.renderer) drawn.push_back({layer, piece.renderer});
        if (piece.members > 0) AppendInOrder(pieces, place + 1, piece.After(place), &layer, drawn);
    }
    places.resize(first);
}

}  // namespace

Handle<Camera> Camera::Main() {
    for (const Handle<Camera>& camera : Global<Cameras>().inCreationOrder)
        if (camera && camera->IsLive() && camera->Node().Tag() == "MainCamera") return camera;
    // An `Awake` may ask before the camera's own has run.
    Handle<Camera> found;
    Scene::Root().Walk(Search::Active, [&found](engine::Node& node) {
        if (node.Tag() == "MainCamera") found = node.Get<Camera>();
        if (found && !found->IsEnabled()) found = nullptr;
        return !found;
    });
    return found;
}

std::vector<Handle<Camera>> Camera::All() {
    std::vector<Handle<Camera>> cameras = Global<Cameras>().inCreationOrder;
    std::erase_if(cameras, [](const Handle<Camera>& camera) { return !camera || !camera->IsLive(); });
    std::ranges::stable_sort(cameras, {}, [](const Handle<Camera>& camera) { return camera->Depth(); });
    return cameras;
}

void Camera::Awake() {
    _startingSize = _size;
    std::vector<Handle<Camera>>& cameras = Global<Cameras>().inCreationOrder;
    std::erase_if(cameras, [](const Handle<Camera>& camera) { return !camera; });
    cameras.emplace_back(*this);
}

void Camera::SetOrthographicSize(float size) {
    if (size == _size) return;
    _size = size;
    OnZoomed.Raise();
}

void Camera::SetViewport(const Rect& viewport) {
    _viewportMin = viewport.min;
    _viewportMax = viewport.max;
}

Rect Camera::ScreenRect() const {
    Vec2 size = _target ? _target.Size() : kScreenSize;
    return {_viewportMin * size, _viewportMax * size};
}

Rect Camera::VisibleRect() const {
    Vec2 pixels = ScreenRect().Size();
    Vec2 half(_size * pixels.x / pixels.y, _size);
    return {Node().Position() - half, Node().Position() + half};
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
    Rect world = VisibleRect();
    return world.min + point * world.Size();
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
    Rect world = VisibleRect();
    return (point - world.min) / world.Size();
}

Vec2 Camera::ScreenToViewport(Vec2 point) const {
    Rect screen = ScreenRect();
    return (point - screen.min) / screen.Size();
}

Vec2 Camera::ViewportToScreen(Vec2 point) const {
    Rect screen = ScreenRect();
    return screen.min + point * screen.Size();
}

struct Camera::FrameOrder::Sorted {
    const engine::Node* root = nullptr;
    std::vector<Drawn> drawn;
};

Camera::FrameOrder::FrameOrder() = default;
Camera::FrameOrder::~FrameOrder() = default;

std::vector<Renderer*> Camera::FrameOrder::For(const Camera& camera) {
    const engine::Node& root = camera._subject ? *camera._subject : Scene::Root();
    auto found = std::ranges::find(_sorted, &root, [](const auto& sorted) { return sorted->root; });
    if (found == _sorted.end()) {
        auto sorted = std::make_unique<Sorted>(Sorted{&root, {}});
        // Kept from one frame to the next, with its room. The walk over the whole scene takes what has not
        // changed from the last; one over a subject's subtree walks it all.
        thread_local KeptRow kept;
        thread_local std::vector<Piece> subjectPieces;
        const std::vector<Piece>& pieces =
            camera._subject ? CollectWhole(root, subjectPieces) : CollectKeeping(root, kept);
        sorted->drawn.reserve(pieces.size());
        AppendInOrder(pieces, 0, pieces.size(), nullptr, sorted->drawn);
        found = _sorted.insert(_sorted.end(), std::move(sorted));
    }

    // Sorting is stable, so leaving out the hidden layers afterwards keeps the order of the rest.
    std::vector<Renderer*> renderers;
    renderers.reserve((*found)->drawn.size());
    for (const Drawn& drawn : (*found)->drawn) {
        if (std::ranges::count(camera._hiddenLayers, drawn.layer) > 0) continue;
        if (!camera._showsCanvases && drawn.renderer->IsCanvas()) continue;
        renderers.push_back(drawn.renderer);
    }
    return renderers;
}

std::vector<Renderer*> Camera::DrawingOrder() const {
    return FrameOrder().For(*this);
}

}  // namespace engine
