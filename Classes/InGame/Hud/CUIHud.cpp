/*
 * Builds a player's HUD layer and keeps the values handed to it. Creation goes through node, whose
 * init clears the money and rank counters by way of resetState; create then adds the two player
 * numbers. Later, doHud replaces the server number and sets the position, and setHud stores the
 * rank. Several getters return null or an empty string, so their callers have to test what they
 * get.
 */
#include "InGame/CUIHud.h"

#include "InGame/CCZqPopupX.h"

CUIHud* CUIHud::node() {
    auto* hud = new CUIHud();
    if (!hud->init()) {
        // Init failed before autorelease, so the reference from new is still ours to give back.
        hud->release();
        return nullptr;
    }
    hud->autorelease();
    return hud;
}

CUIHud* CUIHud::create(int serverPNum, int clientPNum) {
    CUIHud* hud = node();
    // Null from node passes straight through to the caller. The numbers go in after init, once the
    // counters are cleared.
    if (hud) {
        hud->m_ServerPNum = serverPNum;
        hud->m_ClientPNum = clientPNum;
    }
    return hud;
}

CUIHud::~CUIHud() = default;

bool CUIHud::init() {
    // The base layer must be ready first; if it fails, the counters are not touched and node
    // returns null.
    if (!CCZqLayer::init()) return false;
    resetState();
    return true;
}

// Clears the counters only. The player numbers and the position are left out, so a HUD that is
// reset still belongs to the same player.
void CUIHud::resetState() {
    // Targets, shown amounts and steps are cleared together; clearing just one group would leave a
    // shown amount apart from its target.
    m_TargetAsset = m_TargetTotalAsset = m_TargetBankMoney = 0;
    m_ShownAsset = m_ShownTotalAsset = m_ShownBankMoney = 0;
    m_AssetStep = m_TotalAssetStep = m_BankMoneyStep = 0;
    // The stored and the shown rank start equal, both at 0.
    m_Rank = m_ShownRank = 0;
}

// Looked up by tag on each call and not cached, so a removed popup is not returned later. Null
// when no child has the tag or the child is not a CCZqPopupX. The reference is borrowed: the
// caller does not release it.
CCZqPopupX* CUIHud::getHudPopup() const { return dynamic_cast<CCZqPopupX*>(getChildByTag(TAG_HUD_MAIN)); }
CCZqPopupX* CUIHud::GetHudButton() const { return nullptr; }
CCZqPopupX* CUIHud::createHudPopup(int) { return nullptr; }

ZqString CUIHud::getHudMSceneName(int) { return ZqString(); }
void CUIHud::setDefaultHud(const _ITEM_INFO*, CCZqPopupX*, cPlayer*) {}
ZqString CUIHud::getHudBtnMSceneName() { return ZqString(); }
// Stores two values and ignores the item and the flag: with serverPNum 2 and position 1,
// m_ServerPNum becomes 2 and m_Position 1. The client number stays as create or setClientPNum left
// it.
void CUIHud::doHud(const _ITEM_INFO*, int serverPNum, int position, bool) {
    m_ServerPNum = serverPNum;
    m_Position = position;
}
// Only the rank is taken, as given and with no range check; m_ShownRank keeps its value, so the
// two may differ after this call.
void CUIHud::setHud(cPlayer*, int64_t, int rank, bool) { m_Rank = rank; }
void CUIHud::setAsset(int64_t) {}
void CUIHud::setZombieKingAttackDamage(int) {}
void CUIHud::setTotalAsset(int64_t) {}
void CUIHud::setBankMoney(int64_t) {}
void CUIHud::setRanking() {}
int CUIHud::getTurnOrderNum() { return 1; }
// Returns the amount behind shown without changing it: 500 stays 500. That pointer must not be
// null, while the other two arguments are not used.
int64_t CUIHud::calAniMoney(int64_t*, int64_t* shown, int64_t) { return *shown; }
void CUIHud::onCommand(engine::Node*, void*) {}
ZqString CUIHud::getPopularPointRecvEffect(int) { return ZqString(); }
ZqString CUIHud::getPopularPointBubble(int) { return ZqString(); }

