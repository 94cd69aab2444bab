/*
 * Takes an account from login to the lobby or the first tutorial. OnStartScene sets the background
 * and calls showNicknamePopup, which opens the name input when m_bNewbie is set and otherwise
 * moves straight on. The server's answer arrives in OnReceive, which stores the name, closes the
 * popup and starts an effect; the end of that effect leads to AfterNickNameDone, where the next
 * scene is picked. m_bNewbie must therefore be set before the scene starts. A second chain, driven
 * by m_introIndex over m_introSprites, also ends in showNicknamePopup.
 */
#include "cCharCreateScene.h"

#include <cstring>

#include "model/Readers/LoginAnswerReaders.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqAnimationUILayerEx.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "screens/CharCreate/cNameInputPopup.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/CardTableRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/PopupOrders.h"
#include "screens/Common/cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "model/cTutorialManager.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "ui/LayoutControls.h"

namespace {
constexpr int kButtonSound = 7;
constexpr int kCreateOrder = 72;
constexpr const char* kLobbyBg = "spr/lobby_bg.zqspr";
constexpr const char* kLobbyPop = "spr/lobby_pop.zqspr";


// The intro layer's "<btn>next" toggle, when the layer and the toggle exist.
CCZqMenuItemSprite* nextToggle(engine::Node* scene) {
    // The cast yields null both when no child has the tag and when the child is of another type,
    // so callers need just one null check.
    auto* intro = dynamic_cast<CCZqUILayer*>(scene->getChildByTag(cCharCreateScene::kIntroLayerTag));
    return intro ? intro->getControlAsCCZqMenuItemSprite("<btn>next") : nullptr;
}
}  // namespace

engine::Scene* cCharCreateScene::scene() { return createScene<cCharCreateScene>(SCENE_CHARCREATE); }

cCharCreateScene* cCharCreateScene::node() {
    auto* layer = new cCharCreateScene;
    // Until init succeeds the layer is not in the autorelease pool, so a failed one has to be
    // deleted by hand. After autorelease the caller must add it to a parent or retain it to keep
    // it alive.
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

const _FIRST_CREATE_CARD_INFO* cCharCreateScene::GetFirstCreateCharInfo(int index) {
    // The sign is tested before the cast to size_t, where -1 would become a huge index. With three
    // rows, index 2 gives the last row and index 3 gives null. The result points into the
    // manager's vector, so callers must not free it or keep it across a change of that vector.
    if (index < 0) return nullptr;
    const RondelItemManager* items = cGlobal::sharedClass()->getRondelItemManager();
    if (!items) return nullptr;
    const auto& rows = items->GetFirstCharacterCardInfoVector();
    return static_cast<size_t>(index) < rows.size() ? &rows[static_cast<size_t>(index)] : nullptr;
}

bool cCharCreateScene::OnInit() {
    BuildBaseUI("scene_bg", nullptr, this, &cCharCreateScene::OnCommand);
    return true;
}

void cCharCreateScene::OnStartScene() {
    cSoundManager::sharedClass()->StopBGM();
    // Removing the old background first keeps a second start of the scene from stacking two
    // sprites under one tag.
    removeChildByTag(kLoginBgTag);
    if (CCZqSprite* bg = CCZqSprite::spriteMultiSceneWithFile(kLobbyBg, "login_bg")) addChild(bg, 0, kLoginBgTag);
    showNicknamePopup();
}

void cCharCreateScene::showNicknamePopup() {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // A newbie needs both a player record and the first card row, because the popup is initialised
    // with the user number and that row's itemInfoUID. If either is absent, the method returns
    // before the music starts.
    if (m_bNewbie) {
        const _FIRST_CREATE_CARD_INFO* first = GetFirstCreateCharInfo(0);
        if (!me || !first) return;
        cSoundManager::sharedClass()->PlayBGM(kNickNameBgm, true, false);
        cNameInputPopup* popup = cNameInputPopup::node();
        if (popup->InitNameInput(NAME_INPUT_CREATE, me->GetUserInfo()->UNum, first->itemInfoUID))
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, kNameInputTag, false);
        return;
    }
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    // The tutorial runs when it is not yet cleared and is also set for this player; in every other
    // case the lobby follows. AfterNickNameDone asks just the first question, so the two tests are
    // not interchangeable.
    if (!tutorials->isInClearList(TUTORIAL_MAP_FIRST_PLAY) && tutorials->isMyTutorialSet(TUTORIAL_MAP_FIRST_PLAY))
        tutorials->playTutorial(TUTORIAL_MAP_FIRST_PLAY, false, false);
    else
        cSceneManager::sharedClass()->ChangeScene(SCENE_LOBBY);
}

