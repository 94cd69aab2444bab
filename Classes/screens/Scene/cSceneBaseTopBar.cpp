// The scene base layer's background, title and top information bar: the layouts, the title
// layers, the currency counters and the social-point countdown.
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ui/CCZqUILayer.h"
#include "cChangeValueData.h"
#include "cSceneBase.h"
#include "client/cNet.h"
#include "cSceneManager.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/Data/GlobalGameConstants.h"
#include "ui/Text/SafeFormat.h"
#include "screens/Common/cMessageBox.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/LayoutControls.h"

namespace {

constexpr const char* kBackgroundFile = "spr/lobby_bg.zqspr";
constexpr const char* kLoginBackgroundFile = "spr/GameIntro.zqspr";
constexpr const char* kInfoBarFile = "spr/lobby_bg_infor.zqspr";
// Stands in for the counting time when the layout gives no positive delay.
constexpr float kDefaultCountTime = 0.3f;
constexpr int kCurrencyEffectZOrder = 1025;
constexpr int kCommandSound = 7;

// The title layer of each LOBBY_TITLE_ value (empty: the title shows no layer).
const char* titleLayer(int title) {
    // The layer numbers do not follow the title values: title 4 gives title_01, 0 gives title_05
    // and 5 gives title_10. Value 14 has no case and falls to the empty name.
    switch (title) {
        case 4: return "title_01";
        case 3: return "title_02";
        case 2: return "title_03";
        case 1: return "title_04";
        case 0: return "title_05";
        case 7: return "title_06";
        case 8: return "title_07";
        case 9: return "title_08";
        case 6: return "title_09";
        case 5: return "title_10";
        case 10: return "title_11";
        case 11: return "title_12";
        case 12: return "title_13";
        case 13: return "title_14";
        case 15: return "title_15";
        case 16: return "title_16";
        case 17: return "title_17";
        default: return "";
    }
}

// Each name titleLayer can return must also stand here. UpdateTitle walks this list both to hide
// and to show, so a layer missing from it would keep whatever visibility it had.
constexpr const char* kTitleLayers[] = {"title_01", "title_02", "title_03", "title_04", "title_05", "title_06",
                                        "title_07", "title_08", "title_09", "title_10", "title_11", "title_12",
                                        "title_13", "title_14", "title_15", "title_16", "title_17"};

using uilayout::setLabel;

}  // namespace

// Both layers are removed before anything is built, so the method can be called again to switch
// layouts. A null or empty name leaves that part of the screen without a layer.
void cSceneBase::BuildBaseUI(const char* bgScene, const char* inforScene) {
    removeChildByTag(tagSCENE_BASE_BG);
    removeChildByTag(tagSCENE_BASE_INFO);
    if (bgScene && *bgScene) {
        const char* file = m_SceneID == SCENE_LOGIN ? kLoginBackgroundFile : kBackgroundFile;
        if (CCZqUILayer* bg = CCZqUILayer::simpleUI(file, bgScene)) {
            std::string name = bgScene;
            // These two background scenes sit at the origin; the others are raised by 42.
            bg->setPosition(name == "lobbyBg_1" || name == "characterselect" ? engine::Vec2(0, 0) : engine::Vec2(0, 42));
            addChild(bg, -1, tagSCENE_BASE_BG);
        }
    }
    if (inforScene && *inforScene) {
        if (CCZqUILayer* bar = CCZqUILayer::simpleUI(kInfoBarFile, inforScene)) {
            bar->setCommandTarget(this, &cSceneBase::OnInforCommnad);
            addChild(bar, 1, tagSCENE_BASE_INFO);
            // Called directly once the bar is attached, so the countdown text is filled at once
            // and does not wait for a scheduled tick.
            UpdateSocialPointTime(0);
            if (CCZqSprite* glow = CCZqSprite::spriteSceneWithFile(kInfoBarFile, "myInforBg_eft")) {
                glow->aniSetPlayLoop(true);
                bar->addChild(glow);
            }
            // The counters are tied to the text controls of this bar, so they are made again
            // whenever the bar is.
            InitChangeValueData();
        }
    }
    std::string effectScene;
    // The effect scene is named after the bar's scene: a bar scene "main" would give
    // "main_currency_eff", and a null name gives "_currency_eff". The old effect layer goes in
    // either case, and a new one is added if the layout loads.
    SafeFormat::format(effectScene, "%s_currency_eff", "s", inforScene ? inforScene : "");
    removeChildByTag(tagSCENE_BASE_get_currency_effect_layer);
    if (CCZqUILayer* effects = CCZqUILayer::simpleUI(kInfoBarFile, effectScene.c_str()))
        addChild(effects, kCurrencyEffectZOrder, tagSCENE_BASE_get_currency_effect_layer);
}

