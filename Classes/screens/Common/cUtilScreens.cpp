// The cUtil functions that open the screens' popups and message boxes or ask the screens'
// managers: only screens call them, so they build with the screens while the rest of cUtil
// stays with the model.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "screens/InGame/Framework/CInGameData.h"
#include "screens/InGame/Framework/CInGameSceneLink.h"
#include "ui/CCZqResizablePopupEx.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Event/cEventPopupEx.h"
#include "screens/MapRes/MapResDownloadUI.h"
#include "model/Account/OwnedItemRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/PlayerRecords.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "CStateMachine.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillRecords.h"
#include "model/GlobalTags.h"
#include "model/GuideNotice.h"
#include "cMessageBox.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "engine/Node.h"

namespace {
// Passed to GetStringForResultCode to fetch the text that both expiry checks below show through
// showExpiredBox.
constexpr int kExpiredResultCode = 1165;
constexpr int kWarningBoxType = 5;
constexpr int kGradeS = 4;
// Given to CheckAllTypeEventItemCard as the level, while the resell check that follows it gets the
// level worked out from the card.
constexpr int kAnyLevel = 999;
constexpr int kEventPopupTag = 238;
constexpr int kLosingStreakOffer = 2;  // the event popup kind queued for the room or matching
constexpr int kEventPopupOrder = 5;

cInventory* inventory() { return gGlobal ? gGlobal->getInventory() : nullptr; }
cPlayer* me() { return gGlobal ? gGlobal->GetMyPlayerInfoInLobby() : nullptr; }
// Null when the account or its inventory is missing, so callers test the result before they read a
// table.
RondelItemManager* itemTables() {
    cInventory* inv = inventory();
    return inv ? inv->getRondelItemManager() : nullptr;
}
// Prefers the row the item already holds and looks it up by SkillUID only when there is none. A
// non-null result also proves that item is non-null, which CheckLuckyItemManualSelectWarning
// relies on.
const _SKILL_UID_INFO* skillRowOf(cSkillItem* item) {
    if (!item) return nullptr;
    if (const _SKILL_UID_INFO* row = item->getSkillInfo()) return row;
    return gGlobal ? gGlobal->getSkillUIDInfo(item->GetSkillItem()->SkillUID) : nullptr;
}

// ---- expiry ----

// The equipped card or, else, the first expired lucky-item slot of a player.
bool playerHasExpired(const cPlayer* player) {
    // player is read without a test here, so both callers rule out null first. The answer does not
    // tell which item has expired.
    const USERINFO* u = player->GetUserInfo();
    if (cUtil::checkExpiredCard(u->stCharInfo.ownedItemUID, false)) return true;
    for (int i = 0; i < 4; ++i) {
        int64_t uid = 0;
        // Copied bytewise because memcpy needs no alignment of the source, while reading through
        // an int64_t pointer would.
        std::memcpy(&uid, reinterpret_cast<const char*>(&u->skillSlotinfo[i]) + offsetof(OWNED_SKILL_INFO, ownedSkillUID),
                    sizeof(uid));
        if (cUtil::checkExpiredLuckyItem(uid, false)) return true;
    }
    return false;
}

void showExpiredBox() {
    cMessageBox* box = cMessageBox::ShowZqStringMessageBoxNotAddChild(6, cUtil::GetStringForResultCode(kExpiredResultCode),
                                                                      ZqString(""));
    // The box was created without a parent, so this call is what puts it on the current scene.
    if (box) cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, -1, true);
}

// ---- enchant warnings ----

cMessageBox* warningBox(const char* key, int tag) {
    // A tag of -1 means the box gets no tag of its own; other values go to the tagged variant. The
    // result may be null, and the callers pass it on unchanged.
    cMessageBox* box = tag != -1
                           ? cMessageBox::ShowMessageBoxForPopupManagerTag(kWarningBoxType, key, nullptr, tag)
                           : cMessageBox::ShowMessageBoxForPopupManager(kWarningBoxType, key, nullptr);
    if (box) box->SetBtnText("s2333", "s2332");
    return box;
}
}  // namespace

// ---- expiry (cUtilCheck.cpp holds the checks themselves) ----

