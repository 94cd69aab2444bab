/*
 * Builds a short-lived panel with one slot per seated player. The room record picks the solo or
 * team layout; the matching method loads it, walks the helper's four player records and puts a
 * cStreakInfo node into the layout's numbered layers. The first seated record is taken as the own
 * player, so the helper's records must be filled before the panel is made. A one-shot timer then
 * removes the panel.
 */
#include "cStreakInfoLayer.h"

#include <cstdio>

#include "cStreakInfo.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqNode.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/cSoundManager.h"

namespace {
constexpr const char* kFile = "spr/streakInfo.zqspr";
constexpr int kClickSound = 7;

// A record counts as seated when its user id is above 0; the helper's empty records are passed
// over without using up a place.
bool present(const cPlayer* player) { return player && player->GetUserInfo() && player->GetUserInfo()->userUID > 0; }

// If the layout lacks the named layer or InitInfo() fails, that place stays empty and the rest of
// the panel still opens.
void putSlot(CCZqUILayer* panel, const char* layerName, cStreakInfo::enInfoType side, cPlayer* player) {
    CCZqLayer* layer = panel->getControlAsCCZqLayer(layerName);
    if (!layer) return;
    cStreakInfo* slot = cStreakInfo::node();
    if (slot && slot->InitInfo(side, player, false)) layer->addChild(slot);
}
}  // namespace

cStreakInfoLayer* cStreakInfoLayer::node() {
    auto* panel = new cStreakInfoLayer();
    if (!panel->init()) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool cStreakInfoLayer::init() {
    // Loading the layout runs init() again: that inner call is the base one only.
    if (m_building) return CCZqPopupEx::init();
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    m_building = true;
    if (room && room->cTeamFlag == 1)
        makeSlideBarForTeam();
    else
        makeSlideBar();
    m_building = false;
    // m_built is set only after a layout has loaded, so a failed load ends here and node()
    // releases the panel and returns null.
    if (!m_built) return false;
    setCommandTarget(this, &cStreakInfoLayer::OnCommand);
    scheduleOnce(&cStreakInfoLayer::closeLayer, kShowSeconds);
    return true;
}

void cStreakInfoLayer::makeSlideBar() {
    const ROOMINFO* room = cGlobal::sharedClass()->getRoomInfo();
    const int n = room ? room->NowUserNum : 0;
    // A lone player still gets the two-place layout: n = 1 loads streakInfo_2 and puts the own
    // player in slot2.
    const int c = n == 1 ? 2 : n;
    char scene[32];
    std::snprintf(scene, sizeof scene, "streakInfo_%d", c);
    if (!initWithMultiSceneOfFile(kFile, scene, false, kPopupOpenActionType_None)) return;
    m_built = true;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    int next = 0;  // the slots after the own player's: 1, 2, 3
    for (int i = 0; i < 4; ++i) {
        cPlayer* player = helper->GetPlayerInfo(i);
        if (!present(player)) continue;
        if (next == 0) {
            char own[32];
            std::snprintf(own, sizeof own, "<layer>slot%d", c);
            putSlot(this, own, cStreakInfo::INFO_RIGHT, player);
        } else if (next <= 3) {
            char name[32];
            std::snprintf(name, sizeof name, "<layer>slot%d", next);
            // With n = 3, slot1 is INFO_RIGHT and slot2 INFO_LEFT; with n = 4 these two swap and
            // slot3 stays INFO_LEFT.
            cStreakInfo::enInfoType side = cStreakInfo::INFO_LEFT;
            if (next == 1) side = n == 3 ? cStreakInfo::INFO_RIGHT : cStreakInfo::INFO_LEFT;
            if (next == 2) side = n == 3 ? cStreakInfo::INFO_LEFT : cStreakInfo::INFO_RIGHT;
            putSlot(this, name, side, player);
        }
        ++next;
    }
}

void cStreakInfoLayer::makeSlideBarForTeam() {
    if (!initWithMultiSceneOfFile(kFile, "streakInfo_team", false, kPopupOpenActionType_None)) return;
    m_built = true;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    const cPlayer* first = helper->GetPlayerInfo(0);
    const int ownTeam = first ? first->GetTeamNum() : -1;
    bool ownPlaced = false;
    int other = 1;
    // Teams 1, 2, 1, 2 in records 0 to 3 fill slot4, slot1, slot3 and slot2 in that order.
    for (int i = 0; i < 4; ++i) {
        cPlayer* player = helper->GetPlayerInfo(i);
        if (!present(player)) continue;
        if (!ownPlaced) {
            putSlot(this, "<layer>slot4", cStreakInfo::INFO_RIGHT, player);
            ownPlaced = true;
        } else if (player->GetTeamNum() == ownTeam) {
            putSlot(this, "<layer>slot3", cStreakInfo::INFO_RIGHT, player);
        } else if (other <= 2) {
            char name[32];
            std::snprintf(name, sizeof name, "<layer>slot%d", other++);
            putSlot(this, name, cStreakInfo::INFO_LEFT, player);
        }
    }
}

void cStreakInfoLayer::closeLayer(float) {
    unschedule(&cStreakInfoLayer::closeLayer);
    // Comes last, since leaving the parent may drop the final reference to the panel.
    removeFromParent();
}

void cStreakInfoLayer::OnCommand(engine::Node*, void*) { cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false); }
