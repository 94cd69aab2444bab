/*
 * Shows a forced-move selection to the player who chooses or to those who watch, with one scene
 * for each kind. initControlShowSelectPlayerPopup comes first, as it builds the scene and stores
 * the kind and server number that the close button uses. updatePopup then turns server numbers
 * into local slots and flies the picked players' photos from the board into the popup.
 */
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "CControlShowSelectPlayerPopup.h"

#include <cstdio>
#include <string>
#include <vector>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/MapProcess/SkillMessageSupport.h"
#include "cControlBoard.h"
#include "cControlMap.h"
#include "screens/InGame/Popup/ChoiceNotice.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/StringUtil.h"
#include "model/cSoundManager.h"

using namespace skillmsg;

namespace {
constexpr int kSoundButton = 7;
}

CControlShowSelectPlayerPopup* CControlShowSelectPlayerPopup::node() { return finishNode(new CControlShowSelectPlayerPopup); }

CControlShowSelectPlayerPopup::~CControlShowSelectPlayerPopup() = default;

bool CControlShowSelectPlayerPopup::initControlShowSelectPlayerPopup(int kind, int svrPNum) {
    m_kind = kind;
    m_svrPNum = svrPNum;
    const char* scene = kind == cControlBoard::kSelectChooser ? "ForcemovePop0"
                        : kind == cControlBoard::kSelectWatcher ? "ForcemovePop1"
                                                                : nullptr;
    // An unknown kind leaves scene null and fails here, before anything is built.
    if (!scene || !choicenotice::build(this, choicenotice::kNoticeFile, scene, false)) return false;
    for (const char* name : {"<scene>Photo1_eft", "<scene>Photo2_eft"})
        if (CCZqSprite* effect = getControlAsCCZqSprite(name)) effect->aniSetPlayLoop(true);
    setCommandTarget(this, &CControlShowSelectPlayerPopup::onCommand);
    // The chooser's popup is complete at this point; the background effect and the chooser's name
    // are for watchers.
    if (kind != cControlBoard::kSelectWatcher) return true;
    if (engine::Node* layer = getControl("<layer>bg_effect")) {
        const std::string name = std::string(scene) + "_effect";
        if (CCZqSpriteACT* effect = CCZqSpriteACT::spriteMultiSceneWithFile(choicenotice::kNoticeFile, name.c_str())) {
            effect->aniSetPlayLoop(true);
            effect->playAnimation();
            layer->addChild(effect);
        }
    }
    if (CCZqFont* info = getControlAsCCZqFont("<text>info_view")) {
        const cPlayer* chooser = helper()->GetPlayerInfo(helper()->GetPNum_ByServPN(svrPNum));
        std::string text = info->getText().c_str();
        // The name goes in place of the marker inside the scene's own text. If the chooser is not
        // found, the marker is replaced by nothing.
        STRINGUTIL::replace(text, "##USERNAME##", chooser ? chooser->GetUserInfo()->NickName : "");
        info->setText(text.c_str());
    }
    return true;
}

