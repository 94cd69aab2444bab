// The lobby's messages about the own account: the whole record, currencies and game counters,
// the card and lucky-item inventories, tickets, nickname, options, the daily card gift and a
// few single values. Each handler reads its whole body first (a short body is ignored) and then
// refreshes whichever screen shows the changed values.
#include <cstring>
#include <string>
#include <vector>

#include "wire/AnswerReaders.h"
#include "wire/CCommMsg.h"
#include "client/cNet.h"
#include "wire/NetProtocol.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqUILayer.h"
#include "model/Card/cAlbumManager.h"
#include "screens/Card/cCardBuyScene.h"
#include "screens/Card/cCharacterCardScene.h"
#include "screens/CharCreate/cNameInputPopup.h"
#include "LobbyMessageReader.h"
#include "cClassSelectScene.h"
#include "cLobbyScene.h"
#include "screens/League/cJackpotLeagueScene.h"
#include "screens/League/cTreasureInGameScene.h"
#include "screens/LuckyItem/cDiceScene.h"
#include "screens/LuckyItem/cLuckyItemInvenScene.h"
#include "screens/LuckyItem/cLuckyMileageSystem.h"
#include "screens/Room/cMagicItemPopup.h"
#include "screens/Room/cRoomItemScene.h"
#include "screens/Room/cRoomScene.h"
#include "screens/Shop/cItemShopTabPopup.h"
#include "model/Shop/cNewPieceShop.h"
#include "screens/Shop/cPieceZzimItemNoticePopup.h"
#include "screens/Shop/cShopPuzzleLayer.h"
#include "screens/Shop/cVipManager.h"
#include "model/Social/cSNSManager.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cItemBuffManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/CNewSignManager.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/SkillManager.h"
#include "model/GlobalTags.h"
#include "model/LocalizeUtils.h"
#include "model/PopupOrders.h"
#include "screens/Common/cMessageBox.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {

// The platform game service's event ids for dia moving up and down (its configuration).
constexpr const char* kGameServiceDiaDecrease = "DIA_DECREASE";
constexpr const char* kGameServiceDiaIncrease = "DIA_INCREASE";
// RecvVipPeriodItem asks LocalizeUtils::IsEnableFuncID about this id and drops its message when
// the answer is no.
constexpr int kPeriodItemFeature = 17;
// Width of the name field in the nickname message: up to 64 bytes of text and a terminator.
constexpr int kNickNameBytes = 65;
constexpr int kCardGiftPackKind = 3;
// Compared with the first value of the shop popup's tab info; on another tab refreshWishPanel
// changes nothing.
constexpr int kPieceShopTab = 3;

using Body = LobbyMessageReader;

cGlobal* global() { return cGlobal::sharedClass(); }
// Hands out the live record, not a copy, so a handler that needs an old value must save it before
// writing. Null means there is no lobby player, and callers then leave the account record alone.
USERINFO* ownRecord() {
    cPlayer* player = global()->GetMyPlayerInfoInLobby();
    return player ? player->GetUserInfo() : nullptr;
}
SCENE currentSceneID() { return cSceneManager::sharedClass()->getCurSceneID(); }
cSceneBase* currentScene() { return cSceneManager::sharedClass()->getCurScene(); }
void refreshBaseBar(bool effect) {
    if (cSceneBase* scene = currentScene()) scene->UpdateBaseUI(effect);
}

// Snapshot of three totals. A handler takes one before it changes the live record, and trackUsage
// compares it with the totals found afterwards.
struct CurrencyNote {
    int64_t dia = 0, gold = 0, clover = 0;
};

// Without a lobby player the totals stay 0, so two such snapshots are equal and nothing gets
// reported.
CurrencyNote noteCurrencies() {
    CurrencyNote note;
    if (cPlayer* player = global()->GetMyPlayerInfoInLobby()) {
        note.dia = player->GetHaveCurrency(CURRENCY_COIN);
        note.gold = player->GetHaveCurrency(CURRENCY_GOLD);
        note.clover = player->GetHaveCurrency(CURRENCY_SOCIAL);
    }
    return note;
}