void cSceneBase::BuildBaseUI3(const char* inforScene) {
    BuildBaseUI("lobbyBg_3", inforScene);
    // The two buttons are hidden after the build, because BuildBaseUI has just replaced the
    // background layer they belong to.
    setVisibleBgControl("<btn>policy1", false);
    setVisibleBgControl("<btn>policy2", false);
}

void cSceneBase::setVisibleBgControl(const char* control, bool visible) {
    CCZqUILayer* bg = getBG();
    // A missing background or control makes this a no-op, so callers need not check which layout
    // is up.
    if (engine::Node* node = bg ? bg->getControl(control) : nullptr) node->setVisible(visible);
}

void cSceneBase::UpdateTitle(int title) {
    // The titles are layers of the title sprite's scene "title": all are hidden, then the
    // title's own is shown.
    CCZqUILayer* bg = getBG();
    auto* sprite = dynamic_cast<CCZqSprite*>(bg ? bg->getControl("<scene>lobbyTitle") : nullptr);
    // Stays -1 without a background or title sprite, which skips the layer work; the trophy
    // controls are still updated below.
    const int scene = sprite ? sprite->getSceneNo("title") : -1;
    if (scene >= 0) {
        // An empty name matches no entry of the list, so a title without a layer ends with all of
        // them hidden.
        const std::string shown = titleLayer(title);
        for (const char* name : kTitleLayers) {
            const int layer = sprite->getLayerNo(scene, name);
            if (XOVERRIDELAYERINFO* info = layer >= 0 ? sprite->getOverrideLayerInfo(scene, layer) : nullptr)
                info->bHidden = shown == name ? 0 : 1;
        }
    }
    updateTrophy(title);
}

void cSceneBase::updateTrophy(int title) {
    CCZqUILayer* bg = getBG();
    if (!bg) return;
    engine::Node* league = bg->getControl("<scene>league");
    engine::Node* coupon = bg->getControl("<layer>coupon_btn");
    // The league sprite and the coupon button exclude each other: title 17 shows the first, any
    // other title the second.
    bool champion = title == 17;
    if (league) league->setVisible(champion);
    if (coupon) coupon->setVisible(!champion);
}

void cSceneBase::InitChangeValueData() {
    CCZqUILayer* bar = getInfor();
    if (!bar) return;
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // The layout can set the counting time through the delay of its updateTime layer; zero, a
    // negative value or a missing main sprite falls back to the default.
    float time = bar->GetMainSpr() ? bar->GetMainSpr()->getScriptDelay(0, "<layer>updateTime") : 0;
    if (time <= 0) time = kDefaultCountTime;
    // One row per currency shown on the bar: the text control to write, the kind of value, the tag
    // of the counter node and the currency that gives the starting amount.
    struct Counter {
        const char* control;
        INFO_VALUE_TYPE type;
        int tag;
        CURRENCY_TYPE kind;
    } counters[] = {{"<text>rondelMoney", INFO_VALUE_TYPE_RONDEL, tagSCENE_BASE_INFO_rondel_value, CURRENCY_GOLD},
                    {"<text>coin", INFO_VALUE_TYPE_DIA, tagSCENE_BASE_INFO_dia_value, CURRENCY_COIN},
                    {"<text>point", INFO_VALUE_TYPE_PIECE, tagSCENE_BASE_INFO_piece_value, CURRENCY_NEW_PIECE}};
    for (const Counter& c : counters) {
        // The counters are children of the scene layer and not of the bar, so removing the bar
        // does not remove them. Without this line a rebuild would leave a second counter under the
        // same tag.
        removeChildByTag(c.tag);
        cChangeValueData* counter = cChangeValueData::node();
        if (!counter) continue;
        // Without a lobby player the counter starts from 0.
        counter->Init(player ? player->GetHaveCurrency(c.kind) : 0, c.type, bar->getControlAsCCZqFont(c.control), time);
        addChild(counter, 0, c.tag);
    }
}

void cSceneBase::SetInforButtonEnable(bool on) {
    CCZqUILayer* bar = getInfor();
    if (!bar) return;
    // Layouts may lack some of these buttons; a missing one is skipped.
    for (const char* name : {"<btn>plus1", "<btn>plus2", "<btn>plus3", "<btn>point"})
        if (CCZqMenuItemSprite* button = bar->getControlAsCCZqMenuItemSprite(name)) button->setEnabled(on);
}

