/*
 * Builds the popups that let a player join another player's room: a yes/no question with the
 * room's details, and a variant that fetches the map first. Each show() creates the popup, runs
 * its init with the room record, and adds it to the current scene when that succeeds. Both inits
 * refuse a record whose map kind or player count is out of range, then keep a copy in m_info. That
 * copy is what goes to cGlobal::enterGameRoom once the player accepts. In the download variant the
 * base class runs the states and calls back into enterRoom().
 */
#include "cEnterRoomPopups.h"

#include <cstdio>
#include <cstring>

#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "ui/LayoutControls.h"
#include "ui/Text/UiText.h"
#include "cObserveGamePopups.h"
#include "model/Account/cGlobal.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "engine/Log.h"

namespace {
constexpr const char* kChatFile = "spr/ChatUI.zqspr";
constexpr const char* kMatchingFile = "spr/character_matching.zqspr";

// The picture numbers run opposite to the flag: 0 takes 02-02 and 1 takes 02-01. Another value
// gives null, which place() turns into no piece at all.
const char* teamPart(int teamFlag) {
    if (teamFlag == 0) return "map_title_02-02";
    if (teamFlag == 1) return "map_title_02-01";
    return nullptr;
}

// The values are not contiguous: 0, 1, 2 and then 6 have a picture. For others, such as 3, the
// title row is built without this piece.
const char* seedPart(int seed) {
    switch (seed) {
        case 0: return "map_title_03-01";
        case 1: return "map_title_03-02";
        case 2: return "map_title_03-03";
        case 6: return "map_title_03-04";
        default: return nullptr;
    }
}
}  // namespace

namespace enterroom {
bool isValidRoom(const stEnterRoomInfo& info) {
    const int players = info.maxUserNum;
    return watchgame::isValidMapKind(info.mapKind) && players >= 1 && players <= 4;
}
}  // namespace enterroom

// ---- join question ----

void cEnterRoomPopup::show(stEnterRoomInfo& info, std::string inviterName) {
    cEnterRoomPopup* popup = node();
    // When init fails the popup is not added to the scene. node() has already put it in the
    // autorelease pool, so it must not be deleted here.
    if (popup && popup->initEnterRoomPopup(info, inviterName))
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kTag, true);
}

cEnterRoomPopup* cEnterRoomPopup::node() {
    auto* popup = new cEnterRoomPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cEnterRoomPopup::initEnterRoomPopup(const stEnterRoomInfo& info, const std::string& inviterName) {
    // Checked before the layout is loaded, because the map kind is used below to look up the map
    // scene and the player count to choose one of four pictures.
    if (!enterroom::isValidRoom(info)) {
        engine::logError("cEnterRoomPopup: room record out of range (map %d, players %d), not shown",
                         static_cast<int>(info.mapKind), static_cast<int>(info.maxUserNum));
        return false;
    }
    if (!initWithMultiSceneOfFile(kChatFile, "game_enter_pop", true, static_cast<ePopupOpenActionType>(1))) return false;
    setCommandTarget(this, &cEnterRoomPopup::onCommand);
    setIsKeypad_closePopupEnabled(true);
    m_info = info;
    const int players = info.maxUserNum;

    if (CCZqLayer* title = getControlAsCCZqLayer("<layer>map_title")) {
        title->removeAllChildren();
        auto* row = CCZqLayer::create();
        float width = 0;
        float height = 0;
        // Appends one piece at the right end of the row and grows the row's width and height.
        // Pieces 120 and 80 wide land at x 0 and 120 and leave a width of 200. A null part or a
        // piece that cannot be loaded takes no space, so the next one closes the gap.
        auto place = [&](const char* part) {
            if (!part) return static_cast<CCZqUILayer*>(nullptr);
            CCZqUILayer* piece = CCZqUILayer::simpleUI(kChatFile, part);
            if (!piece) return piece;
            piece->setPosition(engine::Vec2(width, 0));
            width += piece->getContentSize().width;
            if (piece->getContentSize().height > height) height = piece->getContentSize().height;
            row->addChild(piece);
            return piece;
        };
        if (CCZqUILayer* people = place("map_title_01"))
            for (int i = 1; i <= 4; ++i) {
                char name[32];
                std::snprintf(name, sizeof name, "<_scene>people_%02d", i);
                // All four number pictures lie in the same piece, so each is set explicitly: with
                // 3 players people_03 is shown and 01, 02 and 04 are hidden.
                uilayout::show(people, name, i == players);
            }
        place(teamPart(info.teamFlag));
        place(seedPart(info.seedType));
        row->setContentSize(engine::Size(width, height));
        // Centring has to wait until all pieces are placed, since the width is known only then. A
        // row of 200 in a title of 300 starts at x 50; a row wider than the title gets a negative
        // x and sticks out equally on both sides.
        row->setPosition(engine::Vec2((title->getContentSize().width - width) / 2, 0));
        title->addChild(row);
    }
    if (CCZqLayer* map = getControlAsCCZqLayer("<layer>mapdowninfo")) {
        map->removeAllChildren();
        const std::string scene = cGlobal::sharedClass()->getMapScrollIconSceneName(info.mapKind);
        uilayout::addScene(map, kMatchingFile, scene.c_str(), false);
    }
    uilayout::setLabel(this, "<text>enter_01", uitext::replaced("v64_1096", "##RoomMasterName##", inviterName));
    return true;
}

void cEnterRoomPopup::onCommand(engine::Node*, void* name) {
    cSoundManager::sharedClass()->PlaySE(7, false);
    if (uilayout::isCommand(name, "<btn>yes")) {
        // m_info lives in this popup, so it is handed over before closePopup.
        cGlobal::sharedClass()->enterGameRoom(m_info);
        closePopup(nullptr);
    } else if (uilayout::isCommand(name, "<btn>no")) {
        closePopup(nullptr);
    }
}

// ---- map download ----

void cEnterRoomMapDownloadPopup::show(stEnterRoomInfo& info) {
    cEnterRoomMapDownloadPopup* popup = node();
    if (popup && popup->initEnterRoomMapDownloadPopup(info))
        cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kTag, true);
}

cEnterRoomMapDownloadPopup* cEnterRoomMapDownloadPopup::node() {
    auto* popup = new cEnterRoomMapDownloadPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool cEnterRoomMapDownloadPopup::initEnterRoomMapDownloadPopup(const stEnterRoomInfo& info) {
    if (!enterroom::isValidRoom(info)) {
        engine::logError("cEnterRoomMapDownloadPopup: room record out of range (map %d, players %d), not shown",
                         static_cast<int>(info.mapKind), static_cast<int>(info.maxUserNum));
        return false;
    }
    // Stored here because the base class keeps just the map kind, while enterRoom() needs the
    // whole record after the download.
    m_info = info;
    return initDownload(info.mapKind);
}

// Called by the base class when the yes button is pressed in the downloaded state; the base closes
// the popup afterwards, so it is not closed here.
void cEnterRoomMapDownloadPopup::enterRoom() { cGlobal::sharedClass()->enterGameRoom(m_info); }