bool cUtil::checkEquipExpiredItem() {
    // Without a player nothing counts as expired here, the reverse of CheckExpiredItem.
    cPlayer* player = me();
    if (!player || !playerHasExpired(player)) return false;
    showExpiredBox();
    return true;
}

bool cUtil::CheckExpiredItem(cPlayer* player) {
    // A null player answers true, as if something had expired, but shows no box. A caller that
    // stops on true therefore stops without a message.
    if (!player) return true;
    if (!playerHasExpired(player)) return false;
    showExpiredBox();
    return true;
}

// ---- dual decks (cUtilEquipLimit.cpp) ----

cMessageBox* cUtil::showNotSettingDualDeckMessage() {
    cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(23, "v66_1039", "");
    if (!box) return nullptr;
    // The box is its own command target, so its buttons run OnCommandDualSetting on the box
    // itself.
    box->setCommandTarget(box, &cMessageBox::OnCommandDualSetting);
    box->SetBtnText("s5571", "s5572");
    // A negative answer means the popup manager did not take the box, so the caller gets null
    // instead of a pointer to a box that is not on screen.
    if (cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, tagROOM_DUAL_NOT_SETTING, true) < 0) return nullptr;
    return box;
}

// ---- enchant and select warnings, card faces (cUtilEnchant.cpp) ----

cMessageBox* cUtil::CheckCharacterCardManualSelectWarning(bool forSale, int64_t ownedUID, int tag) {
    // Null means that no warning is needed, but also that the card, its row or the tables could
    // not be found. The tests run from event card to grade to level and the first hit wins: an
    // ordinary card of grade 4 and level 3 put up for sale gets v66_1086, not the level warning
    // v66_1084.
    cInventory* inv = inventory();
    RondelItemManager* items = itemTables();
    cRondelItem* card = inv ? inv->GetItem(ownedUID) : nullptr;
    const _ITEM_INFO* row = card ? card->getItemInfo() : nullptr;
    if (!row || !items) return nullptr;
    const stRONDEL_ITEM* r = card->GetHaveItem();
    int level = items->GetCharacterCardLevel(row->characterType, r->gradeType, r->EnchantExp);
    if (CheckAllTypeEventItemCard(row->itemInfoUID, r->gradeType, kAnyLevel, false, false) != 0) {
        if (!forSale) return warningBox("v67_1085", tag);
        // Only a sale asks about the resell event, and this check takes the real level, since its
        // answer picks between the two sale texts.
        return warningBox(
            CheckResellCardEvent(row->itemInfoUID, r->gradeType, level, false) ? "v67_1082" : "v67_1083",
            tag);
    }
    if (r->gradeType >= kGradeS) return warningBox(forSale ? "v66_1086" : "v66_1085", tag);
    if (level >= 2) return warningBox(forSale ? "v66_1084" : "v66_1083", tag);
    return nullptr;
}

cMessageBox* cUtil::CheckLuckyItemManualSelectWarning(bool forSale, int64_t ownedUID, int warnKinds,
                                                      int tag) {
    // warnKinds is a bit set: 1 asks for the grade warning, 2 for the enchant warning, 3 for both
    // with grade first. With warnKinds 2, an item of grade 5 and enchantNum 0 returns null,
    // because its grade is not looked at.
    cInventory* inv = inventory();
    cSkillItem* item = inv ? inv->GetSkillItem(ownedUID) : nullptr;
    const _SKILL_UID_INFO* row = skillRowOf(item);
    if (!row) return nullptr;
    if ((warnKinds & 1) && row->itemGrade > 3) return warningBox(forSale ? "v66_1086" : "v66_1085", tag);
    if ((warnKinds & 2) && item->GetSkillItem()->enchantNum > 0)
        return warningBox(forSale ? "v66_1084" : "v66_1083", tag);
    return nullptr;
}