// Chooses between a running countdown and a stopped one. With fewer than 5 social points the
// per-frame update is scheduled; with 5 or more the text is set to zero and the update is removed.
void cSceneBase::SetSocialPointTime() {
    cPlayer* player = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    if (!getInfor() || !player) return;
    if (!player->IsEnoughCurrency(CURRENCY_SOCIAL, 5)) {
        // Removed before it is added, so repeated calls leave a single registration.
        unschedule(&cSceneBase::UpdateSocialPointTime);
        schedule(&cSceneBase::UpdateSocialPointTime);
        m_bIsSPTimeOn = true;
        return;
    }
    std::string text;
    SafeFormat::format(text, cStringTable::sharedClass()->getText("s1684").c_str(), "ii", 0, 0);
    setLabel(getInfor(), "<text>time", text);
    unschedule(&cSceneBase::UpdateSocialPointTime);
    m_bIsSPTimeOn = false;
}

void cSceneBase::UpdateSocialPointTime(float) {
    cGlobal* global = cGlobal::sharedClass();
    cPlayer* player = global->GetMyPlayerInfoInLobby();
    if (!getInfor() || !player) return;
    // The time left is the last charge time plus the recharge period minus the server's clock. The
    // cap keeps a charge time ahead of that clock from showing more than a full period. With 125
    // left the text gets 2 and 5; at zero or below it gets 0 and 0. The update does not unschedule
    // itself, SetSocialPointTime does that.
    int64_t remaining = player->GetUserInfo()->sPointChargedTime + SOCIAL_RECHARGE_TIME - global->getServerTime();
    if (remaining > SOCIAL_RECHARGE_TIME) remaining = SOCIAL_RECHARGE_TIME;
    int minutes = remaining > 0 ? static_cast<int>(remaining / 60) : 0;
    int seconds = remaining > 0 ? static_cast<int>(remaining % 60) : 0;
    std::string text;
    SafeFormat::format(text, cStringTable::sharedClass()->getText("s1684").c_str(), "ii", minutes, seconds);
    setLabel(getInfor(), "<text>time", text);
}

void cSceneBase::OnInforCommnad(engine::Node*, void* command) {
    cGlobal* global = cGlobal::sharedClass();
    // The command arrives as the pressed control's name in a C string. Presses before login, or
    // while the script system reports its out-game layer, are dropped.
    if (!command || !global->getIsLogin()) return;
    if (g_pScriptSystem && g_pScriptSystem->getIsOutGameLayer()) return;
    const std::string name = static_cast<const char*>(command);
    static const char* const kButtons[] = {"<btn>plus1", "<btn>plus2", "<btn>plus3", "<btn>point"};
    // Holds the button's place in kButtons counted from 1; 0 means that the command is none of the
    // four.
    int pressed = 0;
    for (int i = 0; i < 4; ++i)
        if (name == kButtons[i]) pressed = i + 1;
    cPlayer* me = global->GetMyPlayerInfoInLobby();
    if (cSceneManager::sharedClass()->getCurSceneID() == SCENE_ROOM && me && me->GetMatchState()[cPlayer::kMatchRoomState] == 2) {
        // A ready player leaves the ready state first; the room opens the shop on the answer.
        if (pressed) {
            setInforButtonState(pressed);
            // The local state changes before the server answers, so while it stays at 1 another
            // press takes the ordinary path below.
            me->GetMatchState()[cPlayer::kMatchRoomState] = 1;
            cNet::sharedClass()->SendCS_READY(me->GetUserInfo()->UNum, me->GetPlayerColorIndex(), 1);
        } else if (name == "<btn>gauge") {
            setInforButtonState(0);
            NextLevelInfo();
        }
        return;
    }
    setInforButtonState(0);
    cSoundManager::sharedClass()->PlaySE(kCommandSound, false);
    // The pending class enchant blocks the shop buttons alone; the gauge command still gets
    // through to its reward.
    if (pressed && global->getTryAgainClassEnchant()) {
        cMessageBox::ShowMessageBox(6, "s4480", nullptr);
        return;
    }
    // The rows follow the order of kButtons, so the two tables must change together: plus1 is
    // pressed 1 and opens row 0, tabs 1 and 8, while point is pressed 4 and opens row 3, tabs 3
    // and 1.
    struct Tab {
        int main;
        int sub;
    } tabs[] = {{1, 8}, {1, 6}, {1, 7}, {3, 1}};
    if (pressed) showItemShopPopup(tabs[pressed - 1].main, tabs[pressed - 1].sub);
    else if (name == "<btn>gauge") LevelUpReward();
}
