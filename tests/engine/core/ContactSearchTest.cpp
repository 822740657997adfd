#include <algorithm>
#include <iterator>
#include <map>
#include <random>
#include <set>

#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// Gives its node's collider a category and the categories that it looks for, where -1 is every one.
class Interest : public Component {
public:
    int Category = 0;
    int Mask = 0;

    void FilterContacts(ContactFilter& filter) const override {
        filter.category |= static_cast<std::uint32_t>(Category);
        filter.mask |= Mask < 0 ? ContactFilter::kEvery : static_cast<std::uint32_t>(Mask);
    }
    /// The watch sees the contacts, which are handed only to components that act on them.
    void OnTriggerEnter(Collider& /*other*/) override {}

private:
    ENGINE_FIELDS(Component, Category, Mask)
};

/// A collider as the plain search sees it: an upright box or a circle, with its filter.
struct Body {
    Handle<Node> node;
    Vec2 halfSize{0.0f};
    bool isCircle = false;
    bool isSensor = false;
    std::uint32_t category = 0;
    std::uint32_t mask = 0;
    Vec2 at{0.0f};
    /// Its node scaled to nothing, or switched off.
    bool isShrunk = false;
    bool isOff = false;
};

/// How far apart two bodies are, in units: below zero where they overlap, and by how much.
float Clearance(const Body& a, const Body& b) {
    const Vec2 apart = glm::abs(a.at - b.at);
    if (a.isCircle && b.isCircle) return glm::length(a.at - b.at) - a.halfSize.x - b.halfSize.x;
    if (a.isCircle || b.isCircle) {
        const Body& circle = a.isCircle ? a : b;
        const Body& box = a.isCircle ? b : a;
        // From the circle's centre to the nearest point of the box, which is nothing when it lies inside.
        return glm::length(glm::max(apart - box.halfSize, Vec2(0.0f))) - circle.halfSize.x;
    }
    const Vec2 gap = apart - a.halfSize - b.halfSize;
    return std::max(gap.x, gap.y);
}

/// The rule itself, over every pair: two colliders that both have an area, are not both sensors and
/// overlap are paired where the mask of one holds a category of the other.
std::set<std::pair<int, int>> EveryPairThatMeets(const std::vector<Body>& bodies) {
    std::set<std::pair<int, int>> pairs;
    auto hasArea = [](const Body& body) {
        return body.halfSize.x > 0.0f && body.halfSize.y > 0.0f && !body.isShrunk && !body.isOff;
    };
    for (int i = 0; i < static_cast<int>(bodies.size()); ++i) {
        for (int j = i + 1; j < static_cast<int>(bodies.size()); ++j) {
            const Body& a = bodies[i];
            const Body& b = bodies[j];
            const bool allowed = (a.mask & b.category) != 0 || (b.mask & a.category) != 0;
            if (allowed && hasArea(a) && hasArea(b) && !(a.isSensor && b.isSensor) && Clearance(a, b) <= 0.0f)
                pairs.emplace(i, j);
        }
    }
    return pairs;
}

class ContactSearch : public EngineTest {
protected:
    ContactSearch() { Registry().Add<Interest>(); }
};

