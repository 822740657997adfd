#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Handle.h"

using namespace engine;

namespace {

struct Thing : Lifetime {
    int number = 0;
};

struct Part {
    int number = 0;
};

}  // namespace

// Enough objects to fill several blocks of flags, with copies, conversions and moves among the handles,
// so that a flag given back too soon, and handed out again, would show as a handle that reads wrongly.
TEST(Handles, EachReadsEmptyExactlyOnceItsObjectIsGoneAndEveryFlagIsGivenBackByItsLastHolder) {
    const std::size_t heldBefore = SharedFlag::HeldCount();
    {
        constexpr int kCount = 3000;
        std::vector<std::unique_ptr<Thing>> things;
        std::vector<Handle<Thing>> handles;
        std::vector<Handle<Lifetime>> asLifetimes;
        for (int i = 0; i < kCount; ++i) {
            things.push_back(std::make_unique<Thing>());
            things.back()->number = i;
            Handle<Thing> handle(*things.back());
            asLifetimes.emplace_back(handle);
            handles.push_back(std::move(handle));
        }
        for (int i = 0; i < kCount; i += 2) things[i].reset();

        // The new objects must not be given the flags that the gone ones' handles still hold.
        std::vector<std::unique_ptr<Thing>> newcomers;
        std::vector<Handle<Thing>> newHandles;
        for (int i = 0; i < kCount / 2; ++i) {
            newcomers.push_back(std::make_unique<Thing>());
            newHandles.emplace_back(*newcomers.back());
        }
        Part part{.number = 7};
        Handle<Part> partHandle(part, *newcomers.front());

        for (int i = 0; i < kCount; ++i) {
            const bool isThere = things[i] != nullptr;
            ASSERT_EQ(handles[i].Get() != nullptr, isThere) << i;
            ASSERT_EQ(static_cast<bool>(asLifetimes[i]), isThere) << i;
            ASSERT_FALSE(handles[i].IsBlank()) << i;
            if (isThere) {
                ASSERT_EQ(handles[i]->number, i);
            }
        }
        for (const Handle<Thing>& handle : newHandles) ASSERT_TRUE(handle);
        EXPECT_EQ(partHandle->number, 7);

        newcomers.erase(newcomers.begin());
        EXPECT_FALSE(partHandle);
        EXPECT_FALSE(newHandles.front());
        EXPECT_TRUE(newHandles.back());
        EXPECT_THROW(*partHandle, Error);
    }
    EXPECT_EQ(SharedFlag::HeldCount(), heldBefore);
}
