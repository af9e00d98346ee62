/*
 * Checks a pool that lends out bitmaps by size, takes them back and frees those left idle.
 * Released bitmaps are handed out again, and EndFrame marks the passing of a frame.
 */
#include "engine/render/BitmapPool.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(BitmapPool, ASteadyChainReusesItsBitmaps) {
    BitmapPool pool;
    for (int frame = 0; frame < 5; ++frame) {
        auto a = pool.Get(540, 960);
        auto b = pool.Get(270, 480);
        auto c = pool.Get(270, 480);
        EXPECT_EQ(a->Width(), 540);
        EXPECT_EQ(c->Height(), 480);
        // Two bitmaps of the same size lent out together must be distinct.
        EXPECT_NE(b.get(), c.get());
        pool.Release(std::move(b));
        pool.Release(std::move(a));
        pool.Release(std::move(c));
        pool.EndFrame();
        // One large and two small bitmaps serve all five frames, so the count stays at 3 after the
        // first.
        EXPECT_EQ(pool.CreatedCount(), 3u) << "frame " << frame;
    }
    EXPECT_EQ(pool.IdleCount(), 3u);
}

TEST(BitmapPool, IdleBitmapsAreFreedAfterUnusedFrames) {
    BitmapPool pool;
    pool.Release(pool.Get(4, 4));
    // The first EndFrame(1) keeps the idle bitmap, the second frees it.
    pool.EndFrame(1);
    EXPECT_EQ(pool.IdleCount(), 1u);
    pool.EndFrame(1);
    EXPECT_EQ(pool.IdleCount(), 0u);
    pool.Release(nullptr);
    EXPECT_EQ(pool.IdleCount(), 0u);
}

TEST(BitmapPool, ClearOnRequestAndNoSizeGivesAnEmptyBitmap) {
    BitmapPool pool;
    auto a = pool.Get(2, 2);
    a->Fill({1, 2, 3, 4});
    Bitmap* raw = a.get();
    pool.Release(std::move(a));
    // Without the clear flag the old pixels are still there, so callers must overwrite them.
    auto dirty = pool.Get(2, 2);
    EXPECT_EQ(dirty.get(), raw);
    EXPECT_EQ(dirty->Pixel(1, 1), (Color32{1, 2, 3, 4}));
    pool.Release(std::move(dirty));
    auto clean = pool.Get(2, 2, true);
    EXPECT_EQ(clean->Pixel(1, 1), (Color32{0, 0, 0, 0}));
    auto none = pool.Get(-3, 5);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->Empty());
}
