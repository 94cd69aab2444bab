/*
 * Fills the player popup in one pass from the record behind a client slot. initCharInfoPopUp keeps
 * the slot, looks the player up, opens one of two scenes and insists on a card record before it
 * fills anything in. It then hands the player to helpers for the face and card, the lucky-item
 * slots, the buttons and the rank-mode fields. Their order matters, since the rank-mode step
 * overrules names and emblems set earlier. Of the player, just the slot number is kept; he is
 * looked up again when a command needs him, so callers have to expect null.
 */
#include "CCharInfoPopUp.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "screens/InGame/Board/CObjectBoard.h"
#include "ui/CCZqSpriteACT.h"
#include "screens/InGame/CObjectPlayer.h"
#include "screens/InGame/Hud/CUIHudLinks.h"
#include "PopupQueries.h"
#include "screens/InGame/cInGameHelper.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CUrlImageLayer.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Chat/cChatUiPopup.h"
#include "screens/Family/cFamilyEmblem.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/Script/CScriptMgr.h"
#include "screens/Script/cScriptSystem.h"
#include "model/Account/GlobalRecords.h"
#include "model/Account/OwnedItems.h"
#include "model/Account/SocialRecords.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cJewelManager.h"
#include "model/Account/cLuckyItemManager.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/LocalizeUtils.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"

namespace {
constexpr int kOpenAction = 1;
constexpr int kLuckyItemFeature = 22;
constexpr int kGradeS = 4;
constexpr int kAutoSingleTeam = 2;
constexpr int kGaugeStyle = 7;

void show(CCZqPopup* popup, const char* control, bool visible) {
    // A control that the scene lacks is skipped, here and in the two helpers below, so one set of
    // calls serves both popUserInfo and popUserInfo_off.
    if (engine::Node* node = popup->getControl(control)) node->setVisible(visible);
}
void write(CCZqPopup* popup, const char* control, const std::string& text) {
    if (auto* font = popup->getControlAsCCZqFont(control)) font->setText(text.c_str());
}
void enable(CCZqPopup* popup, const char* control, bool on) {
    if (CCZqMenuItemSprite* button = popup->getControlAsCCZqMenuItemSprite(control)) button->setEnabled(on);
}
// strnlen stops at the array's size, so a field filled to its last byte without a terminator is
// still read within its bounds.
std::string field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }
}  // namespace

CCharInfoPopUp* CCharInfoPopUp::node() { return finishNode(new CCharInfoPopUp); }

cPlayer* CCharInfoPopUp::player() const { return cInGameHelper::sharedClass()->GetPlayerInfo(m_ClientPNum); }

// Compares account IDs rather than pointers, because the lobby record and the match record are
// fetched from different places. A missing record on either side gives false.
bool CCharInfoPopUp::isMe() const {
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    cPlayer* shown = player();
    return me && shown && me->GetUserInfo()->userUID == shown->GetUserInfo()->userUID;
}