// Reports the currencies the player spent (and a dia rise to the game service).
void trackUsage(const CurrencyNote& before) {
    // Read afresh here, so trackUsage must be called after the new totals are in the record;
    // called earlier, both snapshots would match. Dia going from 500 to 450 sends DIA_USE and the
    // decrease event, while 450 to 500 sends just the increase event.
    const CurrencyNote after = noteCurrencies();
    if (after.dia < before.dia) {
        cUtil::AdjustTrackEvent("DIA_USE", 0);
        cUtil::GpgTrackEventSubmit(kGameServiceDiaDecrease);
    } else if (after.dia > before.dia) {
        cUtil::GpgTrackEventSubmit(kGameServiceDiaIncrease);
    }
    // Gold and clover are reported when they fall; a rise passes silently.
    if (after.gold < before.gold) cUtil::AdjustTrackEvent("GOLD_USE", 0);
    if (after.clover < before.clover) cUtil::AdjustTrackEvent("CLOVER_USE", 0);
}

// A rise of new pieces outside the match scenes, with a piece wished for, shows the wished-piece
// notice.
void noticeWishedPieces(int64_t before, int64_t after) {
    const SCENE scene = currentSceneID();
    if (scene == SCENE_INGAME || scene == SCENE_TREASURE_INGAME) return;
    // Going from 10 to 12 pieces with a product wished for shows the notice; 12 to 12 or 12 to 10
    // does not. The popup is given the old count, which is why callers have to save it before they
    // overwrite the record.
    if (after > before && cNewPieceShop::sharedClass()->getShopPieceZzimIndex() > 0)
        cPieceZzimItemNoticePopup::showPopup(before);
}

// The record must not be null. A missing inventory counts as not owning the card, just like a uid
// the inventory does not know. Both callers can answer a false result with the disconnect box.
bool ownsEquippedCard(const USERINFO* info) {
    cInventory* inventory = global()->getInventory();
    return inventory && inventory->GetItem(info->stCharInfo.ownedItemUID);
}

// The piece tab of an open item shop shows the wished product against the new count.
void refreshWishPanel() {
    // The popup, its tab and the puzzle page are checked in turn, so the call does no harm while
    // the shop is closed.
    cItemShopTabPopup* shop = cItemShopTabPopup::getCurrentScenePopup();
    if (!shop || shop->getTabInfo().first != kPieceShopTab) return;
    cShopPuzzleLayer* page = shop->getShopPuzzleLayer();
    if (!page) return;
    // The wished product is set first, and the gauge and the slot buttons are then updated from
    // that state.
    page->SetZzimItem(cNewPieceShop::sharedClass()->getShopPieceZzimIndex());
    page->UpdateZzimUIGauge();
    page->UpdateSlotItemZzimBtn();
}

}  // namespace

