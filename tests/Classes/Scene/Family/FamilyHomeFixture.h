#pragma once
// The family home over the family fixture: the home scene, entering the own home or visiting,
// the home's requests the peer received, character items, a square floor and the room and
// furniture sprite files.
#include <cstring>

#include "FamilyFixture.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqResizablePopup.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Data/ItemRecords.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/Home/cFamilyHomeBackground.h"
#include "screens/Family/Home/cFamilyPlayer.h"
#include "screens/Family/cFamilyManagerChatRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Data/cDataFileManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "support/DrawingSurface.h"
#include "model/cOption.h"
#include "model/cSoundManager.h"

namespace familytest {

// A white 40 x 40 character centred on its point, its colour track "<scene>tcv".
inline const char* kHeroFile = R"({"format": "zqspr", "version": 1,
  "images": [{"fill": [255, 255, 255, 255], "width": 40, "height": 40}],
  "sheets": [{"image": 0, "rect": [0, 0, 40, 40], "offset": [-20, -20]}],
  "scenes": [{"name": "body", "playTime": 500, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 0}]}]}],
  "multiScenes": [{"name": "Idle", "playTime": 500, "tracks": [{"name": "<scene>tcv", "scene": {"scene": "body"}}]},
                  {"name": "Dice", "playTime": 500, "tracks": [{"name": "<scene>tcv", "scene": {"scene": "body"}}]}]})";

// The room picture with a furniture place, and its marks: the move mark asks for the move 0.3 s
// into its 1 s; the name tags and the chat balloon; the exit effect (1 s) and the teleport's
// effects (out 1 s, hiding at 0.2 s; in 1 s, showing at 0.3 s).
inline const char* kHomeFile = R"({"format": "zqspr", "version": 1,
  "images": [{"fill": [255, 255, 255, 255], "width": 4, "height": 4}],
  "sheets": [{"image": 0, "rect": [0, 0, 4, 4], "offset": [-2, -2]}],
  "scenes": [{"name": "dot", "playTime": 1000, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 0}]}]}],
  "multiScenes": [{"name": "home_bg", "playTime": 1000, "tracks": [{"name": "m", "scene": {"scene": "dot"}},
                   {"name": "<layer>furniture_01", "kind": "script", "script": {"text": "l", "rect": [0, 40, 20, 20]}},
                   {"name": "<layer>furniture_02", "kind": "script", "script": {"text": "l", "rect": [0, 80, 20, 60]}},
                   {"name": "<layer>furniture_03", "kind": "script", "script": {"text": "l", "rect": [40, 140, 80, 100]}}]},
                  {"name": "move_arrival_mark", "playTime": 1000, "tracks": [{"name": "m", "scene": {"scene": "dot"}}],
                   "scripts": [{"time": 0, "track": 0, "name": "player_move_start", "text": "300"}]},
                  {"name": "can_not_move_mark", "playTime": 1000, "tracks": [{"name": "m", "scene": {"scene": "dot"}}]},
                  {"name": "player_nickname_ui_myself", "playTime": 1000, "tracks": [
                   {"name": "<text>nick_name", "kind": "text", "textData": {"rect": [0, 20, 200, 0], "size": 12}}]},
                  {"name": "player_nickname_ui_other", "playTime": 1000, "tracks": [
                   {"name": "<text>nick_name", "kind": "text", "textData": {"rect": [0, 20, 200, 0], "size": 12}}]},
                  {"name": "player_chatbox_UI", "playTime": 500, "tracks": [{"name": "<scene>resize", "scene": {"scene": "dot"}},
                   {"name": "<text>body", "kind": "text", "textData": {"rect": [0, 20, 200, 0], "size": 12}},
                   {"name": "<layer>maxsize", "kind": "script", "script": {"text": "l", "rect": [0, 100, 300, 0]}}]},
                  {"name": "player_exit_eft", "playTime": 1000, "tracks": [{"name": "m", "scene": {"scene": "dot"}}]},
                  {"name": "player_move_out_eft", "playTime": 1000, "tracks": [{"name": "m", "scene": {"scene": "dot"}}],
                   "scripts": [{"time": 0, "track": 0, "name": "player_hide", "text": "200"}]},
                  {"name": "player_move_in_eft", "playTime": 1000, "tracks": [{"name": "m", "scene": {"scene": "dot"}}],
                   "scripts": [{"time": 0, "track": 0, "name": "player_show", "text": "300"}]}]})";

// A furniture look with its button and its select, buff and start scenes.
inline const char* kFurnitureFile = R"({"format": "zqspr", "version": 1,
  "images": [{"fill": [255, 255, 255, 255], "width": 4, "height": 4}],
  "sheets": [{"image": 0, "rect": [0, 0, 4, 4], "offset": [-2, -2]}],
  "scenes": [{"name": "dot", "playTime": 1000, "layers": [{"name": "p", "keys": [{"time": 0, "sheet": 0}]}]}],
  "multiScenes": [{"name": "chair_look", "playTime": 1000, "tracks": [
                   {"name": "<btn>furniture", "scene": {"scene": "dot"}},
                   {"name": "<_scene>furniture_select", "scene": {"scene": "dot"}},
                   {"name": "<_scene>furniture_buff", "scene": {"scene": "dot"}},
                   {"name": "<_scene>furniture_start", "scene": {"scene": "dot"}}]}]})";