bool CCharInfoPopUp::initCharInfoPopUp(int clientSlot) {
    m_PopupKind = kKind;
    // player() reads this slot, so it has to be set before the first lookup below.
    m_ClientPNum = clientSlot;
    cGlobal* g = cGlobal::sharedClass();
    cPlayer* shown = player();
    if (!shown) return false;
    const char* scene = LocalizeUtils::IsEnableFuncID(kLuckyItemFeature) ? "popUserInfo" : "popUserInfo_off";
    if (!initWithMultiSceneOfFileForIngame(kFile, scene, false, static_cast<ePopupOpenActionType>(kOpenAction)))
        return false;
    cInventory* inventory = g->getInventory();
    RondelItemManager* items = inventory ? inventory->getRondelItemManager() : nullptr;
    USERINFO* user = shown->GetUserInfo();
    const _ITEM_INFO* card = items ? items->GetItemInfo(user->stCharInfo.itemInfoUID) : nullptr;
    // Past this test items is known to be non-null as well, since card was read through it; the
    // skill and level lookups further down rely on that and don't test it again.
    if (!card) {
        engine::log("player info: no card record %d for slot %d", static_cast<int>(user->stCharInfo.itemInfoUID),
                    clientSlot);
        return false;
    }
    const bool secondSeat = hudlink::dualControlState(shown) == 2;
    // The default greeting is written into the record itself, so later screens show it too.
    if (user->Greeting[0] == '\0' || secondSeat) {
        // A second seat gets the default text even when its record already holds a greeting.
        // snprintf cuts a long text to the array and terminates it.
        const std::string greeting = popupquery::text("s2370").c_str();
        std::snprintf(user->Greeting, sizeof(user->Greeting), "%s", greeting.c_str());
    }
    write(this, "<text>greeting_text", field(user->Greeting, sizeof(user->Greeting)));
    initFaceAndCard(shown, card->characterType);
    initLuckyItemSlots(shown);
    setCommandTarget(this, &CCharInfoPopUp::onCommand);
    // The card's skill panel.
    if (CCZqLayer* special = getControlAsCCZqLayer("<layer>special_info"))
        cCardInfoScene::UpdateSpecialInfoUI(special, user->stCharInfo.gradeType, card->characterType, kFile,
                                            "popUserInfo_special");
    const int sPlus = items->GetSPlusSkillUID(user->stCharInfo.gradeType, card->characterType);
    const int special = items->GetSpecialSkillUID(user->stCharInfo.gradeType, card->characterType);
    const int cardLevel =
        items->GetCharacterCardLevel(card->characterType, user->stCharInfo.gradeType, user->stCharInfo.EnchantExp);
    cLuckyItemInfoScene::UpdateCharSkillInfoUI(this, sPlus, special, cardLevel, true, shown->GetCardSocketInfo()->Socket,
                                               kFile, "popUserInfo_slot_none", "popUserInfo_bg_none");
    cLuckyItemManager* lucky = cLuckyItemManager::sharedClass();
    // The lock display concerns only characters of a private group; the two empty callbacks mean
    // that nothing is called back from it.
    if (lucky->isPrivateGroupCharacter(card->characterType, user->stCharInfo.gradeType))
        lucky->updateCharSkillLockByEquipPrivateSkill(this, lucky->isApplyCharSkillByEquipPrivateSkill(&user->stCharInfo),
                                                      kFile, "popUserInfo_lock_job",
                                                      engine::Callback<engine::Node*, void*>(),
                                                      engine::Callback<engine::Node*>());
    // A UID below 1 stands for no skill. The button goes only when both are missing: 0 and 0 hide
    // it, 0 and 12 keep it.
    if (sPlus < 1 && special < 1) show(this, "<btn>char_skill", false);
    initButtons(shown);
    // Has to follow the two fill steps above, because it settles which name field and which emblem
    // layer are visible. An emblem that initButtons added stays hidden unless rank mode is on and
    // the player has a family.
    InitAutoMatchModeUI(shown);
    updateLinkButton();
    return true;
}

