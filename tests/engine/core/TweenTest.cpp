/*
 * Runs tweens over whole frames and checks the values they leave, the callbacks they make and
 * whether any tween stays behind. The fixture's node starts at the origin with a scale of 1. Its
 * own Count makes a callback that adds to `calls`, while tween::Count tells how many tweens the
 * engine still holds.
 */
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Tweens : public EngineTest {
protected:
    auto Count() {
        return [this] { ++calls; };
    }

    float X() const { return node.Position().x; }

    Node& node = Node::Create("Moved");
    int calls = 0;
};

TEST_F(Tweens, EaseOutByDefaultFromTheValueFoundAfterTheDelay) {
    tween::MoveX(node, 200.0f, 1.0f).SetDelay(0.5f).OnComplete(*this, Count());
    Wait(0.25f);
    node.SetPosition({100.0f, 0.0f});
    Wait(0.75f);
    // Half a second into the move, an ease of 1 - (1 - t)^2 stands at 0.75, so X is 100 + 0.75 *
    // 100 = 175. Starting from 0, the value before the delay, it would be 150.
    EXPECT_NEAR(X(), 175.0f, 0.01f);
    Step(29);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(X(), 200.0f);
    EXPECT_EQ(tween::Count(), 0u);
}

TEST_F(Tweens, TheNewestWinsButRelativeMovesStack) {
    tween::MoveX(node, 10.0f, 1.0f);
    tween::MoveX(node, -10.0f, 1.0f);
    Wait(1.0f);
    EXPECT_EQ(X(), -10.0f);
    tween::MoveBy(node, {5.0f, 0.0f}, 1.0f);
    tween::MoveBy(node, {7.0f, 0.0f}, 0.5f);
    Wait(1.0f);
    EXPECT_NEAR(X(), 2.0f, 0.001f);
}

TEST_F(Tweens, CompleteJumpsToTheEndWithCallbacksAndKillDoesNeither) {
    tween::MoveX(node, 10.0f, 1.0f).OnComplete(*this, Count());
    tween::Kill(node);
    tween::MoveY(node, 20.0f, 1.0f).SetDelay(3.0f).OnComplete(*this, Count());
    tween::Complete(node);
    Wait(5.0f);
    EXPECT_EQ(node.Position(), Vec2(0.0f, 20.0f));
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, AnEndlessSequenceNeitherDriftsNorHangsWhenCompleted) {
    Sequence bob(node);
    bob.Append(tween::MoveBy(node, {3.0f, 0.0f}, 0.37f)).AppendCallback(Count());
    bob.Append(tween::MoveBy(node, {-3.0f, 0.0f}, 0.37f)).SetLoops(Tween::kForever);
    // A loop takes 0.74 s, so 74.2 s are 100 loops and 0.2 s. Complete then finishes the loop
    // under way, whose callback at 0.37 s is the 101st.
    Wait(74.2f);
    bob.Complete();
    EXPECT_NEAR(X(), 0.0f, 0.01f);
    EXPECT_EQ(calls, 101);
    EXPECT_EQ(tween::Count(), 0u);
}

TEST_F(Tweens, AKeptSequenceRestartsFromItsFirstValuesOnUnscaledTime) {
    Time::SetScale(0.0f);
    Sequence sequence(*this);
    sequence.AppendInterval(0.5f).Append(tween::MoveX(node, 8.0f, 0.5f)).Join(tween::Scale(node, 2.0f, 1.0f));
    sequence.Keep().SetUnscaled().OnComplete(*this, Count());
    for (int run : {1, 2}) {
        Wait(1.5f);
        EXPECT_EQ(calls, run);
        EXPECT_EQ(X(), 8.0f);
        sequence.Restart();
        // Restart puts the first values back at once, before another frame runs.
        EXPECT_EQ(X(), 0.0f);
        EXPECT_EQ(node.LocalScale(), Vec2(1.0f));
    }
}

TEST_F(Tweens, TurnsTakeTheShortWayUnlessToldOtherwise) {
    // 1070 degrees are two turns and 350. The short way is -10, halfway -5 or 355; the long way is
    // halfway at 535, or 175.
    for (auto [turn, halfway] : {std::pair{tween::Turn::Shortest, 355.0f}, {tween::Turn::Beyond360, 175.0f}}) {
        node.SetAngle(0.0f);
        Tween turning = tween::Rotate(node, 1070.0f, 1.0f, turn).SetEase(Ease::Linear);
        Wait(0.5f);
        EXPECT_NEAR(node.Angle(), halfway, 0.01f);
        turning.Kill();
    }
}

TEST_F(Tweens, YoyosAndShakesEndWhereTheyBegan) {
    tween::Scale(node, 3.0f, 0.25f).SetLoops(2, LoopType::Yoyo);
    tween::Shake(node, 0.5f, {.strength = Vec2(30.0f), .vibrato = 30});
    Wait(0.25f);
    EXPECT_NE(node.Position(), Vec2(0.0f));
    EXPECT_NEAR(node.LocalScale().x, 3.0f, 0.001f);
    Wait(0.25f);
    EXPECT_EQ(node.Position(), Vec2(0.0f));
    EXPECT_EQ(node.LocalScale(), Vec2(1.0f));
}

TEST_F(Tweens, EndWithTheirTargetAndCallbacksWithTheirOwner) {
    auto listener = std::make_unique<Lifetime>();
    tween::Scale(Node::Create("Other"), 2.0f, 1.0f).OnComplete(*listener, Count());
    tween::MoveX(node, 1.0f, 1.0f).OnComplete(*this, Count());
    // The sequence's owner lives on, but its only step ends with the node, so the sequence must go
    // too.
    Sequence(*this).Append(tween::MoveY(node, 1.0f, 1.0f));
    Wait(0.5f);
    listener.reset();
    node.Destroy();
    Wait(1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tween::Count(), 0u);
}

}  // namespace