// The grids of the broad phase against the plain search over every pair, step after step, as colliders of
// every size, category and mask jump about a field, onto its edges and across their cells. Every collider is
// switched off and on before each step, so that each pair that meets is a new contact and is handed over; or
// only the sensors, or none, the others mostly staying live and still, now and then shrunk to nothing and grown
// again or switched off for a while, so that a pair of them is new only where it did not meet in the last step.
// As those come and go, the bodies that each sensor may touch change while it goes on touching others.
TEST_F(ContactSearch, FindsEveryPairThatMeetsAndThatTheFiltersAllowAndNoOther) {
    struct Field {
        const char* name;
        Vec2 size;
        unsigned seed;
        bool isFiltering = true;
        int bodies = 240;
        bool areBodiesSwitched = true;
        bool areSensorsSwitched = true;
    };
    // Upright, in a line, and crowded, so that the grids have rows and columns of every count; without the
    // filters, where every collider looks for every category; and few, so that no grid has more than 64
    // members, whose bits the search gathers in a word of their own; and where sensors stay too.
    const std::vector<Field> fields = {
        {"a tall field", {720.0f, 1280.0f}, 3},
        {"a strip", {3000.0f, 60.0f}, 5},
        {"a crowd", {240.0f, 240.0f}, 8},
        {"a tall field without the filters", {720.0f, 1280.0f}, 13, false},
        {"a small crowd", {240.0f, 240.0f}, 21, true, 90},
        {"a tall field of bodies that stay", {720.0f, 1280.0f}, 34, true, 240, false},
        {"a tall field where all stay", {720.0f, 1280.0f}, 55, true, 240, false, false},
        {"a small crowd where all stay", {240.0f, 240.0f}, 89, true, 90, false, false},
        {"a crowd without the filters where all stay", {240.0f, 240.0f}, 144, false, 240, false, false}};
    constexpr int kSteps = 40;
    // Pairs closer than this to touching are never placed, as the exact tests' own tolerances decide them.
    constexpr float kClear = 0.05f;

    for (const Field& field : fields) {
        std::mt19937 random(field.seed);
        auto uniform = [&random](float from, float to) { return std::uniform_real_distribution(from, to)(random); };
        auto chance = [&random](int in) { return std::uniform_int_distribution(0, in - 1)(random) == 0; };
        // Mostly bullets, some ships, and now and then something shrunk to nothing.
        auto anySize = [&] {
            if (chance(20)) return Vec2(0.0f, uniform(1.0f, 40.0f));
            return chance(5) ? Vec2(uniform(40.0f, 300.0f), uniform(40.0f, 300.0f))
                             : Vec2(uniform(2.0f, 30.0f), uniform(2.0f, 30.0f));
        };
        // One or two categories of four, or none, which is the ordinary one; and any four, or every one.
        auto filter = [&](Body& body) {
            const int category = chance(6) ? 0 : (1 << (random() % 4)) | (chance(3) ? 1 << (random() % 4) : 0);
            const int mask = chance(8) ? -1 : static_cast<int>(random() % 16);
            Interest& interest = *body.node->Get<Interest>();
            interest.Category = category;
            interest.Mask = mask;
            body.category = category == 0 ? ContactFilter::kOrdinary : static_cast<std::uint32_t>(category);
            body.mask = field.isFiltering ? static_cast<std::uint32_t>(mask) : ContactFilter::kEvery;
        };

        std::vector<Body> bodies;
        std::map<const Node*, int> indices;
        for (int i = 0; i < field.bodies; ++i) {
            Body body{.halfSize = anySize() * 0.5f, .isCircle = chance(3), .isSensor = chance(3)};
            const std::string sensor = body.isSensor ? "true" : "false";
            const std::string collider =
                body.isCircle
                    ? fmt::format(R"("CircleCollider": {{"radius": {}, "sensor": {}}})", body.halfSize.x, sensor)
                    : fmt::format(R"("BoxCollider": {{"size": [{}, {}], "sensor": {}}})", 2.0f * body.halfSize.x,
                                  2.0f * body.halfSize.y, sensor);
            if (body.isCircle) body.halfSize.y = body.halfSize.x;
            body.node = Build(fmt::format(R"({{"name": "body {}", {}, "Interest": {{}}}})", i, collider));
            indices[&*body.node] = i;
            filter(body);
            body.at = Vec2(1e6f + 1e3f * static_cast<float>(i));
            body.node->SetPosition(body.at);
            bodies.push_back(body);
        }

        Physics::SetFiltering(field.isFiltering);
        auto isSwitched = [&field](const Body& body) {
            return body.isSensor ? field.areSensorsSwitched : field.areBodiesSwitched;
        };
        std::set<std::pair<int, int>> found;
        std::set<std::pair<int, int>> lastMeeting;
        int sensorsGoingOn = 0;
        Physics::WatchContacts([&](const Component&, const Collider& own, const Collider& other) {
            const int a = indices.at(&own.Node());
            const int b = indices.at(&other.Node());
            found.emplace(std::min(a, b), std::max(a, b));
        });
        for (int step = 0; step < kSteps; ++step) {
            std::vector<bool> isToggled(bodies.size());
            for (int i = 0; i < field.bodies; ++i) {
                Body& body = bodies[i];
                // Each in steps of its own, as each alone changes which bodies the grids take.
                if (!isSwitched(body) && step % 3 == 0 && chance(12)) {
                    body.isShrunk = !body.isShrunk;
                    body.node->SetLocalScale(body.isShrunk ? 0.0f : 1.0f);
                }
                if (!isSwitched(body) && step % 3 != 0 && (step % 2 == 0 ? body.isOff : chance(6))) {
                    body.isOff = !body.isOff;
                    body.node->SetActive(!body.isOff);
                    isToggled[i] = true;
                }
                if (step > 0 && (isSwitched(body) ? chance(3) : !chance(8))) continue;
                // A filter is read at the start of a spell.
                if (chance(10) && isSwitched(body)) filter(body);
                // Anywhere, or on an edge of the field, where the grids' last cells lie; never about to touch.
                auto isClear = [&] {
                    for (int j = 0; j < field.bodies; ++j)
                        if (j != i && std::abs(Clearance(body, bodies[j])) < kClear) return false;
                    return true;
                };
                do {
                    body.at = {uniform(0.0f, field.size.x), uniform(0.0f, field.size.y)};
                    if (chance(8)) body.at.x = chance(2) ? 0.0f : field.size.x;
                    if (chance(8)) body.at.y = chance(2) ? 0.0f : field.size.y;
                } while (!isClear());
                body.node->SetPosition(body.at);
            }
            for (Body& body : bodies) {
                if (!isSwitched(body)) continue;
                body.node->SetActive(false);
                body.node->SetActive(true);
            }
            found.clear();
            Step();
            const std::set<std::pair<int, int>> meeting = EveryPairThatMeets(bodies);
            std::set<std::pair<int, int>> expected;
            std::size_t goingOn = 0;
            for (const auto& pair : meeting) {
                const bool stayed = !isSwitched(bodies[pair.first]) && !isSwitched(bodies[pair.second]) &&
                                    !isToggled[pair.first] && !isToggled[pair.second];
                if (!stayed || !lastMeeting.contains(pair))
                    expected.insert(pair);
                else {
                    ++goingOn;
                    sensorsGoingOn += static_cast<int>(bodies[pair.first].isSensor || bodies[pair.second].isSensor);
                }
            }
            lastMeeting = meeting;
            std::vector<std::pair<int, int>> missed;
            std::vector<std::pair<int, int>> extra;
            std::ranges::set_difference(expected, found, std::back_inserter(missed));
            std::ranges::set_difference(found, expected, std::back_inserter(extra));
            EXPECT_THAT(missed, testing::IsEmpty()) << field.name << ", step " << step << ", of " << expected.size();
            EXPECT_THAT(extra, testing::IsEmpty()) << field.name << ", step " << step << ", of " << expected.size();
            EXPECT_GT(expected.size() + goingOn, 20u) << field.name << ", step " << step;
            if (!missed.empty() || !extra.empty()) break;
        }
        // Where sensors stay, many of their pairs go on touching while the bodies about them change.
        if (!field.areSensorsSwitched) {
            EXPECT_GT(sensorsGoingOn, 10 * kSteps) << field.name;
        }
        Physics::WatchContacts(nullptr);
        Physics::SetFiltering(true);
        for (Body& body : bodies) body.node->Destroy();
        Step();
    }
}