// Puts the daily card and its lucky item into the inventory, registers the pair through SetDaily,
// then decides for each of the two whether it stays and whether its "new" mark is set. The two
// decisions do not depend on each other.
void cLobbyScene::RecvResultDailyCharacterCard(char* data, int length) {
    SC_RESULT_DAILY_CHARACTER_CARD answer;
    if (!readAnswer(answer, data, length)) return;
    // Both records arrive as raw bytes and are copied over the structs below, so the struct sizes
    // must equal the wire sizes. A field added to either struct stops the build here instead of
    // shifting the data.
    static_assert(sizeof(stRONDEL_ITEM) == SC_RESULT_DAILY_CHARACTER_CARD::CARD_RECORD_SIZE,
                  "the daily card record");
    static_assert(sizeof(OWNED_SKILL_INFO) == SC_RESULT_DAILY_CHARACTER_CARD::EXTRA_RECORD_SIZE,
                  "the daily lucky item");
    const int64_t dailyKey = answer.n64CardUID;
    stRONDEL_ITEM card{};
    OWNED_SKILL_INFO lucky{};
    std::memcpy(&card, answer.cardRecord, sizeof card);
    std::memcpy(&lucky, answer.extraRecord, sizeof lucky);
    cInventory* inventory = global()->getInventory();
    if (!inventory) return;
    cRondelItem* added = inventory->AddItem(&card, true);
    cSkillItem* addedLucky = inventory->AddSkillItem(&lucky);
    // AddItem and AddSkillItem can return null; the pair is registered only when both entries
    // exist.
    if (added && addedLucky) SetDaily(dailyKey, added, addedLucky);
    cAlbumManager::sharedClass()->UpdateAlbumManager();
    cOption* option = global()->getOption();
    // A card with uid 0 does not stay in the inventory: it is taken out again under key 0, the
    // server gets its answer, and the new-card mark is cleared. Another uid keeps the card and
    // sets the mark.
    if (card.OwnedItemUID == 0) {
        inventory->DelItem(0);
        cNet::sharedClass()->SendCS_CURRENCY_ADDED_ANS();
        // The option is written and saved only when the mark really changes, which spares a save
        // for each daily card.
        if (option && option->getNewCharacterCard()) {
            option->setNewCharacterCard(false);
            option->SaveData();
        }
    } else if (option && !option->getNewCharacterCard()) {
        option->setNewCharacterCard(true);
        option->SaveData();
    }
    SkillManager* skills = global()->getSkillManager();
    // Without a skill manager or a matching skill entry the pointer is null, and the lucky item is
    // then treated as one that stays.
    const _SKILL_UID_INFO* skill = skills ? skills->GetSkillUIDInfo(lucky.SkillUID) : nullptr;
    // A lucky item of this kind is removed again by its own uid and answered to the server, and
    // the new mark for lucky items goes off. Other kinds stay and turn the mark on.
    if (skill && skill->skillKind == 2) {
        inventory->DelSkillItem(lucky.ownedSkillUID);
        cNet::sharedClass()->SendCS_CURRENCY_ADDED_ANS();
        CNewSignManager::sharedClass()->setNewLuckyItem(false);
    } else {
        CNewSignManager::sharedClass()->setNewLuckyItem(true);
    }
}

void cLobbyScene::RecvRandomGoldCard(char* data, int length) {
    Body r(data, length);
    const int32_t cardId = r.take<int32_t>();
    if (!r.ok()) return;
    // The id is stored in whatever scene is showing; the scene test below concerns the popup
    // alone.
    if (USERINFO* info = ownRecord()) info->RandomGoldCardID = cardId;
    // The drawn card is revealed where it was bought (an angel card purchase shows its
    // message instead).
    const int scene = cSceneManager::sharedClass()->getCurSceneID();
    if (scene == SCENE_ROOM || scene == SCENE_CHAMPION_LEAGUE) {
        cMagicItemResultPopup* popup = cMagicItemResultPopup::node();
        const ROOMINFO* room = global()->getRoomInfo();
        // Outside a known room the map kind is passed as 0. The popup is attached only if it was
        // created and its setup succeeded.
        if (popup && popup->InitMagicItemResultPopup(true, room ? room->mapKind : 0))
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(popup, tagPOPMGR_instant_cMagicItemPopup, true);
    }
    // Cleared on each complete message, also where no popup was shown, so the flag does not carry
    // over to the next draw.
    global()->setIsAngelCardResult(false);
}

void cLobbyScene::RecvItemRemoved(char* data, int length) {
    Body r(data, length);
    const int64_t uid = r.take<int64_t>();
    if (!r.ok()) return;
    if (cInventory* inventory = global()->getInventory()) inventory->DelItem(uid);
}