void CControlShowSelectPlayerPopup::updatePopup(int, const int svrPNums[4]) {
    cControlMap* map = cControlMap::getMapProcess();
    if (!map || !svrPNums) return;
    std::vector<int> picked;
    for (int i = 0; i < 4; ++i) {
        // A negative entry is an empty place in the array and is skipped.
        if (svrPNums[i] < 0) continue;
        const int slot = helper()->GetPNum_ByServPN(svrPNums[i]);
        CObjectPlayer* piece = pieceOf(slot);
        // Without an active control centre only the choosing player can be picked, so the search
        // ends once that slot turns up. With one active, each listed slot that passes the player
        // check and has its own piece is picked.
        if (!map->getIsControlCenterActive()) {
            if (slot == map->getChoosingPNum()) {
                picked.push_back(slot);
                break;
            }
            continue;
        }
        if (helper()->CheckPlayer(slot, true) && piece && piece->getPnum() == slot) picked.push_back(slot);
    }
    if (picked.empty()) return;
    char name[32];
    // The scene is named by the number of picks: two players load ChangePhoto2, whose layers are
    // then looked up as photo1 and photo2.
    std::snprintf(name, sizeof name, "ChangePhoto%d", static_cast<int>(picked.size()));
    CCZqUILayerEx* photos = CCZqUILayerEx::simpleUI(kPhotoFile, name);
    engine::Node* holder = getControl("<layer>Photo1");
    if (!photos || !holder) return;
    engine::Vec2 from;
    for (size_t k = 0; k < picked.size(); ++k) {
        std::snprintf(name, sizeof name, "<layer>photo%d", static_cast<int>(k) + 1);
        engine::Node* layer = photos->getControl(name);
        CObjectPlayer* piece = pieceOf(picked[k]);
        if (!layer || !piece) continue;
        if (CCZqSpriteACT* face = piece->getFaceSpr(layer, "hud_L")) {
            face->aniSetPlayLoop(true);
            face->playAnimation();
            // A node may have only one parent, so the face is added only if it is not already
            // attached.
            if (!face->getParent()) layer->addChild(face);
        }
        if (CCZqSpriteACT* colour = CCZqSpriteACT::spriteMultiSceneWithFile(kPhotoFile, "teamColor")) {
            colour->setTrackColor("<scene>Photo1_eft", helper()->GetColorByPNum(picked[k]));
            const engine::Rect bound = CCZqSpriteACT::getTrigerRectFromScriptTrack(kPhotoFile, "teamColor", "<bound>");
            // Scales the colour frame to the layer's height: a layer 120 high over a bound of 60
            // gives 2.0. The test avoids dividing by zero when the bound is empty.
            if (bound.size.height > 0) colour->setScale(layer->getContentSize().height / bound.size.height);
            layer->addChild(colour);
        }
        // The start point is kept in world space because the board and the popup have different
        // parents. Each pick overwrites it, so with several players the photos start from the last
        // one whose square is found.
        if (CObjectBlock* square = squareOf(piece->getCurBlockNum()))
            if (engine::Node* board = square->getParent()) from = board->convertToWorldSpace(square->getBlockPositionByPlayer());
    }
    // Removing the earlier photos by tag lets a repeated update replace them instead of stacking.
    holder->removeChildByTag(kTagPhotos);
    holder->addChild(photos, 0, kTagPhotos);
    // The final place must be read before the next line moves the photos to the board position.
    const engine::Vec2 place = photos->getPosition();
    photos->setPosition(holder->convertToNodeSpace(from));
    photos->setScale(0.2f);
    // The photos grow for 0.3 s, wait for 0.2 s and slide into place for 0.4 s, 0.9 s in all.
    photos->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3f, 1.0f), engine::DelayTime::create(0.2f),
                                               engine::MoveTo::create(0.4f, place), nullptr));
}

void CControlShowSelectPlayerPopup::onCommand(engine::Node*, void* name) {
    if (!name || (g_pScriptSystem && g_pScriptSystem->IsScriptLayer())) return;
    if (cSoundManager* sound = cSoundManager::sharedClass()) sound->PlaySE(static_cast<SE>(kSoundButton), false);
    if (!choicenotice::is(name, "<btn>closeBtn")) return;
    cControlMap* map = cControlMap::getMapProcess();
    // Only the chooser's popup sends the selection, with the server number stored at init. A
    // watcher's close button skips this and does just the local steps below.
    if (map && m_kind == cControlBoard::kSelectChooser) map->SEND_NET_CHANGE_SELECT(0, nullptr, 0, 1, m_svrPNum);
    if (map && cControlMap::getControlBoard())
        cControlMap::getControlBoard()->BOARD_CONTROL_UPDATE_BUDOO_EFFECT(0, nullptr, 0, 5);
    choicenotice::squaresToNormal();
    closeUiPopUp();
}
