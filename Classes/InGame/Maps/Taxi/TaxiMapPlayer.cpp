#include "InGame/Maps/Taxi/TaxiMapPlayer.h"

#include <string>

#include "InGame/CCZqSpriteACT.h"
#include "InGame/Framework/CInGameData.h"
#include "InGame/cInGameHelper.h"
#include "RenderBridge/CCZqFontEx.h"
#include "Util/Account/GlobalRecords.h"
#include "Util/Account/cGlobal.h"
#include "Util/cStringTable.h"
#include "engine/Log.h"

namespace {

// The text of a script entry at its rectangle on the notice; nothing when the entry is missing.
void placeText(CCZqSpriteACT* notice, const char* scene, const char* entry) {
    const XSCRIPTINFO* info = notice->getScriptInfo(scene, entry);
    if (!info) return;
    const engine::Rect rect = notice->getScriptRect(scene, entry);
    CCZqFontEx* font = cStringTable::sharedClass()->getFont(info->szText, rect.size, 0, 1.0f);
    if (!font) return;
    font->setPosition(engine::Vec2(rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2));
    notice->addChild(font);
}

}  // namespace

TaxiMapPlayer* TaxiMapPlayer::node() {
    auto* piece = new TaxiMapPlayer();
    if (!piece->init()) {
        piece->release();
        return nullptr;
    }
    piece->autorelease();
    return piece;
}

TaxiMapPlayer* TaxiMapPlayer::createPlayer(const _ITEM_INFO* item, int colour, int slot) {
    TaxiMapPlayer* piece = node();
    if (!piece) return nullptr;
    return piece->initPlayer(item, colour, slot) ? piece : nullptr;
}

TaxiMapPlayer* TaxiMapPlayer::ofSlot(int slot) {
    if (slot < 0 || slot >= cInGameHelper::kSlots || !g_pObjPlayer) return nullptr;
    if (!cInGameHelper::sharedClass()->CheckPlayer(slot, false)) return nullptr;
    return dynamic_cast<TaxiMapPlayer*>(g_pObjPlayer[slot]);
}

void TaxiMapPlayer::ShowFinalMissionFailAlarm() {
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const stRgnColorInfo* colour =
        room && CInGameData::getMapData() ? cInGameHelper::sharedClass()->GetRgnColorInfo(room->mapKind, m_curBlock) : nullptr;
    if (!colour) {
        engine::log("TaxiMapPlayer: no colour record for square %d; no final-mission notice", m_curBlock);
        return;
    }
    PLAYER_DELETE_ALARM(0, this);
    if (!getEffect(ZqString("islandNotice"), ZqString("ReleaseEffect"))) return;
    const std::string scene = "pop_finalmission_2_" + std::to_string(colour->iColorVariant);
    CCZqSpriteACT* notice = CCZqSpriteACT::spriteMultiSceneWithFile(kNoticeFile, scene.c_str());
    if (!notice) return;
    placeText(notice, scene.c_str(), "smallText");
    placeText(notice, scene.c_str(), "largeText");
    removeChildByTag(kTagFinalMission, true);
    notice->playAnimationVisible(true, false);
    addChild(notice, kFinalMissionZ, kTagFinalMission);
}