// Replaces the whole own record in one copy. What the refreshes need to compare, such as
// currencies, new pieces and the equipped dice, is therefore saved first.
void cLobbyScene::RecvUserInfo(char* data, int length) {
    Body r(data, length);
    USERINFO fresh{};
    // The body is read straight into the struct, so the layout of USERINFO is the wire format:
    // moving or resizing a member breaks this message.
    r.bytes(&fresh, sizeof fresh);
    USERINFO* info = ownRecord();
    if (!r.ok() || !info) return;
    const CurrencyNote before = noteCurrencies();
    const int64_t oldNewPiece = info->newPiece;
    const int32_t oldDice = info->stCharInfo.EquipDiceItemInfoUID;
    const int32_t oldDiceEnchant = info->stCharInfo.EquipDiceEnchantNum;
    // From here on info shows the new values; the old ones survive only in the locals above.
    std::memcpy(info, &fresh, sizeof fresh);
    if (currentScene()) {
        // The bar plays its effect only if the number of new pieces differs from before.
        refreshBaseBar(info->newPiece != oldNewPiece);
        // During character creation the equipped card must already be in the inventory. If it is
        // not, the disconnect box appears and the handler ends, without screen refresh or usage
        // report, though the new record stays in place.
        if (currentSceneID() == SCENE_CHARCREATE && !ownsEquippedCard(info)) {
            cNet::sharedClass()->ShowMessageBoxDisconnect(13, 0, "", "");
            return;
        }
        // The casts form a chain, so at most one of room, card scene and dice scene is refreshed;
        // in another scene just the bar changes.
        if (auto* room = dynamic_cast<cRoomScene*>(currentScene())) {
            room->UpdatePlayerInfo();
            if (cRoomItemScene* items = room->getRoomItemScene()) items->UpdateEquip();
        } else if (auto* cards = dynamic_cast<cCharacterCardScene*>(currentScene())) {
            cards->UpdateEquipCard();
            cards->CheckLimitEquipSkill();
        } else if (auto* dice = dynamic_cast<cDiceScene*>(currentScene())) {
            const int32_t newDice = info->stCharInfo.EquipDiceItemInfoUID;
            const int32_t newDiceEnchant = info->stCharInfo.EquipDiceEnchantNum;
            // The dice view is rebuilt when the dice or its enchant number changed, not on each
            // record that arrives.
            if (newDice != oldDice || newDiceEnchant != oldDiceEnchant) dice->UpdateEquipDice(true, false);
        }
        const int64_t newPiece = info->newPiece;
        noticeWishedPieces(oldNewPiece, newPiece);
    }
    trackUsage(before);
}

// Takes game counters and currencies without the rest of the record. The body is 8 counters of 4
// bytes, 11 values of 8 bytes, 8 skipped bytes and one last value, 136 bytes together.
void cLobbyScene::RecvMentalityReward(char* data, int length) {
    Body r(data, length);
    int32_t counters[8];
    for (int32_t& c : counters) c = r.take<int32_t>();
    int64_t values[13];
    for (int i = 0; i < 11; ++i) values[i] = r.take<int64_t>();
    // These 8 bytes lie between the piece total and the new-piece total. Without the skip,
    // newPiece would be read at offset 120 instead of 128.
    r.skip(8);
    values[11] = r.take<int64_t>();
    USERINFO* info = ownRecord();
    if (!r.ok() || !info) return;
    // Both old states must be taken before the assignments below, which write into the same live
    // record.
    const CurrencyNote before = noteCurrencies();
    const int64_t oldNewPiece = info->newPiece;
    // The index is the position in the message, so these assignments and the reads above have to
    // change together.
    info->WinNum = counters[0];
    info->LooseNum = counters[1];
    info->iTeamWinNum = counters[2];
    info->iTeamLooseNum = counters[3];
    info->iDayWinNum = counters[4];
    info->iDayLooseNum = counters[5];
    info->winConsecutive = counters[6];
    info->ALGPoint = counters[7];
    info->tUserMoney = values[0];
    info->Coin = values[1];
    info->Coin_P = values[2];
    info->sPoint = values[3];
    info->sPoint_P = values[4];
    info->sPointChargedTime = values[5];
    info->Gold = values[6];
    info->Gold_P = values[7];
    info->mysticPowder = values[8];
    info->tLuckyMileage = values[9];
    info->piece = values[10];
    info->newPiece = values[11];
    // Runs after tLuckyMileage is stored, so that the mileage system can work with the new total.
    cLuckyMileageSystem::sharedClass()->UpdateLuckyMileage();
    if (currentScene()) {
        refreshBaseBar(true);
        if (auto* room = dynamic_cast<cRoomScene*>(currentScene())) {
            if (cRoomItemScene* items = room->getRoomItemScene()) items->InitItemCheck();
        } else if (auto* treasure = dynamic_cast<cTreasureInGameScene*>(currentScene())) {
            treasure->UpdateGoldInfo();
        } else if (auto* jackpot = dynamic_cast<cJackpotLeagueScene*>(currentScene())) {
            jackpot->UpdateCurrency();
        }
        const int64_t newPiece = info->newPiece;
        noticeWishedPieces(oldNewPiece, newPiece);
        // An open piece tab is refreshed too, since the gauge there depends on the count that may
        // just have changed.
        refreshWishPanel();
    }
    trackUsage(before);
}