cCardInfoScene* cUtil::GetCardInfoSceneByFixedCardPack(const _ITEM_INFO* pack) {
    const _ITEM_INFO* card = GetCardItemInfoByFixedCardPack(pack);
    if (!card) return nullptr;
    cCardInfoScene* face = cCardInfoScene::create();
    // The grade shown comes from the pack's ProbabilityType, not from the card's own row. A face
    // that fails to initialise is not handed out.
    if (!face || !face->InitCardInfo_ItemInfo_Enchant(card, ProbabilityToGrade(pack->ProbabilityType))) return nullptr;
    return face;
}

void cUtil::ShowUnusableDefaultItemPopup() {
    cMessageBox::ShowMessageBoxForPopupManager(0, "gs3034", "gs3033");
}

// ---- offer popups (cUtilTime.cpp holds their timing) ----

void cUtil::showEventPopup(int kind) {
    cEventPopupEx* popup = cEventPopupEx::node();
    if (!popup) return;
    popup->showPopup(kind);
    cPopUpManager* popups = cPopUpManager::sharedClass();
    // This kind is queued for a given scene, while the others open at once on the current one. The
    // popup is filled by showPopup before either path takes it.
    if (kind == kLosingStreakOffer) {
        // Entry 7 of option group 10 picks the scene: 1 gives 9, and any other value gives 8.
        int scene = cGlobal::sharedClass()->GetOptionGroupValue(10, 7) == 1 ? 9 : 8;
        popups->insertOrderPopup(popup, kEventPopupOrder, scene, false, true, nullptr);
        return;
    }
    popups->instantPopupCurSceneAddChild(popup, kEventPopupTag, -1, true);
}

void cUtil::showEventPoupForInventory(int kind, bool a, bool b) {
    if (isShowEventPopupForDiamond(a, b)) showEventPopup(kind);
}

// ---- the losing-streak offer's map: the map packs are the patch manager's ----

int cUtil::getMapKindToLosingStreak() {
    // Returns -1 when there is no account or when no map passes the filters, so the result must be
    // tested before it is used as a map kind.
    if (!gGlobal) return -1;
    cGlobal::ChannelMapFlags flags{};
    const auto* channels = gGlobal->getChannelEnableMapList();
    // Only channel 0 is consulted. If it has no entry, flags stays all zero, every kind is skipped
    // and the result is -1.
    if (auto it = channels->find(0); it != channels->end()) flags = it->second;
    std::vector<int> kept;
    for (int entry = 2; entry <= 6; ++entry) {
        const int64_t kind = gGlobal->GetOptionGroupValue(10, entry);
        // The range test must come first, because kind indexes flags. Of the entries 3, 20, -1, 5
        // and 3, the values 20 and -1 drop out here. If maps 3 and 5 are enabled and downloaded,
        // kept becomes 3, 5, 3: a repeated kind holds two places in the draw.
        if (kind < 0 || kind > 17 || flags[static_cast<size_t>(kind)] == 0) continue;
        if (mapres::packs()->isNeedMapDownload(static_cast<int>(kind))) continue;
        kept.push_back(static_cast<int>(kind));
    }
    if (kept.empty()) return -1;
    // The empty case has returned already, so the upper bound is at least 0; three kept maps give
    // the bounds 0 and 2.
    return kept[static_cast<size_t>(getNewRandNum(0, static_cast<int>(kept.size()) - 1))];
}

// ---- the match's guide notice (cUtilNotice.cpp holds the others) ----

CCZqResizablePopupEx* cUtil::ShowGuideNoticeIngame(const char* text, bool closeOnOutsideTouch,
                                                   bool autoClose) {
    CCZqResizablePopupEx* popup = guidenotice::makeGuide(text, closeOnOutsideTouch, autoClose);
    if (!popup) return nullptr;
    // The match scene is a state machine that registers itself with the in-game data.
    if (auto* game = dynamic_cast<CStateMachine*>(CInGameData::sharedClass()->getSceneGame())) {
        // The earlier notice under this tag is removed before the new one is added, so notices do
        // not pile up in the match scene.
        game->removeChildWithZorderTag(kGuideNoticeIngameZTag, 0);
        game->addChildWithZorderTag(popup, kGuideNoticeIngameZTag, 0);
    }
    // The popup is returned even when there is no match scene to hold it; in that case it has not
    // been added to any parent here.
    return popup;
}
