#pragma once
// The item shop's frame for a suite that opens the shop: "shop_bg1" (tests/fixtures/shopframe)
// merged over the "spr/lobby_bg.zqspr" that the suite's content folders give at the moment the
// frame is put in place, into a folder of its own that the render library searches first (the
// downloaded cache, which the shop's suites leave unset). The suite's own lobby_bg layouts keep
// working beside the frame. Put the frame in place after the suite has written and found its
// layouts and before a screen loads lobby_bg (a loaded sprite file is shared while in use), and
// again after the suite changes its lobby_bg layouts; a reset of the file services takes it away.
#include <string>

#include "support/SprOverlay.h"
#include "support/TempDir.h"
#include "zqrender/ZqFileUtils.h"

namespace testsupport {

class ShopFrame {
public:
    // False when the merged layouts cannot be written.
    bool install() {
        constexpr const char* kFile = "spr/lobby_bg.zqspr";
        // The suite's own layouts, as found without the frame.
        if (ZqFileUtils::GetDownloadedCachePath() == m_dir.path()) ZqFileUtils::SetDownloadedCachePath("");
        ZqFileUtils::ClearSearchPath();
        const std::string base = ZqFileUtils::FindFileBySearchPath(kFile, false);
        const std::string merged = m_dir.file(kFile);
        if (!m_dir.write(kFile, "")) return false;
        if (!writeSprOverlay(base, std::string(fixturePath("/shopframe/")) + kFile, merged)) return false;
        ZqFileUtils::SetDownloadedCachePath(m_dir.path().c_str());
        ZqFileUtils::ClearSearchPath();
        return true;
    }

private:
    TempDir m_dir;
};

}  // namespace testsupport