void cLobbyScene::RecvMyPicture(char* data, int length) {
    Body r(data, length);
    const int32_t picture = r.take<int32_t>();
    if (!r.ok()) return;
    // Picture numbers from 4 up fall back to 0: 3 stays 3, 7 becomes 0.
    if (USERINFO* info = ownRecord()) info->nMyPic = picture < 4 ? picture : 0;
    cSceneManager::sharedClass()->UpdateOption();
}

// The arrival of the message is the whole information; its body is not looked at.
void cLobbyScene::RecvAppReviewReward(char*, int) {
    if (USERINFO* info = ownRecord()) info->isAppReviewReward = 1;
}

// Adds the given card and reveals it in a card popup. If the popup cannot be made or set up, the
// card still stays in the inventory, and the gift points and the album are updated all the same.
void cLobbyScene::RecvCardGift(char* data, int length) {
    Body r(data, length);
    stRONDEL_ITEM card{};
    r.bytes(&card, sizeof card);
    if (!r.ok()) return;
    if (cInventory* inventory = global()->getInventory()) inventory->AddItem(&card, false);
    if (cCardBuyScene* gift = cCardBuyScene::node()) {
        const int itemId = card.ItemInfoUID;
        if (gift->InitCardBuy(1, &card, kCardGiftPackKind, itemId, false))
            cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(gift, tagPOPMGR_instant_cCardBuyScene_CARDBUY, true);
    }
    UpdateGiftPoint();
    cAlbumManager::sharedClass()->UpdateAlbumManager();
}

// The kind decides what the two values mean. Kinds 2 and 3 use the first one as the expired item
// and show the expiry popup; kind 4 stores both as reward data without a popup. Other kinds are
// ignored.
void cLobbyScene::RecvVipPeriodItem(char* data, int length) {
    Body r(data, length);
    const int32_t kind = r.take<int32_t>();
    const int32_t value1 = r.take<int32_t>();
    const int32_t value2 = r.take<int32_t>();
    if (!r.ok() || !LocalizeUtils::IsEnableFuncID(kPeriodItemFeature)) return;
    cVipManager* vip = cVipManager::sharedClass();
    if (kind == 2 || kind == 3) {
        vip->setPeriodItemExpiredUID(value1);
        vip->showPeriodItemExpirePopup();
    } else if (kind == 4) {
        vip->setPeriodItemRewardInfo(true, value1, value2);
    }
}