// A circle beside an upright box along one axis, or beyond its corner, is found touching it or apart without the
// exact test, and must touch exactly where that test says: about the edges and corners of boxes upright and
// turned, up to a few tenths of a unit from touching and from lying beside the box, tiny and wide. Rows of small
// boxes make the grid's cells smaller than the large boxes, with few members and with more than 64, whose bits
// take two words; the widest circles reach over many cells, whose members are tested four at a time.
TEST_F(ContactSearch, ACircleBesideABoxTouchesItExactlyWhereTheTestSays) {
    struct Box {
        Vec2 at;
        Vec2 size;
        float angle;
    };
    const std::vector<Box> large = {{{0.0f, 0.0f}, {400.0f, 300.0f}, 0.0f},
                                    {{700.0f, 100.0f}, {500.0f, 200.0f}, 180.0f},
                                    {{200.0f, 600.0f}, {300.0f, 300.0f}, 30.0f}};
    const std::vector<float> radii = {0.05f, 0.15f, 0.3f, 3.0f, 40.0f, 150.0f};
    std::mt19937 random(55);
    auto uniform = [&random](float from, float to) { return std::uniform_real_distribution(from, to)(random); };
    // Inside, or up to a few tenths of a unit from where the circle meets an edge or a corner, or from where
    // its centre passes the box's edges along the other axis.
    std::vector<std::pair<float, Vec2>> circles;
    for (float radius : radii) {
        for (const Box& box : large) {
            const Transform pose = Transform::From(box.at, box.angle, Vec2(1.0f));
            const Vec2 half = box.size * 0.5f;
            for (int i = 0; i < 60; ++i) {
                auto near = [&](float at) { return at + uniform(-0.4f, 0.4f); };
                auto side = [&] { return uniform(0.0f, 1.0f) < 0.5f ? -1.0f : 1.0f; };
                Vec2 local(uniform(-1.0f, 1.0f) * half.x, uniform(-1.0f, 1.0f) * half.y);
                switch (i % 4) {
                    case 0: local.y = side() * near(half.y + radius); break;
                    case 1: local = {side() * near(half.x), side() * near(half.y + uniform(0.0f, radius))}; break;
                    case 2:
                        local = {side() * near(half.x + radius * 0.7071f), side() * near(half.y + radius * 0.7071f)};
                        break;
                    default: break;
                }
                if (i % 8 < 4 && i % 4 != 3) std::swap(local.x, local.y);
                circles.emplace_back(radius, pose.Point(local));
            }
        }
    }

    for (int small : {40, 100}) {
        std::vector<Box> boxes = large;
        for (int i = 0; i < small; ++i)
            boxes.push_back({{-400.0f + 1500.0f * static_cast<float>(i) / static_cast<float>(small), -500.0f},
                             {20.0f, 30.0f},
                             static_cast<float>(i % 4) * 90.0f});
        std::vector<Node*> bodies;
        bodies.reserve(boxes.size());
        for (const Box& box : boxes)
            bodies.push_back(
                &Build(fmt::format(R"({{"at": [{}, {}], "angle": {}, "BoxCollider": {{"size": [{}, {}]}}}})", box.at.x,
                                   box.at.y, box.angle, box.size.x, box.size.y)));
        std::set<const Collider*> found;
        Physics::WatchContacts(
            [&](const Component&, const Collider& /*own*/, const Collider& other) { found.insert(&other); });
        int touching = 0;
        for (auto [radius, at] : circles) {
            Node& circle = Build(fmt::format(
                R"({{"at": [{}, {}], "CircleCollider": {{"radius": {}, "sensor": true}}, "Interest": {{}}}})", at.x,
                at.y, radius));
            circle.Get<Interest>()->Mask = -1;
            found.clear();
            Step();
            std::set<const Collider*> expected;
            for (const auto& hit : Physics::Overlap(*circle.Get<Collider>())) expected.insert(hit.Get());
            EXPECT_EQ(found, expected) << small << " small boxes, radius " << radius << " at " << at.x << ", " << at.y;
            touching += static_cast<int>(!expected.empty());
            circle.Destroy();
        }
        // Both sides of every edge are reached.
        EXPECT_GT(touching, static_cast<int>(circles.size()) / 3);
        EXPECT_LT(touching, static_cast<int>(circles.size()) * 9 / 10);
        Physics::WatchContacts(nullptr);
        for (Node* body : bodies) body->Destroy();
        Step();
    }
}

}  // namespace