// What the room draws of its characters: how many stand in it, a character's name tag shown,
// its balloon under the character sprite, the balloon's text and the emoticon it pictures.
inline size_t charactersInRoom(cFamilyHomeScene* home) {
    engine::Node* room = home ? home->room() : nullptr;
    size_t n = 0;
    if (room)
        for (engine::Node* child : room->getChildren())
            if (dynamic_cast<cFamilyPlayer*>(child)) ++n;
    return n;
}
inline bool nickNameShown(const cFamilyPlayer* player) {
    const engine::Node* tag = player->getChildByTag(cFamilyPlayer::kTagNickName);
    return tag && tag->isVisible();
}
inline engine::Node* balloonOf(const cFamilyPlayer* player) {
    CCZqSprite* sprite = player->characterSprite();
    return sprite ? sprite->getChildByTag(cFamilyPlayer::balloonTag(player->playerIndex())) : nullptr;
}
inline std::string balloonText(const cFamilyPlayer* player) {
    auto* balloon = dynamic_cast<CCZqResizablePopup*>(balloonOf(player));
    CCZqFont* body = balloon ? balloon->getBodyTextControl() : nullptr;
    return body ? body->getText().c_str() : std::string();
}
// The multi-scene of the picture in an emoticon balloon (empty without one).
inline std::string balloonPicture(const cFamilyPlayer* player) {
    auto* balloon = dynamic_cast<CCZqUILayer*>(balloonOf(player));
    engine::Node* place = balloon ? balloon->getControl("<_layer>imoticon") : nullptr;
    if (place)
        for (engine::Node* child : place->getChildren())
            if (auto* picture = dynamic_cast<CCZqSprite*>(child))
                if (const char* name = picture->getMultiSceneName(picture->aniGetDrawingNo())) return name;
    return std::string();
}

class FamilyHomeFixture : public FamilyTest {
protected:
    cFamilyHomeScene* home() const { return dynamic_cast<cFamilyHomeScene*>(scenes->GetSceneBase(SCENE_FAMILY_HOME)); }
    // The home's requests the peer received, in order (other screens' requests left out).
    std::vector<int> sentIds() {
        EXPECT_TRUE(link.flushed());
        std::vector<int> ids;
        for (const gamepeer::PeerMessage& m : link.peer.Received())
            if (m.id == 6134 || (m.id >= 6146 && m.id <= 6148) || m.id == 6154 || m.id == 6155) ids.push_back(m.id);
        return ids;
    }
    void enterOwnHome() {
        family->changeFamilyHomeScene(&family->getFamilyInfo(), FAMILY_HOME_ENTER_MINE, false, 0);
        testsupport::finishSceneTransition();
        ASSERT_EQ(scenes->getCurSceneID(), SCENE_FAMILY_HOME);
    }
    void visit(int64_t famId) {
        stFAMILY_INFO other{};
        other.FamID = famId;
        family->changeFamilyHomeScene(&other, FAMILY_HOME_ENTER_VISIT, false, 0);
        testsupport::finishSceneTransition();
    }
    void leave() {
        scenes->ChangeScene(SCENE_LOBBY);
        testsupport::finishSceneTransition();
    }
    static std::vector<char> enterBody(int64_t fam, int16_t x, int16_t y) {
        std::vector<char> body(13);
        std::memcpy(body.data(), &fam, 8);
        body[8] = 1;
        std::memcpy(body.data() + 9, &x, 2);
        std::memcpy(body.data() + 11, &y, 2);
        return body;
    }
    static int16_t i16(const std::vector<char>& body, size_t at) {
        int16_t v = 0;
        std::memcpy(&v, body.data() + at, 2);
        return v;
    }
    cSoundManager* sound() const { return cSoundManager::sharedClass(); }
    // Character items: 11 draws "hero.zqspr", 12 names a sprite outside the sprite folder.
    void loadCharacterItems() {
        std::vector<_ITEM_INFO> rows(2);
        rows[0].itemInfoUID = 11;
        std::snprintf(rows[0].inGameSpr, sizeof rows[0].inGameSpr, "%s", "hero.zqspr");
        rows[1].itemInfoUID = 12;
        std::snprintf(rows[1].inGameSpr, sizeof rows[1].inGameSpr, "%s", "../hero.zqspr");
        writeRecords("Data/Item.dat", rows);
        ASSERT_TRUE(items.LoadItemInfoList("Data/Item.dat"));
        dir.write("spr/hero.zqspr", kHeroFile);
        dir.write("spr/Family_home.zqspr", kHomeFile);
    }
    // A square floor of the given side from (0, 0).
    void loadFloor(int32_t side) {
        writeRecords("Data/FamilyMoveArea.dat",
                     std::vector<int32_t>{1, 0, 0, 2, side, 0, 3, side, side, 4, 0, side});
        ASSERT_TRUE(cDataFileManager::sharedClass()->LoadFamilyMoveArea("Data/FamilyMoveArea.dat"));
        dir.write("spr/Family_home.zqspr", kHomeFile);
    }
    void TearDown() override {
        cDataFileManager::sharedClass()->clearData();
        FamilyTest::TearDown();
    }
};

}  // namespace familytest