// Replaces the whole card inventory, then checks that the equipped card is among the new cards.
void cLobbyScene::RecvCardInventory(char* data, int length) {
    Body r(data, length);
    const int32_t n = r.take<int32_t>();
    // The count must match the cards the body really holds.
    if (!r.fits(n, sizeof(stRONDEL_ITEM))) {
        engine::log("lobby: card list of %d entries does not fit its body; ignored", n);
        return;
    }
    std::vector<stRONDEL_ITEM> cards(static_cast<std::size_t>(n));
    for (stRONDEL_ITEM& card : cards) r.bytes(&card, sizeof card);
    cInventory* inventory = global()->getInventory();
    // The old inventory is cleared only after the complete list has been read; a failed read
    // leaves it as it was.
    if (!r.ok() || !inventory) return;
    inventory->ClearInven();
    for (const stRONDEL_ITEM& card : cards) inventory->AddItem(&card, false);
    USERINFO* info = ownRecord();
    // Character creation is let through without an equipped card. In other scenes a list that
    // lacks that card, or a missing own record, leads to the disconnect box.
    if ((info && ownsEquippedCard(info)) || currentSceneID() == SCENE_CHARCREATE) {
        // The inventory scene is fetched by its id because it need not be the one showing when the
        // list arrives.
        if (auto* cardScene = dynamic_cast<cCharacterCardScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_INVENTORY)))
            cardScene->LoadLockCardList();
        cItemBuffManager::sharedClass()->UpdateRondelItemBuff();
        cAlbumManager::sharedClass()->UpdateAlbumManager();
    } else {
        cNet::sharedClass()->ShowMessageBoxDisconnect(13, 0, "", "");
    }
}

void cLobbyScene::RecvSkillInventory(char* data, int length) {
    Body r(data, length);
    const int32_t n = r.take<int32_t>();
    if (!r.fits(n, sizeof(OWNED_SKILL_INFO))) {
        engine::log("lobby: lucky-item list of %d entries does not fit its body; ignored", n);
        return;
    }
    std::vector<OWNED_SKILL_INFO> items(static_cast<std::size_t>(n));
    for (OWNED_SKILL_INFO& item : items) r.bytes(&item, sizeof item);
    cInventory* inventory = global()->getInventory();
    if (!r.ok() || !inventory) return;
    // As with the cards, clearing waits until the new list is complete. The message carries the
    // full list, so entries missing from it are gone afterwards.
    inventory->ClearSkillItemInven();
    // A full list brings items the player already had, so each one added here loses its new mark;
    // the daily gift is what turns the lucky-item mark on.
    for (const OWNED_SKILL_INFO& item : items)
        if (cSkillItem* added = inventory->AddSkillItem(&item)) added->setIsNew(false);
    if (auto* lucky = dynamic_cast<cLuckyItemInvenScene*>(currentScene())) lucky->UpdateSkillItemList();
    cLuckyItemManager::sharedClass()->checkHavePrivateSet();
}