void cCharCreateScene::OnReceive(int id, char* data, int length) {
    if (id != netid::SC_RESULT_CREATE_GAME_CHAR) return;
    CSC_RESULT_CREATE_GAME_CHAR msg;
    if (!msg.GetBody(data, length)) return;
    // 100 is the success code. Any other result shows the error box and returns with the name
    // popup still open, so the player can try another name.
    if (msg.iResult != 100) {
        cMessageBox::ShowMessageBoxError("Character Create Failed", "s1829");
        return;
    }
    // The name is taken from the server's answer, and it must be stored before the effect starts
    // because the effect's labels are filled from m_nickname.
    m_nickname = msg.szNickName;
    cPopUpManager::sharedClass()->instantPopupCloseByTag(kNameInputTag, true);
    ShowNickNameAfterEffect();
}

void cCharCreateScene::ShowNickNameAfterEffect() {
    // An effect that is still running is taken down before the pointer is overwritten; otherwise
    // it would stay on screen with nothing left to remove it.
    if (m_nickEffect) m_nickEffect->removeFromParent();
    m_nickEffect = CCZqAnimationUILayerEx::simpleUI(kLobbyPop, "id_inpup_end");
    if (!m_nickEffect) {
        // Without the effect's layout the step after it still has to run.
        AfterNickNameDone();
        return;
    }
    const std::string today = cNameInputPopup::TodayText();
    if (CCZqFont* f = m_nickEffect->getControlAsCCZqFont("<_text>idinput")) f->setText(m_nickname.c_str());
    if (CCZqFont* f = m_nickEffect->getControlAsCCZqFont("<_text>nick")) f->setText(m_nickname.c_str());
    if (CCZqFont* f = m_nickEffect->getControlAsCCZqFont("<_text>date")) f->setText(today.c_str());
    // Looping is turned off so that the animation reaches an end and the callback can run. The
    // callback is also registered before playAnimation.
    m_nickEffect->aniSetPlayLoop(false);
    m_nickEffect->playEndTarget(this, &cCharCreateScene::callbackEndNickNameEffect);
    addChild(m_nickEffect, 10);
    m_nickEffect->playAnimation();
}

void cCharCreateScene::callbackEndNickNameEffect(engine::Node*) {
    if (m_nickEffect) {
        m_nickEffect->removeFromParent();
        // The pointer is cleared along with the node, so a later ShowNickNameAfterEffect does not
        // call removeFromParent on a node that is gone.
        m_nickEffect = nullptr;
    }
    AfterNickNameDone();
}