void CCharInfoPopUp::initFaceAndCard(cPlayer* shown, int characterType) {
    CCZqLayer* face = getControlAsCCZqLayer("<layer>face");
    CCZqLayer* cardLayer = getControlAsCCZqLayer("<layer>charCard");
    // Both layers are required: if either is missing, the gauges, scores and grade label further
    // down are left unfilled too.
    if (!face || !cardLayer) return;
    cGlobal* g = cGlobal::sharedClass();
    USERINFO* user = shown->GetUserInfo();
    const bool secondSeat = hudlink::dualControlState(shown) == 2;
    // The address stays empty when the picture may not be shown, so the test for an empty address
    // below also covers that case.
    const std::string url = g->isShowFriendPicture(field(user->snsUID, sizeof(user->snsUID)).c_str(), user->nMyPic)
                                ? field(user->snsPicURL, sizeof(user->snsPicURL))
                                : std::string();
    // Only web addresses go to the picture layer, which fetches them with certificates checked.
    const bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    // rfind from position 0 can match only at the very start, which makes it a prefix test: an
    // address with a leading blank fails. A second seat doesn't load a picture even with a valid
    // address and takes the piece's face instead.
    CUrlImageLayer* picture = !url.empty() && web && !secondSeat ? CUrlImageLayer::node() : nullptr;
    if (picture) {
        picture->setAnchorPoint(engine::Vec2(0, 0));
        picture->setTargetSize(face->getContentSize());
        picture->setPosition(engine::Vec2(0, 0));
        picture->setImageUrl(url.c_str());
        face->addChild(picture);
    } else if (CObjectPlayer* piece = cInGameHelper::sharedClass()->GetPlayer(m_ClientPNum, false)) {
        // Without a picture the piece's own face stands in.
        const char* style = m_ClientPNum == 1 || m_ClientPNum == 2 ? "hud_L" : "hud_R";
        // The sprite is added only while it has no parent, as a node can hang under one parent at
        // a time.
        if (engine::Node* sprite = piece->getFaceSpr(face, style))
            if (!sprite->getParent()) face->addChild(sprite);
    }
    cInventory* inventory = g->getInventory();
    if (cCardInfoScene* widget = cCardInfoScene::create()) {
        // The old card is removed once the new widget exists, so a failed create leaves the layer
        // as it was, and a repeated call doesn't stack cards.
        cardLayer->removeChildByTag(kCardTag);
        // A card that the local inventory doesn't hold gives null here and is drawn from the
        // player's character record and sockets instead.
        cRondelItem* owned = inventory ? inventory->GetItem(shown->getCardOwnedItemUID()) : nullptr;
        const stRONDEL_ITEM_SOCKET* sockets = shown->GetCardSocketInfo();
        if (owned)
            widget->InitCardInfo_RondelItem(owned, true, CCZqUILayer::CommandCallback(), false, false);
        else
            widget->InitCardInfo_DefaultChar(&user->stCharInfo, true, sockets->Socket, CCZqUILayer::CommandCallback(),
                                             false);
        widget->SetActivePrivateSetCharacter(user);
        widget->UpdateSize(cardLayer->getContentSize(), false);
        // The overlay button is added only with an active buff UID. OnCommandItemBuff needs to
        // know whose buff to explain, so the client slot goes along as the last argument.
        if (shown->GetCardBuffInfo()->EventBuffUID >= 1)
            widget->SetOverlayMSceneButton(kBuffOverlayId, true, "spr/largeCardBg.zqspr", "buff_card_btn", false,
                                           kBuffOverlayZ,
                                           CCZqUILayer::CommandCallback(this, &CCharInfoPopUp::OnCommandItemBuff),
                                           "<btn>buffcard", m_ClientPNum);
        widget->setTag(kCardTag);
        cardLayer->addChild(widget);
    }
    cJewelBindItem* jewels = cJewelManager::sharedClass()->GetJewelBindItem(user->stCharInfo.ownedItemUID);
    cUtil::UpdateAbilityGauge(this, &user->stCharInfo, user->stCharInfo.EquipDiceItemInfoUID,
                              user->stCharInfo.EquipDiceEnchantNum, 0, shown->GetCardBuffInfo(), jewels,
                              shown->GetCardSocketInfo()->Socket, kGaugeStyle);
    const int64_t weekScore = user->weekRankScore;
    const int bestStreak = user->iClBestwinConsecutive;
    const int likes = user->stGamePlay.WeeklyPopularPoint;
    char score[32];
    // The cast makes the argument match %lld on platforms where int64_t is a plain long. The
    // longest value, a minus sign and 19 digits, takes 21 bytes with its terminator and fits the
    // 32.
    std::snprintf(score, sizeof(score), "%lld", static_cast<long long>(weekScore));
    // The option chooses between two sets of fields. When it is on, the underscore names are
    // written along with the like count; when it is off, the plain names are written, likes are
    // left out and best_bg is hidden.
    if (g->GetOptionGroupValue(2, 2) != 0) {
        write(this, "<_text>recordNumber", score);
        write(this, "<_text>LeagueNumber", cUtil::NumToString(bestStreak, -1, "_").c_str());
        write(this, "<_text>LikeNumber", cUtil::NumToString(likes, -1, "_").c_str());
    } else {
        write(this, "<text>recordNumber", score);
        write(this, "<text>LeagueNumber", cUtil::NumToString(bestStreak, -1, "_").c_str());
        show(this, "<scene>best_bg", false);
    }
    write(this, "<text>popName", field(user->NickName, sizeof(user->NickName)));
    // Grades from 4 up count as S class: grade 3 gets the s1531 label without the background,
    // grade 5 gets s2388 with it.
    const bool sClass = user->stCharInfo.gradeType >= kGradeS;
    if (auto* label = getControlAsCCZqFont("<text>gageInfoText_1")) {
        const char* key = sClass ? "s2388" : "s1531";
        label->setText(popupquery::text(key).c_str());
        // The colour is looked up by the same key as the text, so the two change together.
        if (cStringTable* texts = cStringTable::sharedClass()) label->setColor(texts->getFontColor3B(key));
    }
    show(this, "<scene>SclassBG", sClass);
    (void)characterType;
}

