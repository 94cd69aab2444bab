/*
 * Builds the channel items and holds the behaviour they share, from ticket text and level cover to
 * the way into a channel. The factory picks the class by seed, and SeedLayerItem::init loads the
 * layout before it stores the seed and button name that the later steps read. A tap arrives in
 * _OnCommand, which either flips a protection check box or goes on to onClassEnter. That runs the
 * protection, seed and tutorial checks in turn and hands over to the class select scene only when
 * none of them stops it.
 */
#include "SeedLayerItem.h"

#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqSprite.h"
#include "ChampSeedLayerItem.h"
#include "ChannelUi.h"
#include "JackpotSeedLayerItem.h"
#include "model/League/cLeagueManager.h"
#include "screens/Lobby/cClassSelectScene.h"
#include "screens/Lobby/cCloverRPDefence.h"
#include "screens/Scene/cSceneManager.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "ui/Text/SafeFormat.h"
#include "model/cSoundManager.h"
#include "model/cTutorialManager.h"
#include "model/cUtil.h"
#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"

namespace {
constexpr int kClickSound = 7;
constexpr int kJackpotTutorial = 16;

// The text key and count of a seed's tickets; false for a seed without tickets.
bool ticketOf(int seed, const USERINFO& user, const char*& key, int64_t& count) {
    // Seeds 2, 4, 5 and 6 share one text key and differ only in the count. For a seed without
    // tickets key and count stay untouched, so the caller must test the result before using them.
    switch (seed) {
    case 1: key = "s1677"; count = user.BusinessTicketCount; return true;
    case 2: key = "s1678"; count = user.FirstTicketCount; return true;
    case 4: key = "s1678"; count = user.PKvipTicketCount; return true;
    case 5: key = "s1678"; count = user.PKvvipTicketCount; return true;
    case 6:
        key = "s1678";
        // The cast comes before the addition, so the two champion counts are summed in 64 bits.
        count = static_cast<int64_t>(user.iChampionTicketCount) + user.iChampionTicketCount_Gold;
        return true;
    default: return false;
    }
}
}  // namespace

SeedLayerItemValue* SeedLayerItemValue::createSeedLayerItem(int seed, int tag, const char* file,
                                                            const char* itemScene, const char* buttonName) {
    if (seed == 5) return nullptr;
    if (seed == 6)
        return ChampSeedLayerItem::create(seed, tag, file, itemScene, buttonName,
                                          cLeagueManager::sharedClass()->getLeagueID(LEAGUE_SEASON_CHAMPION));
    if (seed == 4) return JackpotSeedLayerItem::create(tag, file, itemScene);
    return SeedLayerItem::create(seed, tag, file, itemScene, buttonName);
}

std::string SeedLayerItemValue::buttonNameOfSeed(int seed) {
    switch (seed) {
    case 0: return "<btn>econo";
    case 1: return "<btn>business";
    case 2: return "<btn>first";
    case 4: return "<btn>VIP";
    case 5: return "<btn>VVIP";
    default: return std::string();
    }
}

// Seeds without a button name, such as 3 and 6, give null here. The callers cast the result and
// test it, so they need no seed check of their own.
engine::Node* SeedLayerItemValue::getEnterButton() const {
    return m_buttonName.empty() ? nullptr : getControl(m_buttonName.c_str());
}

void SeedLayerItemValue::setPressScale() {
    // ScaleBy is relative to the present scale: a button at 0.8 grows to 0.808 over 0.6 seconds.
    if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(getEnterButton()))
        button->setSelectedAction(engine::EaseElasticOut::create(engine::ScaleBy::create(0.6f, 1.01f, 1.01f)));
}

bool SeedLayerItemValue::scriptHoldsTouches() {
    return CScriptMgr::sharedClass()->GetUseOutGameScript() && g_pScriptSystem && g_pScriptSystem->getHoldTouch();
}

void SeedLayerItemValue::setEnableEnterButton(bool enabled) {
    auto* button = dynamic_cast<engine::MenuItem*>(getEnterButton());
    if (!button) return;
    // The tint returns to white whether the button is being enabled or disabled, so a colour set
    // on it earlier is lost.
    button->setColor(engine::Color3B::WHITE);
    button->setEnabled(enabled);
}

void SeedLayerItemValue::updateTicketCount() {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // Without a lobby player, or for a seed without tickets, the text on the layer stays as it
    // was.
    if (!me) return;
    const char* key = nullptr;
    int64_t count = 0;
    if (!ticketOf(m_seedType, *me->GetUserInfo(), key, count)) return;
    std::string shown;
    const std::string format = channelui::text(key);
    // If formatting fails, the raw text is shown with its placeholder instead of a blank label.
    if (!SafeFormat::format(shown, format.c_str(), "i", static_cast<int>(count))) shown = format;
    channelui::write(this, "<_text>myticket", shown);
}

