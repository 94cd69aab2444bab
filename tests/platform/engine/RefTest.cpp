/*
 * Checks when an object handed to an AutoreleasePool dies: a drain drops the pool's reference, and
 * an object autoreleased from a destructor during that drain stays for the next one.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Ref.h"

namespace {

struct Counted : engine::Ref {
    explicit Counted(int* deaths) : deaths(deaths) {}
    ~Counted() override { ++*deaths; }
    int* deaths;
};

TEST(Ref, AutoreleasedObjectDiesWhenPoolDrains) {
    int deaths = 0;
    engine::AutoreleasePool pool;
    auto* obj = new Counted(&deaths);
    obj->autorelease();
    // The count goes from 1 to 2, so the drain leaves 1 and the release below brings it to 0.
    obj->retain();
    pool.clear();
    EXPECT_EQ(deaths, 0) << "a retained object outlives the drain";
    EXPECT_EQ(obj->getReferenceCount(), 1u);
    obj->release();
    EXPECT_EQ(deaths, 1);
}

TEST(Ref, ObjectAutoreleasedDuringDrainWaitsForNextDrain) {
    int deaths = 0;
    engine::AutoreleasePool pool;
    struct Reposter : engine::Ref {
        Counted* other;
        ~Reposter() override { other->autorelease(); }
    };
    auto* other = new Counted(&deaths);
    auto* reposter = new Reposter();
    reposter->other = other;
    reposter->autorelease();
    // Destroying reposter autoreleases other while the pool is being emptied, so other must still
    // be in it afterwards.
    pool.clear();
    EXPECT_EQ(deaths, 0);
    EXPECT_TRUE(pool.contains(other));
    pool.clear();
    EXPECT_EQ(deaths, 1);
}

}  // namespace
