#pragma once
// The zombie match with the zombie map's own squares: laboratories on square 8 (a corner) and 12,
// tourist spots on 5 (tour) and 6 (beach), the deserted island on 20, the start on 0; the art of
// the squares, pieces, HUD, city page and result ahead of the king's.
#include "ZombieFixture.h"
#include "screens/InGame/Maps/Zombie/cZombieBlock.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/PosType.h"

namespace zombietest {

class ZombiePieces : public Zombie {
protected:
    static constexpr int kCornerLab = 8, kLab = 12, kTour = 5, kBeach = 6, kIsland = 20;

    void editSquares(std::vector<stRgnInfo>& squares) override {
        squares[kCornerLab].iPosType = PosType_Laboratory;
        squares[kLab].iPosType = PosType_Laboratory;
        squares[kTour].iPosType = PosType_Tour;
        squares[kBeach].iPosType = PosType_Beach;
        squares[kIsland].iPosType = PosType_DesertedIsland;
    }
    void SetUp() override {
        Zombie::SetUp();
        if (HasFatalFailure()) return;
        ZqFileUtils::RemoveAllSearchPaths();
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/zombiepieces"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/zombie"));
        ZqFileUtils::AddSearchPath(::testsupport::fixturePath("/dice"));
        ZqFileUtils::ClearSearchPath();
        makeZombieSquares(blocks);
    }
    // The piece of the slot built on the character "spr/human.zqspr" in colour = slot.
    CZombiePlayer* dressed(int slot, const char* file = "human.zqspr") {
        _ITEM_INFO item{};
        std::strncpy(item.lobbySpr, file, sizeof item.lobbySpr - 1);
        CZombiePlayer* piece = zombiePieces[slot];
        EXPECT_NE(piece->initPlayer(&item, slot, slot), nullptr);
        return piece;
    }
    // A king on square 4 (server record), shown.
    void placeTheKing() {
        Bytes info = king(4, 500, 300);
        info.u8(0).u8(0).u8(0).u8(0).i32(-1);
        receive(netid::SC_GAME_INFO_ZOMBI_MAP, info);
        ASSERT_NE(theKing(), nullptr);
    }
    engine::Node* boardChild(int tag) const { return zombieBoard->getChildByTag(tag); }
    static const char* shownName(CCZqSprite* sprite) {
        if (!sprite) return "";
        const int n = sprite->aniGetDrawingNo();
        const char* name = sprite->aniGetDrawingType() == CCZqSprite::kDrawingTypeMultiScene ? sprite->getMultiSceneName(n)
                                                                                             : sprite->getSceneName(n);
        return name ? name : "";
    }

    cZombieBlock* blocks[32] = {};
};

}  // namespace zombietest
