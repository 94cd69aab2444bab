/*
 * Checks that ZqRender::Initialize fails and logs without a resource path, succeeds once one is
 * set, and is undone by Cleanup.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "zqrender/ZqFileUtils.h"
#include "zqrender/ZqRender.h"

namespace {

TEST(ZqRender, InitializeNeedsAResourcePath) {
    // The path outlives this test, so it is copied here and put back at the end.
    std::string saved = ZqFileUtils::GetResourcePath();
    engine::ScopedLogCapture log;
    ZqFileUtils::SetResourcePath("");
    EXPECT_FALSE(ZqRender::Initialize());
    EXPECT_TRUE(log.contains("resource path"));
    ZqFileUtils::SetResourcePath(::testsupport::fixturePath("/"));
    EXPECT_TRUE(ZqRender::Initialize());
    EXPECT_TRUE(ZqRender::IsInitialized());
    ZqRender::Cleanup();
    EXPECT_FALSE(ZqRender::IsInitialized());
    ZqFileUtils::SetResourcePath(saved.c_str());
}

}  // namespace