void CCharInfoPopUp::initLuckyItemSlots(cPlayer* shown) {
    cGlobal* g = cGlobal::sharedClass();
    cInventory* inventory = g->getInventory();
    SkillManager* skills = g->getSkillManager();
    const int grade = shown->GetUserInfo()->stCharInfo.gradeType;
    for (int i = 0; i < 4; ++i) {
        char name[32];
        // Control names count from 1 and slot indexes from 0: index 2 fills Luckyitem3.
        std::snprintf(name, sizeof(name), "<layer>Luckyitem%d", i + 1);
        CCZqLayer* layer = getControlAsCCZqLayer(name);
        if (!layer) continue;
        layer->removeChildByTag(kSlotTag);
        cLuckyItemInfoScene* slot = cLuckyItemInfoScene::node();
        if (!slot) continue;
        const int64_t owned = shown->getSkillItemOwnedItemUID(i);
        const int skillUID = cUtil::getEquipSkillItemUID(shown, i);
        const int enchant = cUtil::getEquipSkillItemEnchantNum(shown, i);
        // An empty slot still gets a widget, so that its lock state can be shown. The typed null
        // selects the cSkillItem overload.
        if (owned <= 0) {
            slot->InitLuckyItemInfo(static_cast<cSkillItem*>(nullptr), CCZqUILayer::CommandCallback(), -1);
        } else if (skills && skills->GetSkillUIDInfo(skillUID)) {
            // The two cases need different handlers. An item found in the local inventory is
            // resolved again through its owned UID when tapped, while another player's item has
            // just the skill UID that the widget carries.
            if (cSkillItem* mine = inventory ? inventory->GetSkillItem(owned) : nullptr)
                slot->InitLuckyItemInfo(mine, CCZqUILayer::CommandCallback(this, &CCharInfoPopUp::onCommandOwnedLuckyItem),
                                        -1);
            else
                slot->InitLuckyItemInfo(skillUID, CCZqUILayer::CommandCallback(this, &CCharInfoPopUp::onCommandLuckyItem),
                                        0);
            slot->SetEnhanceMode(true, enchant);
            slot->SetActivePrivateSetLuckyItem(shown->GetUserInfo());
        }
        slot->setTag(kSlotTag);
        layer->addChild(slot);
        slot->UpdateSize(layer->getContentSize(), false);
        // Passes -1 for a slot enabled at this card grade, otherwise the slot's number counted
        // from 1: index 3 not yet enabled gives 4. Without an inventory no slot counts as enabled.
        slot->SetLock(inventory && inventory->CheckSkillSlotEnable(i, grade) ? -1 : i + 1);
        // slotWidget reads this tag back as the slot index, so the tooltip handlers depend on it.
        if (engine::Node* button = slot->getSlotButton()) button->setTag(i);
    }
}