void cCharCreateScene::AfterNickNameDone() {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!me) return;
    cSceneManager* scenes = cSceneManager::sharedClass();
    const SCENE cur = scenes->getCurSceneID();
    // In the lobby no scene change is needed: the name label is refreshed in place and the method
    // ends. This static method works on the manager's current scene, not on a cCharCreateScene
    // instance.
    if (cur == SCENE_LOBBY) {
        auto* lobby = dynamic_cast<cLobbyScene*>(scenes->getCurScene());
        if (CCZqUILayer* ui = lobby ? lobby->getUI() : nullptr)
            if (CCZqFont* name = ui->getControlAsCCZqFont("<text>Name")) {
                const USERINFO* user = me->GetUserInfo();
                // NickName may fill its whole field without a terminator, so strnlen bounds the
                // read to the field and the temporary string adds the terminator.
                name->setText(std::string(user->NickName, strnlen(user->NickName, sizeof user->NickName)).c_str());
            }
        return;
    }
    cTutorialManager* tutorials = cTutorialManager::sharedClass();
    if (cur == SCENE_CHARCREATE && !tutorials->isInClearList(TUTORIAL_MAP_FIRST_PLAY))
        tutorials->playTutorial(TUTORIAL_MAP_FIRST_PLAY, false, false);
    else
        scenes->ChangeScene(SCENE_LOBBY);
}

void cCharCreateScene::OnCommand(engine::Node*, void* command) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    if (uilayout::isCommand(command, "<btn>skip")) {
        // Skip can come when there are no intro sprites or after the last one, so the index is
        // checked before the sprite is stopped and hidden.
        if (m_introIndex >= 0 && static_cast<size_t>(m_introIndex) < m_introSprites.size()) {
            CCZqSprite* intro = m_introSprites[static_cast<size_t>(m_introIndex)];
            intro->stopAnimation();
            intro->setVisible(false);
        }
        showNicknamePopup();
    } else if (command && std::strncmp(static_cast<const char*>(command), "<btn>next", 9) == 0) {
        // The toggle keeps its state in the item's selected flag.
        if (CCZqMenuItemSprite* toggle = nextToggle(this)) {
            if (toggle->isSelected())
                toggle->unselected();
            else
                toggle->selected();
        }
    } else if (uilayout::isCommand(command, "<btn>create")) {
        // Popups of this order are closed in whichever scene is current; the tutorial guide
        // follows just when that scene is the lobby.
        cPopUpManager::sharedClass()->removeByOrder(kCreateOrder);
        cSceneManager* scenes = cSceneManager::sharedClass();
        if (scenes->getCurSceneID() == SCENE_LOBBY)
            if (auto* lobby = dynamic_cast<cLobbyScene*>(scenes->getCurScene())) lobby->ShowTutorialGuide();
    }
}

void cCharCreateScene::callBackIntroAniEnd(engine::Node* node) {
    if (auto* intro = dynamic_cast<CCZqSprite*>(node)) {
        intro->setVisible(false);
        intro->stopAnimation();
    }
    // With two sprites, the end of the first moves the index from 0 to 1 and plays the second. The
    // next end makes it 2, which is past the list, so playNextIntro removes both sprites and opens
    // the name popup.
    ++m_introIndex;
    playNextIntro();
}

void cCharCreateScene::playNextIntro() {
    if (static_cast<size_t>(m_introIndex) < m_introSprites.size()) {
        CCZqSprite* intro = m_introSprites[static_cast<size_t>(m_introIndex)];
        intro->setVisible(true);
        intro->playAnimation();
        return;
    }
    for (CCZqSprite* intro : m_introSprites) intro->removeFromParent();
    m_introSprites.clear();
    showNicknamePopup();
}

void cCharCreateScene::OnEndScene() {
    CCZqMenuItemSprite* toggle = nextToggle(this);
    // The setting is written just when the toggle is selected. Leaving it unselected keeps
    // whatever value was stored before, and flush writes the change out before the scene goes
    // away.
    if (toggle && toggle->isSelected()) {
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        settings->setBoolForKey("DoNotWatchIntro", true);
        settings->flush();
    }
}

void cCharCreateScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) {
    if (key == engine::EventKeyboard::KeyCode::KEY_BACK) {
        // The back key is consumed even while it is disabled; it is not passed on to the base
        // class.
        if (cSceneManager::sharedClass()->GetKeyBackEnable()) cMessageBox::ShowMessageBoxTerminate();
        return;
    }
    cSceneBase::onKeyReleased(key, event);
}
