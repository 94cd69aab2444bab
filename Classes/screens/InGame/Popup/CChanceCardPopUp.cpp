/*
 * Shows a drawn chance card, open or closed, and sends the player's answer to the server. The init
 * picks the face scene from the card's type, builds it, adds the drawer's name and fills in the
 * card; with the effect flag it ends with the body hidden and transparent, ready for a fade-in
 * started from outside. onCommand also keeps a running tutorial script informed before it answers.
 */
#include "CChanceCardPopUp.h"

#include <strings.h>

#include <cstring>
#include <string>

#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/MapProcess/cMapBase.h"
#include "ChanceCardFace.h"
#include "PopupQueries.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqNodeUtil.h"
#include "ui/CCZqUILayerEx.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/RgnRecords.h"
#include "ui/Text/SafeFormat.h"
#include "model/cSoundManager.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {
constexpr int kTutorialConfirm = 100;
constexpr int kDefaultOpenAction = 1;

bool is(const char* command, const char* name) { return strcasecmp(command, name) == 0; }
}  // namespace

CChanceCardPopUp* CChanceCardPopUp::node() { return finishNode(new CChanceCardPopUp); }

bool CChanceCardPopUp::initChanceCardPopUp(int card, int clientSlot, bool effect) {
    m_PopupKind = kKind;
    m_card = card;
    const stGoldenKeyInfo* type = chancecard::typeOf(card);
    // An unknown card, or below a type without a face scene, fails the init before anything is
    // built.
    if (!type) return false;
    cInGameHelper* helper = cInGameHelper::sharedClass();
    // A client watching a game gets the closed face even if the helper reports control of the
    // slot.
    m_openFace = helper->IsEnableControlByClientPnum(clientSlot) && !cGlobal::sharedClass()->getWatchingObserveGame();
    const char* scene = chancecard::faceScene(*type, m_openFace);
    if (!scene) return false;
    if (!initWithMultiSceneOfFileForIngame(chancecard::kFile, scene, false,
                                           static_cast<ePopupOpenActionType>(kDefaultOpenAction)))
        return false;
    // The player with the open face gets no timer here, since the card waits for an answer.
    if (!m_openFace && !CScriptMgr::sharedClass()->GetUseInGameScript())
        runAction(engine::Sequence::create(engine::DelayTime::create(kClosedFaceSeconds),
                                           engine::CallFuncN::create(this, &CUIPopUp::autoClose), nullptr));

    // A face exists only for grades 0 to 2: every face carries the drawer's name.
    if (CCZqUILayerEx* name = CCZqUILayerEx::simpleUI(chancecard::kFile, "UserName")) {
        if (CCZqFont* font = name->getControlAsCCZqFont("<_text>UserName")) {
            const cPlayer* player = helper->GetPlayerInfo(clientSlot);
            const USERINFO* user = player ? player->GetUserInfo() : nullptr;
            // The record's name field need not end in a NUL byte: read it within its size.
            const std::string nick = user ? std::string(user->NickName, strnlen(user->NickName, sizeof(user->NickName)))
                                          : std::string();
            std::string shown;
            // The layout's text is the format and takes one string; a missing player gives an
            // empty name, and a refused format leaves the text alone.
            if (SafeFormat::format(shown, font->getText().c_str(), "s", nick.c_str())) font->setText(shown.c_str());
        }
        addControl(name, "UserName", nullptr);
        // Scales the whole popup, not just the name layer, and only when that layer could be
        // created.
        setScale(kNameScale);
    }

    setCommandTarget(this, &CChanceCardPopUp::onCommand);
    chancecard::fillFace(this, card);

    if (effect) {
        // The launcher's fade-in replaces the open action.
        setPopupOpenActionType(kPopupOpenActionType_None);  // after the build, which sets it
        engine::Node* body = getUINode();
        // Stops actions already running on the body, which could otherwise keep changing the scale
        // and opacity set below.
        if (body) body->stopAllActions();
        if (engine::Node* buff = getControl("<layer>cardBuff")) {
            // The looping icon goes on the card's buff layer; a layout without that layer simply
            // shows none.
            if (CCZqSpriteACT* icon = CCZqSpriteACT::spriteMultiSceneWithFile(chancecard::kEffectFile, "EftCardIcon")) {
                icon->aniSetPlayLoop(true);
                icon->playAnimation();
                buff->addChild(icon);
            }
        }
        if (body) {
            // A stopped open action may have left the body partly scaled, so full size is
            // restored. Hidden at opacity 0 it is ready for the later fade-in, which has to make
            // it visible again.
            body->setScale(1.0f);
            body->setVisible(false);
            cczqRecursiveSetOpacity(body, 0, false, false);
        }
    }
    if (cSoundManager* sound = cSoundManager::sharedClass())
        sound->PlaySE(static_cast<SE>(chancecard::kSoundOpen), false);
    return true;
}

void CChanceCardPopUp::onCommand(engine::Node*, void* name) {
    const char* command = static_cast<const char*>(name);
    // Without this client's player in the game, or without a map process below, the tap is dropped
    // with no sound and the popup stays open.
    if (!command || !cInGameHelper::sharedClass()->GetMyPlayerInfoInGame()) return;
    cMapBase* map = popupquery::mapProcess();
    if (!map) return;
    playCommandSound(command);
    if (popupquery::scriptRuns()) {
        // While the script runs the card cannot be passed: the tap is heard, but nothing is sent
        // and the popup stays.
        if (is(command, "<btn>pass")) return;
        // The keep answer goes out once, below: the tutorial only learns that the popup holds it.
        g_pScriptSystem->setPopupHold(true);
        popupquery::reportButton(kTutorialConfirm, true);
    }
    // Using and keeping send the same answer, both flags true; passing, confirming and closing
    // send both false. Any other command leaves the popup open.
    if (is(command, "<btn>use") || is(command, "<btn>get")) {
        map->NET_CHANCE_CARD_CHECK(0, nullptr, true, true);
        closeUiPopUp();
    } else if (is(command, "<btn>pass") || is(command, "<btn>ok") || is(command, "<btn>close")) {
        map->NET_CHANCE_CARD_CHECK(0, nullptr, false, false);
        closeUiPopUp();
    }
}
