// The family home's background UI, its two side panels and the first visit's welcome and
// tutorial.
#include "ui/CCZqUILayerEx.h"
#include "cFamilyHomePopups.h"
#include "cFamilyHomeSlideUI.h"
#include "screens/Family/cFamilyHomeScene.h"
#include "screens/Family/cFamilyManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/cOption.h"
#include "engine/Action.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Log.h"

namespace {
// The base background is a child with this same tag, which is how the home's own UI takes its
// place.
constexpr int kTagHomeUI = 2;
constexpr const char* kHomeFile = "spr/Family_main.zqspr";
constexpr const char* kViewOptionHolder = "<layer>character_color_btn";
constexpr const char* kEmoticonHolder = "<layer>family_imoticon_btn";
}  // namespace

// Looked up on each call instead of being stored. Null before initHomeUI has succeeded, and also
// when the child with that tag is of another type.
CCZqUILayerEx* cFamilyHomeScene::getHomeUI() const { return dynamic_cast<CCZqUILayerEx*>(getChildByTag(kTagHomeUI)); }

// The information bar over an empty background, then the home's own background UI in the
// background's place (child 2).
bool cFamilyHomeScene::OnInit() {
    BuildBaseUI("", "myInforBg");
    // The base background must go before initHomeUI runs: two children would otherwise share tag
    // 2, and a lookup by tag could find the wrong one.
    removeChildByTag(kTagHomeUI);
    initHomeUI();
    return true;
}

// Can be called again without harm, since an existing home UI ends it at once. If the scene cannot
// be loaded, one line is logged and getHomeUI stays null, which the methods below test for.
void cFamilyHomeScene::initHomeUI() {
    if (getHomeUI()) return;
    CCZqUILayerEx* ui = CCZqUILayerEx::simpleUI(kHomeFile, "home");
    if (!ui) {
        engine::logError("family home: no scene home in %s", kHomeFile);
        return;
    }
    ui->setCommandTarget(this, &cFamilyHomeScene::OnCommand);
    // The order of -1 puts it beneath children added at 0 or above.
    addChild(ui, -1, kTagHomeUI);
}

// The panel hangs under its button's holder, not under the scene, so the search goes through the
// holder. Null while visiting another home, where initSlideUI adds no panel.
cFamilyChattingEmoticonSlideUI* cFamilyHomeScene::getEmoticonSlideUI() const {
    CCZqUILayerEx* ui = getHomeUI();
    engine::Node* holder = ui ? ui->getControl(kEmoticonHolder) : nullptr;
    return holder ? dynamic_cast<cFamilyChattingEmoticonSlideUI*>(holder->getChildByTag(cFamilyChattingEmoticonSlideUI::kTag))
                  : nullptr;
}

cFamilyCharacterViewOptionSlideUI* cFamilyHomeScene::getViewOptionSlideUI() const {
    CCZqUILayerEx* ui = getHomeUI();
    engine::Node* holder = ui ? ui->getControl(kViewOptionHolder) : nullptr;
    return holder
               ? dynamic_cast<cFamilyCharacterViewOptionSlideUI*>(holder->getChildByTag(cFamilyCharacterViewOptionSlideUI::kTag))
               : nullptr;
}

// Both panels are rebuilt on every entry, in the own home only.
void cFamilyHomeScene::initSlideUI() {
    CCZqUILayerEx* ui = getHomeUI();
    if (!ui) return;
    engine::Node* colours = ui->getControl(kViewOptionHolder);
    engine::Node* emoticons = ui->getControl(kEmoticonHolder);
    // Old panels are removed before the own-home test, so going from the own home to another
    // family's leaves none behind.
    if (colours) colours->removeChildByTag(cFamilyCharacterViewOptionSlideUI::kTag);
    if (emoticons) emoticons->removeChildByTag(cFamilyChattingEmoticonSlideUI::kTag);
    if (!isOwnHome()) return;
    // A panel is attached only when its setup succeeds; after a failure the holder stays empty and
    // the getter returns null.
    if (colours)
        if (cFamilyCharacterViewOptionSlideUI* panel = cFamilyCharacterViewOptionSlideUI::node())
            if (panel->initFamilyPlayerColorChangePopup()) colours->addChild(panel, 0, cFamilyCharacterViewOptionSlideUI::kTag);
    if (emoticons)
        if (cFamilyChattingEmoticonSlideUI* panel = cFamilyChattingEmoticonSlideUI::node())
            if (panel->InitOpenAndClosePopup()) emoticons->addChild(panel, 0, cFamilyChattingEmoticonSlideUI::kTag);
}

void cFamilyHomeScene::outAllSlideUI() {
    if (cFamilyChattingEmoticonSlideUI* panel = getEmoticonSlideUI()) panel->outAction();
    if (cFamilyCharacterViewOptionSlideUI* panel = getViewOptionSlideUI()) panel->outAction();
}

// Action 1 brings the button back and action 2 takes it away; any other value only stops what is
// running. The return lasts t in all: for t = 0.5 the button is hidden for 0.4, then fades in over
// 0.1. The way out takes only 0.2 of t, after which the button is hidden.
void cFamilyHomeScene::sideButtonAction(const char* holder, int action, float t) {
    CCZqUILayerEx* ui = getHomeUI();
    engine::Node* layer = ui ? ui->getControl(holder) : nullptr;
    if (!layer) return;
    // Ends an earlier sequence first, as its late Hide or Show could otherwise undo the new one.
    layer->stopAllActions();
    if (action == 1)
        layer->runAction(engine::Sequence::create(engine::Hide::create(), engine::DelayTime::create(0.8f * t),
                                                  engine::Show::create(), engine::FadeIn::create(0.2f * t), nullptr));
    else if (action == 2)
        layer->runAction(engine::Sequence::create(engine::Show::create(), engine::FadeOut::create(0.2f * t),
                                                  engine::Hide::create(), nullptr));
}

void cFamilyHomeScene::SetEmoticonLayerAction(int action, float t) { sideButtonAction(kEmoticonHolder, action, t); }
void cFamilyHomeScene::SetCharacterViewOptionLayerAction(int action, float t) {
    sideButtonAction(kViewOptionHolder, action, t);
}

// Applies the two settings to the figures now in the room, the user's own following the second
// flag. Nothing is stored, so a figure that enters later is not covered by this call.
void cFamilyHomeScene::showPlayerNickNames(bool others, bool mine) {
    forEachPlayer([others, mine](cFamilyPlayer* player) {
        player->setNickNameVisible(player->isMyself() ? mine : others);
    });
}

void cFamilyHomeScene::checkMyFamilyHomeUiTutorial() {
    cFamilyManager* family = cFamilyManager::sharedClass();
    const cOption* option = cGlobal::sharedClass()->getOption();
    // Needs a full member and the tutorial option still switched on. The option is only read here,
    // not switched off.
    if (family->getFamilyStatus() != FM_STATUS_MEMBER || !option || !option->getMyFamilyHomeUiTutorial()) return;
    const cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    const int64_t master = m_visitFamilyInfo.FamMasterUID;
    // The family's master gets the welcome first, then the same tutorial as the others. Without
    // player info the welcome is left out and the tutorial still comes.
    if (me && me->GetUserInfo()->userUID == master) cMyFamilyHomeMasterWelcomePopup::show(&m_visitFamilyInfo);
    cMyFamilyHomeUiTutorial::show();
}