void CCharInfoPopUp::initButtons(cPlayer* shown) {
    cGlobal* g = cGlobal::sharedClass();
    cInGameHelper* helper = cInGameHelper::sharedClass();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    const USERINFO* user = shown->GetUserInfo();
    const bool controlled = helper->IsEnableControlByClientPnum(m_ClientPNum);
    const ROOMINFO* room = g->getRoomInfo();
    // Bookmarking.
    if ((controlled && isMe()) || (room && room->cTeamFlag == kAutoSingleTeam) || m_ClientPNum == 0) {
        // One of three cases is enough to hide the button: the own account in a controlled slot, a
        // room with team flag 2, or client slot 0.
        show(this, "<btn>friend+", false);
    } else if (cFriendInfo* bookmark = g->getBookMarkFriendInfo(user->userUID)) {
        // Bookmark types 2 to 4 leave the button visible but disabled; with another type, such as
        // 1, it can still be pressed.
        const int type = bookmark->getBookMarkInfo().friendType;
        if (type >= 2 && type <= 4) enable(this, "<btn>friend+", false);
    }
    // Auto-play.
    if (!controlled) show(this, "<btn>autoPlayer", false);
    else if (CScriptMgr::sharedClass()->GetUseInGameScript()) enable(this, "<btn>autoPlayer", false);
    // An observer can't switch auto-play: the button is disabled on his own player and hidden on
    // the others. This is checked ahead of the board's flag, which therefore plays no part while
    // observing.
    if (g->getWatchingObserveGame()) {
        if (getControl("<btn>autoPlayer") && me) {
            if (isMe()) enable(this, "<btn>autoPlayer", false);
            else show(this, "<btn>autoPlayer", false);
        }
    } else if (g_pObjBoard && g_pObjBoard->getPreventAutoPlayTurn()) {
        // toggleAutoPlay sets this flag when it switches auto-play off, so a popup opened again
        // while the flag stands shows the button disabled.
        enable(this, "<btn>autoPlayer", false);
    }
    // The family emblem and invitation.
    if (CCZqLayer* emblem = getControlAsCCZqLayer("<layer>family_emblem"))
        if (cFamilyEmblem* mark = cFamilyEmblem::create(emblem->getContentSize(), shown->GetFamilyEmblemInfo()))
            emblem->addChild(mark);
    if (me) {
        if (isMe()) {
            show(this, "<btn>family", false);
        } else {
            cFamilyManager* family = cFamilyManager::sharedClass();
            // A second seat is checked against the invitations that onCommand notes with
            // AddFakeFamilyInviteUser, because those aren't sent to the server.
            const bool sendable = hudlink::dualControlState(shown) == 2
                                      ? family->IsSendableFakeFamilyInvite(user->userUID)
                                      : family->isSendableInviteFamily(user->userUID);
            enable(this, "<btn>family", sendable);
        }
    }
}

void CCharInfoPopUp::InitAutoMatchModeUI(cPlayer* shown) {
    if (!shown) return;
    cGlobal* g = cGlobal::sharedClass();
    // Both conditions are needed: auto-matching switched on without a current date still gives the
    // layout without rank points.
    const bool rankMode = g->CheckAutoMatchOn() && g->GetCurrentAutoMatchDate() != 0;
    const USERINFO* user = shown->GetUserInfo();
    show(this, "<scene>rp", rankMode);
    show(this, "<text>rp", rankMode);
    if (auto* rp = getControlAsCCZqFont("<text>rp")) g->SetRPPointToFont(rp, *user);
    const std::string name = field(user->NickName, sizeof(user->NickName));
    show(this, "<text>popName", rankMode);
    show(this, "<text>popName_RpOff", !rankMode);
    // Both name fields get the text although one of them is hidden, so the layout is chosen by
    // visibility alone.
    write(this, "<text>popName", name);
    write(this, "<text>popName_RpOff", name);
    // Both emblem layers start out hidden. The one for the current mode is shown again only after
    // the player proves to have a family ID above 0 and the emblem was created, so an empty layer
    // doesn't appear.
    show(this, "<layer>family_emblem", false);
    show(this, "<layer>family_emblem_RpOff", false);
    const char* own = rankMode ? "<layer>family_emblem" : "<layer>family_emblem_RpOff";
    CCZqLayer* layer = getControlAsCCZqLayer(own);
    if (!layer || shown->GetFamilyID() <= 0) return;
    if (cFamilyEmblem* mark = cFamilyEmblem::create(layer->getContentSize(), shown->GetFamilyEmblemInfo())) {
        layer->setVisible(true);
        layer->addChild(mark);
    }
}

void CCharInfoPopUp::updateLinkButton() {
    // The link is offered to a family member only, and not while the chat popup is open, during AI
    // play or under a script layer. A null script system counts as no script layer.
    const bool visible = cFamilyManager::sharedClass()->isFamilyMember() && !cChatUiPopup::get() &&
                         !cGlobal::sharedClass()->getAiPlayFlag() && !(g_pScriptSystem && g_pScriptSystem->IsScriptLayer());
    show(this, "<btn>btn_chat_link", visible);
}