// Body order: 65 name bytes, the count of free nickname tickets, the nation. The new name goes to
// the social manager, the own record, a success popup and the lobby's labels.
void cLobbyScene::RecvNicknameChanged(char* data, int length) {
    Body r(data, length);
    char name[kNickNameBytes + 1] = {};
    r.bytes(name, kNickNameBytes);
    const int32_t tickets = r.take<int32_t>();
    const int32_t nation = r.take<int32_t>();
    USERINFO* info = ownRecord();
    if (!r.ok() || !info) return;
    // At most 64 bytes of the name are kept, always terminated.
    name[kNickNameBytes - 1] = '\0';
    // Built from the terminated buffer, so the text ends at the first zero byte and padding after
    // it is dropped.
    const std::string nickname(name);
    cSNSManager::getInstance()->setMyNickName(nickname);
    // The field is zeroed in full before the copy; otherwise a shorter name would leave the tail
    // of the longer old one behind. The copy adds no terminator itself, so NickName must have room
    // for 64 bytes and a zero.
    std::memset(info->NickName, 0, sizeof info->NickName);
    std::memcpy(info->NickName, nickname.data(), nickname.size());
    info->FreeNickNameTicketCount = tickets;
    info->nationalFlag = nation;
    if (cCharCreateSuccessPopup* popup = cCharCreateSuccessPopup::node()) {
        popup->InitPopup(true, nickname);
        // Queued for the lobby scene instead of being attached at once, so the success popup takes
        // its turn among the ordered popups.
        cPopUpManager::sharedClass()->insertOrderPopup(popup, popup_order_lobby_nicknamesuccess_popup, SCENE_LOBBY,
                                                       false, true);
    }
    // Panels and controls are looked up by name and may be absent, in which case that part is
    // skipped while the stored record is already up to date.
    if (CCZqUILayer* panel = getUI()) {
        if (CCZqFont* text = panel->getControlAsCCZqFont("<text>Name")) text->setText(nickname.c_str());
        if (CCZqLayer* flag = panel->getControlAsCCZqLayer("<layer>nation")) cUtil::AddNationFlagIcon(flag, nation);
    }
    if (CCZqUILayer* front = getUIFront())
        if (CCZqLayer* list = front->getControlAsCCZqLayer("<layer>list_my"))
            if (auto* row = dynamic_cast<CCZqUILayer*>(list->getChildByTag(tagLOBBY_UI_FRONT_CCZqUILayerEx_RANK_LIST_MY_INFO)))
                if (CCZqLayer* flag = row->getControlAsCCZqLayer("<layer>nation")) cUtil::AddNationFlagIcon(flag, nation);
}

void cLobbyScene::RecvSPoint(char* data, int length) {
    Body r(data, length);
    const int64_t value = r.take<int64_t>();
    USERINFO* info = ownRecord();
    if (!r.ok() || !info) return;
    info->sPoint = value;
    refreshBaseBar(false);
}

void cLobbyScene::RecvOption(char* data, int length) {
    Body r(data, length);
    USER_OPTION option{};
    r.bytes(&option, sizeof option);
    if (!r.ok()) return;
    // The three consumers differ: the record is set only if there is one, whereas UpdateOption
    // runs after each complete message.
    if (USERINFO* info = ownRecord()) info->OPTION = option;
    cSceneManager::sharedClass()->UpdateOption();
}

// Overwrites the ticket counts and the gold card, then brings the class selection or the room in
// line with them.
void cLobbyScene::RecvUpdateInstantItem(char* data, int length) {
    CSC_UPDATE_INSTANT_ITEM answer;
    USERINFO* info = ownRecord();
    if (!readAnswer(answer, data, length) || !info) return;
    const int32_t business = static_cast<int32_t>(answer.nValue[0]);
    const int32_t first = static_cast<int32_t>(answer.nValue[1]);
    const int32_t goldCard = static_cast<int32_t>(answer.nValue[2]);
    const int32_t friendPlay = static_cast<int32_t>(answer.nValue[3]);
    const int64_t friendPlayDay = answer.n64Value;
    const int32_t vip = static_cast<int32_t>(answer.nTail[0]);
    const int32_t vvip = static_cast<int32_t>(answer.nTail[1]);
    const int32_t champion = static_cast<int32_t>(answer.nTail[2]);
    const int32_t championGold = static_cast<int32_t>(answer.nTail[3]);
    // Must be worked out before the assignments below, while info still holds the old counts.
    // Business 3 to 3, first 1 to 1 and champion 0 to 1 gives true; if business also goes from 3
    // to 4 the result is false.
    const bool championOnlyRise = business <= info->BusinessTicketCount && first <= info->FirstTicketCount &&
                                  (champion > info->iChampionTicketCount || championGold > info->iChampionTicketCount_Gold);
    info->BusinessTicketCount = business;
    info->FirstTicketCount = first;
    info->RandomGoldCardID = goldCard;
    info->friendPlayTicketCount = friendPlay;
    info->friendPlayTicketChargedDay = friendPlayDay;
    info->PKvipTicketCount = vip;
    info->PKvvipTicketCount = vvip;
    info->iChampionTicketCount = champion;
    info->iChampionTicketCount_Gold = championGold;
    if (auto* select = dynamic_cast<cClassSelectScene*>(currentScene())) {
        select->UpdateTicketCount();
        const _ITEM_INFO* selected = global()->GetItemInfoForSelectItemUID();
        // Type 0 stands for no selected item and ends in the default case.
        const int type = selected ? selected->itemType : 0;
        // The selected ticket item picks the seed to jump to: 13 gives 1, 14 gives 2, 24 gives 4
        // and 25 gives 5.
        switch (type) {
        case 13: select->SelectSeed(1, false); break;
        case 14: select->SelectSeed(2, false); break;
        case 24: select->SelectSeed(4, false); break;
        case 25: select->SelectSeed(5, false); break;
        default:
            // With no matching item selected, a rise of champion tickets alone still switches to
            // seed type 6 and turns auto matching off. Other changes keep the current selection.
            if (championOnlyRise) {
                global()->setSelectSeedType(6);
                global()->setIsAutoMatching(false);
            }
            break;
        }
    } else if (auto* room = dynamic_cast<cRoomScene*>(currentScene())) {
        room->UpdateFriendPlayTicket();
        if (cRoomItemScene* items = room->getRoomItemScene()) {
            items->updateMagicItemButton();
            items->UpdateGoldCard();
        }
    }
}