void CUIHud::update(float) {}
void CUIHud::setTurn(int64_t) {}
void CUIHud::setHudScale(int) {}
void CUIHud::ChangeHudButtonScale(float, float) {}
void CUIHud::updateRank() {}
engine::Node* CUIHud::getRankSpr() { return nullptr; }
void CUIHud::FirstHudStartLogic() {}
void CUIHud::FirstMoveEndCallBack(engine::Node*) {}
void CUIHud::setExitBtnVisible(bool) {}
void CUIHud::setBadNetworkFlag(bool) {}
void CUIHud::setAutoPlayer(char) {}
void CUIHud::setAttackBtnEnabled(bool) {}
void CUIHud::SetIsHudTouchEnable(bool) {}
void CUIHud::setSelectArrowVisible(bool) {}
void CUIHud::RemoveSelectArrow() {}
void CUIHud::showNextTurnForDualControl() {}
void CUIHud::removeNextTurnForDualControl() {}
engine::Vec2 CUIHud::getThrowDiceStartPosition() { return engine::Vec2(); }
void CUIHud::SetObjectScaleByHud(engine::Node*) {}
void CUIHud::setRecursiveBtnEnable(engine::Node*, bool) {}
// The int passed by reference is not written, so it still holds what the caller put there.
bool CUIHud::checkSharedTeamSkill(int, int&) { return false; }
void CUIHud::setHudTeamState(enHudTeamState) {}
bool CUIHud::getIsShowObjectPopularPoint() const { return false; }
void CUIHud::setIsVisibleHudTeamSprite(CCZqPopupX*, const char*, bool) {}
void CUIHud::initHudTeam(CCZqPopupX*) {}
void CUIHud::initHudTeamSkill(CCZqPopupX*) {}
void CUIHud::setIsVisibleHudTeamSkill(CCZqPopupX*, bool) {}
void CUIHud::updateHudTeamPopularPoint() {}
void CUIHud::updateHudTeamSpritePopularPoint(const char*) {}
void CUIHud::updateHudTeamSkillPopularPoint() {}
void CUIHud::setHudPopularPoint() {}
void CUIHud::addRecvPopularPointContainer(const char*) {}
void CUIHud::removeRecvPopularPointContainer() {}
void CUIHud::clearRecvPopularPointContainer() {}
void CUIHud::playHudPopularPointRecvEffect() {}
void CUIHud::playPopularPointNickNameEffect() {}
void CUIHud::callbackNickNameEffect(engine::Node*) {}
void CUIHud::callbackPopularPointRecvDelay(engine::Node*) {}
void CUIHud::ShowFailSendCheerupPointPopEffect(int) {}
void CUIHud::callbackClosePopularPointInfo(engine::Node*) {}
void CUIHud::setEnableCheerUpBtn() {}
void CUIHud::setHudObserverUserCount() {}
void CUIHud::observeUserCountInfo(engine::Node*) {}
void CUIHud::setEnableObserverListButton(bool) {}
void CUIHud::setMuteChatInterface() {}
void CUIHud::ShowChatButton(bool) {}
void CUIHud::ShowNewSpr(bool) {}
void CUIHud::UpdateImoticonState() {}
void CUIHud::ToggleImoticonState() {}
bool CUIHud::getDisableImoticon() { return false; }
void CUIHud::UpdateRecordUI() {}
void CUIHud::onRecording(engine::Node*, void*) {}
void CUIHud::AddLuckyItemEffect(const ACTIVE_SKILL_INFO&, int) {}
void CUIHud::AddLuckyItemEffect(int, int, int, int, int) {}
void CUIHud::RemoveLuckyItemEffect(ACTIVE_SKILL_INFO) {}
void CUIHud::RemoveLuckyItemEffect(int, int, int) {}
void CUIHud::viewLuckyitemEffect(const ACTIVE_SKILL_INFO&, int) {}
void CUIHud::viewGrowLuckyitemEffect(int, int, int, int) {}
engine::Node* CUIHud::setluckyitemEffect(const ACTIVE_SKILL_INFO&, int, const char*, int) { return nullptr; }
engine::Node* CUIHud::setGrowluckyitemEffect(int, int, int, const char*) { return nullptr; }
void CUIHud::callbackLuckyItemEffectEnd(engine::Node*) {}
void CUIHud::playEffectDoubleBooster() {}
void CUIHud::playEffectSalaryBooster() {}
void CUIHud::viewAlertMessage(const char*) {}
CCZqPopupX* CUIHud::setAlertMessage(const char*, const char*, const char*, bool) { return nullptr; }
void CUIHud::setAdventureLevel(int) {}
void CUIHud::setAttackValue(int) {}
CCZqPopupX* CUIHud::setAttackUI(const char*, int) { return nullptr; }
CCZqPopupX* CUIHud::setDemageEffect(const char*, int, bool, bool) { return nullptr; }
void CUIHud::viewDemageEffect(bool, int) {}
void CUIHud::aniDamage2XEffect(engine::Node*) {}
CCZqPopupX* CUIHud::showAttackInfo(int) { return nullptr; }
void CUIHud::energyRecovery(int, int, int, int) {}
void CUIHud::energyEffectEnable(bool, int) {}
void CUIHud::checkMyStruct(const char*, int) {}
void CUIHud::setCurrencyHaveInfo() {}
void CUIHud::updateCurrencyHaveInfo() {}
void CUIHud::callbackCurrencyHaveEffectEnd(engine::Node*) {}
void CUIHud::writeMoneyText(const char*, int64_t, int, bool) {}
void CUIHud::callbackBackMoveEnd(engine::Node*) {}
void CUIHud::callbackBoosterEnd(engine::Node*) {}