void SeedLayerItemValue::updateUserLevelDisableEnterCover() {
    // The result is kept for getLevelAllowed, which therefore answers for the level at the last
    // call; call this again after the player's level changes.
    m_levelAllowed = cUtil::checkEnterRoomAccount(m_seedType, cGlobal::sharedClass()->GetMyLevel());
    channelui::show(this, "<scene>disCover", !m_levelAllowed);
    if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(getEnterButton()))
        if (CCZqSprite* normal = button->getNormalSprite()) normal->stopAnimation();
    std::string level = channelui::text("v65_gs0047");
    ReplaceAll(level, "##ENTRYLEVEL##", std::to_string(cUtil::getEnterRoomAcountMinLevel(m_seedType)));
    channelui::write(this, "<_text>open_level", level);
}

bool SeedLayerItemValue::protectionAllowsEntry() const {
    // checkError returns true when entry must stop, hence the negation.
    return !cCloverRPDefence::checkError(cCloverRPDefence::getIsCloverRPDefenceUse(m_seedType, false), m_seedType,
                                         true);
}

// True means that EnterClassLogic was called; every false return leaves the player on the
// selection screen.
bool SeedLayerItemValue::onClassEnter() {
    cSceneManager* scenes = cSceneManager::sharedClass();
    if (scenes->getCurSceneID() != SCENE_CLASS_SELECT) return false;
    auto* scene = dynamic_cast<cClassSelectScene*>(scenes->getCurScene());
    if (!scene) return false;
    if (!protectionAllowsEntry()) return false;
    if (m_seedType == 4 || m_seedType == 5) {
        if (!scene->CheckSeedCondition(m_seedType)) return false;
        cTutorialManager* tutorials = cTutorialManager::sharedClass();
        // Until this tutorial is cleared, a tap starts it and ends there; entering takes another
        // tap afterwards.
        if (!tutorials->GetTutorialClear(kJackpotTutorial)) {
            tutorials->playTutorial(kJackpotTutorial, 0, 0);
            return false;
        }
    }
    scene->EnterClassLogic(m_seedType, false);
    return true;
}

SeedLayerItem* SeedLayerItem::create(int seed, int tag, const char* file, const char* itemScene,
                                     const char* buttonName) {
    auto* item = new SeedLayerItem;
    if (!item->init(seed, tag, file, itemScene, buttonName)) {
        delete item;
        return nullptr;
    }
    // The caller gets no reference of its own: it must add the item to a parent or retain it to
    // keep it.
    item->autorelease();
    return item;
}

// The last parameter is ignored; the button name is derived from the seed below.
bool SeedLayerItem::init(int seed, int tag, const char* file, const char* itemScene, const char*) {
    std::string scene = itemScene ? itemScene : "";
    // With auto match off, seeds up to 3 first try a variant of the scene: "item" becomes
    // "item_n".
    if (!cGlobal::sharedClass()->CheckAutoMatchOn() && seed <= 3) scene += "_n";
    if (!initWithMultiSceneOfFile(file, scene.c_str())) {
        // A file without the "_n" scene falls back to the plain one. When no suffix was added the
        // names are equal, so the same load is not tried twice.
        if (scene == (itemScene ? itemScene : "") || !initWithMultiSceneOfFile(file, itemScene)) return false;
    }
    // Seed and button name must be set before setPressScale and the level cover update, since both
    // look up the button by that name and the cover also reads the seed.
    m_seedType = seed;
    m_buttonName = buttonNameOfSeed(seed);
    setTag(tag);
    setCommandTarget(this, &SeedLayerItem::_OnCommand);
    setPressScale();
    updateUserLevelDisableEnterCover();
    return true;
}

void SeedLayerItem::_OnCommand(engine::Node*, void* data) {
    if (scriptHoldsTouches()) return;
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    // The box name tells the state being left, so tapping an "on" box passes false and an "off"
    // box true. A control with any other name enters the channel.
    if (channelui::startsWith(name, "<_btn>check_on_"))
        cCloverRPDefence::updateCheckCloverRPDefence(name, false);
    else if (channelui::startsWith(name, "<_btn>check_off_"))
        cCloverRPDefence::updateCheckCloverRPDefence(name, true);
    else
        onClassEnter();
}