void cLobbyScene::RecvCoin(char* data, int length) {
    Body r(data, length);
    const int64_t value = r.take<int64_t>();
    USERINFO* info = ownRecord();
    if (!r.ok() || !info) return;
    info->Coin = value;
    // The bar is refreshed without its effect, and no usage is reported from here, unlike in the
    // handlers that take a currency snapshot.
    refreshBaseBar(false);
}

void cLobbyScene::RecvNewUserPackageExpire(char* data, int length) {
    Body r(data, length);
    const int64_t value = r.take<int64_t>();
    if (!r.ok()) return;
    if (USERINFO* info = ownRecord()) info->newUserPackageExpireTime = value;
}

void cLobbyScene::RecvChatBlockTime(char* data, int length) {
    Body r(data, length);
    const int64_t value = r.take<int64_t>();
    if (r.ok()) global()->setChatBlockTime(value);
}

// Seven counters of 4 bytes and a one-byte flag, 29 bytes. The flag goes to the global state, so
// it is stored even when there is no own record.
void cLobbyScene::RecvChampionRecord(char* data, int length) {
    Body r(data, length);
    int32_t values[7];
    for (int32_t& v : values) v = r.take<int32_t>();
    const uint8_t record = r.take<uint8_t>();
    if (!r.ok()) return;
    if (USERINFO* info = ownRecord()) {
        info->iClWinConsecutive = values[0];
        info->iClBestwinConsecutive = values[1];
        info->iClWeekWin = values[2];
        info->iClWeekLose = values[3];
        info->iClTotalWin = values[4];
        info->iClTotalLose = values[5];
        info->iClWeekBestWinConsecutive = values[6];
    }
    global()->setChampionRecord(record != 0);
}

void cLobbyScene::RecvChampionTicketCount(char* data, int length) {
    Body r(data, length);
    const int32_t a = r.take<int32_t>();
    const int32_t b = r.take<int32_t>();
    if (!r.ok()) return;
    global()->setBuyChampionTicketCount(a);
    global()->setBuyChampionTicketGoldCount(b);
}

void cLobbyScene::RecvCurrencyAdded(char*, int) {
    // The box is created without a parent and handed to the ordered queue, which shows it later.
    if (cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(0, "v59_1001", "s1829"))
        cPopUpManager::sharedClass()->insertOrderPopup(box, popup_order_currency_added, -1, false, true);
    // Sent even if no box could be created, so the server gets its answer in either case.
    cNet::sharedClass()->SendCS_CURRENCY_ADDED_ANS();
}
