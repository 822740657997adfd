/*
 * Checks what becomes of a coroutine when what it awaits is ready, fails or loses its owner. A
 * Worker owns the tasks that its methods start, and Then puts a task behind another one or behind
 * a stream. The shared witness tells two things: its value counts the awaits that were passed, and
 * its use count falls to 1 once no coroutine frame holds a copy.
 */
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Worker : Lifetime {
    Task<int> Answer(float seconds) {
        if (seconds > 0.0f) co_await Seconds(seconds);
        co_return 42;
    }

    Task<> Fail() {
        co_await Frames();
        throw Error("broken");
    }

    /// `witness` shows when the coroutine's frame is destroyed.
    template <class T>
    Task<> Then(T awaited, std::shared_ptr<int> witness) {
        co_await awaited;
        ++*witness;
    }

    Task<> Abandon(std::shared_ptr<int> witness) {
        co_await Frames();
        EndAll();
        // EndAll does not cut off the code that calls it: this line still runs, and the next await
        // is never resumed.
        ++*witness;
        co_await Frames();
        ++*witness;
    }
};

class Tasks : public EngineTest {
protected:
    Worker worker;
    std::shared_ptr<int> witness = std::make_shared<int>(0);
};

TEST_F(Tasks, WhatHasAlreadyHappenedIsAwaitedAtOnce) {
    Observable<int> value;
    EXPECT_TRUE(worker.Then(worker.Answer(0.0f), witness).IsFinished());
    EXPECT_TRUE(worker.Then(value.Values(), witness).IsFinished());
    EXPECT_TRUE(worker.Then(Task<>(), witness).IsFinished());
    EXPECT_EQ(Await(worker.Answer(0.5f)), 42);
    EXPECT_EQ(Time::Frame(), 30u);
}

TEST_F(Tasks, AnOwnerDestroyedDuringAnAwaitTakesItsTaskAndThoseAwaitingIt) {
    auto other = std::make_unique<Worker>();
    Task<> waiting = worker.Then(other->Answer(1.0f), witness);
    // The other way round: here the task that waits belongs to the owner that is destroyed.
    other->Then(worker.Answer(1.0f), witness);
    Step();
    other.reset();
    Wait(2.0f);
    EXPECT_EQ(*witness, 0);
    EXPECT_EQ(witness.use_count(), 1);
    EXPECT_FALSE(waiting.IsRunning() || waiting.IsFinished());
}

TEST_F(Tasks, ATaskThatEndsItsOwnOwnerStopsAtItsNextAwait) {
    worker.Abandon(witness);
    Step(3);
    EXPECT_EQ(*witness, 1);
    EXPECT_EQ(witness.use_count(), 1);
}

TEST_F(Tasks, AFailureReachesTheAwaiterAndIsLoggedOnceWhenNobodyLooks) {
    EXPECT_THROW(Await(worker.Then(worker.Fail(), witness)), Error);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // The failure passes through two tasks but is logged once, since Then hands on what Fail threw
    // and nobody awaits Then.
    worker.Then(worker.Fail(), witness);
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
    EXPECT_EQ(*witness, 0);
}

}  // namespace
