/*
 * Takes one web view through create, move, new address, remove and a second create, checking that
 * updates are refused while no view exists.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqRender.h"
#include "zqrender/ZqWebView.h"

namespace {

TEST(ZqWebView, KeepsItsAddressAndRectangleOnlyWhileItExists) {
    engine::ScopedLogCapture quiet;
    // The count is shared by all views, so checks are relative to its starting value.
    int live = ZqWebView::GetLiveCount();
    {
        ZqWebView v;
        EXPECT_FALSE(v._update("http://127.0.0.1/a"));  // no view yet
        EXPECT_FALSE(v._update(1, 2, 3, 4));
        ASSERT_TRUE(v._create("http://127.0.0.1/page", 10, 20, 300, 200));
        // A create on a live view is refused and leaves its address and the count unchanged.
        EXPECT_FALSE(v._create("http://127.0.0.1/again", 0, 0, 1, 1));
        EXPECT_EQ(ZqWebView::GetLiveCount(), live + 1);
        EXPECT_EQ(v.GetURL(), "http://127.0.0.1/page");
        EXPECT_TRUE(v._update(11, 20, 300, 200));
        EXPECT_EQ(v.GetX(), 11);
        // Placing the view at x = 10 is no move; the update to 11 is.
        EXPECT_EQ(v.GetMoveCount(), 1);
        EXPECT_FALSE(v._update(0, 0, -1, 5));
        EXPECT_TRUE(v._update("http://127.0.0.1/next"));
        EXPECT_EQ(v.GetURL(), "http://127.0.0.1/next");
        EXPECT_TRUE(v._remove());
        EXPECT_FALSE(v.IsCreated());
        EXPECT_FALSE(v._remove());
        EXPECT_TRUE(v._create("http://127.0.0.1/page", 0, 0, 5, 5));
        EXPECT_EQ(v.GetCreateCount(), 2);
    }  // the destructor removes a live view
    EXPECT_EQ(ZqWebView::GetLiveCount(), live);
}

}  // namespace
