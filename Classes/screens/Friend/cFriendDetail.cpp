/*
 * Shows one player's details in a popup: card, dice, lucky items, win rate, greeting, history and
 * the buttons that act on that player. InitFriendDetail fills it from a copied record,
 * InitFriendDetailMyInfo from the lobby and family data of the player's own account. Both go
 * through buildScene, which has to load the layout before any control can be found by name. The
 * Update methods read m_type, m_friend and m_detail, so these are set first. OnCommand takes the
 * button presses by control name, and the join handlers look the request up again before they
 * answer it.
 */
#include "cFriendDetail.h"

#include <cstring>
#include <vector>

#include "model/Family/cFamilyMemberInfo.h"
#include "client/cNet.h"
#include "wire/PacketRecords.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqMenuItemSprite.h"
#include "ui/CCZqScrollLayer.h"
#include "ui/CCZqSprite.h"
#include "screens/Card/cCardInfoPopup.h"
#include "screens/Card/cCardInfoScene.h"
#include "screens/Family/cFamilyEmblem.h"
#include "screens/Family/cFamilyManager.h"
#include "screens/Family/cFamilyMessageBox.h"
#include "cFriendGiftPopUp.h"
#include "cGreetingInputPopup.h"
#include "screens/LuckyItem/cLuckyItemInfoScene.h"
#include "screens/LuckyItem/cLuckyItemToolTipPopup.h"
#include "screens/Lobby/cLobbyScene.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Account/cFriendInfo.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cInventory.h"
#include "model/Account/cPlayer.h"
#include "model/Data/ItemRecords.h"
#include "model/Data/RondelItemManager.h"
#include "model/Data/SkillManager.h"
#include "model/GlobalTags.h"
#include "model/LocalizeUtils.h"
#include "ui/Text/SafeFormat.h"
#include "screens/Common/cMessageBox.h"
#include "model/cOption.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/Log.h"
#include "ui/Text/UiText.h"

namespace {

constexpr const char* kLobbyFile = "spr/lobby_main.zqspr";
constexpr const char* kFamilyFile = "spr/Family_main.zqspr";
constexpr int kButtonSound = 7;
constexpr int kManagePermit = 2;
constexpr int kWaitingToJoin = 1;
constexpr int kMutualBookmark = 3;
constexpr int kItemInfoZ = 2;

using uitext::text;

// Names in the records are fixed-width and may lack a closing zero, so the length is bounded by
// the array size.
std::string field(const char* value, size_t width) { return std::string(value, strnlen(value, width)); }

// A text key with one "%s" gets the name; any other text shows as it is.
std::string withName(const char* key, const std::string& name) {
    std::string format = text(key);
    std::string out;
    if (SafeFormat::format(out, format.c_str(), "s", name.c_str())) return out;
    return format;
}

bool nameIs(const char* name, const char* wanted) { return name && std::strcmp(name, wanted) == 0; }
// Both comparisons accept a null name and answer false. This one ignores case, so "<btn>Slot" and
// "<btn>slot" reach the same branch of OnCommand.
bool nameIsNoCase(const char* name, const char* wanted) { return name && strcasecmp(name, wanted) == 0; }

}  // namespace

cFriendDetail* cFriendDetail::node() {
    auto* popup = new cFriendDetail();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

cFriendDetail::~cFriendDetail() = default;

// Turns the kind into a layout name and its file; file may be null when the caller needs just the
// name. For example, FRIEND_DETAIL_FRIEND with watch set gives "infoPop_lobby_watch" in the lobby
// file. A kind outside the switch gives an empty name.
std::string cFriendDetail::SceneOf(eFriendDetailType kind, bool watch, const char** file) {
    const char* f = kLobbyFile;
    std::string scene;
    switch (kind) {
    case FRIEND_DETAIL_FRIEND:
    case FRIEND_DETAIL_ALL_RANK: scene = "infoPop_lobby"; break;
    case FRIEND_DETAIL_MATCH: scene = "infoPop_match"; break;
    case FRIEND_DETAIL_MY_LOBBY: scene = "infoPop_lobby_my"; break;
    case FRIEND_DETAIL_FAMILY:
        f = kFamilyFile;
        scene = "infoPop_family";
        break;
    case FRIEND_DETAIL_MY_FAMILY:
        f = kFamilyFile;
        scene = "infoPop_family_my";
        break;
    }
    // The two own-player kinds have no entry here, so they keep their plain name even if watch is
    // passed as true.
    const bool suffix = kind == FRIEND_DETAIL_FRIEND || kind == FRIEND_DETAIL_MATCH ||
                        kind == FRIEND_DETAIL_ALL_RANK || kind == FRIEND_DETAIL_FAMILY;
    if (watch && suffix) scene += "_watch";
    if (file) *file = f;
    return scene;
}

// Whole percent, rounded down: 3 wins and 4 losses give 300 / 7 = 42. The sum and the product are
// 64-bit, because wins * 100 would leave the int range from about 21.5 million wins on. No wins,
// or a total that is not positive, gives 0, which also rules out a division by zero.
int cFriendDetail::WinRate(int wins, int losses) {
    if (wins <= 0) return 0;
    const int64_t games = static_cast<int64_t>(wins) + losses;
    if (games <= 0) return 0;
    return static_cast<int>(static_cast<int64_t>(wins) * 100 / games);
}

bool cFriendDetail::buildScene(eFriendDetailType kind, bool own) {
    const char* file = nullptr;
    // The watch layouts are for other players' popups and depend on an option value above 0; own
    // popups skip the option.
    const bool watch = !own && cGlobal::sharedClass()->GetOptionGroupValue(2, 2) > 0;
    m_sceneName = SceneOf(kind, watch, &file);
    // The handlers below are attached after the layout has loaded, so a popup that failed to load
    // has no OnDestroy hook and cannot clear the lobby's pointer.
    if (!initWithMultiSceneOfFile(file, m_sceneName.c_str(), false, kPopupOpenActionType_VerticalScaleIn)) return false;
    adjustUINodeToPivot(true);
    setOnDestroyTarget(this, &cFriendDetail::OnDestroy);
    setCommandTarget(this, &cFriendDetail::OnCommand);
    return true;
}

void cFriendDetail::EnableButton(const char* name) {
    // A control that is missing from this layout, or is no menu item, is passed over. Callers can
    // therefore name buttons that only some layouts have.
    if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(getControl(name))) button->setEnabled(true);
}

void cFriendDetail::DisableButton(const char* name) {
    if (auto* button = dynamic_cast<CCZqMenuItemSprite*>(getControl(name))) button->setEnabled(false);
}

// Fills the popup for another player. The record is copied into m_detail, so the caller's may go
// away afterwards. Both detail and info may be null: a null detail leaves a zeroed record, and a
// null info leaves out what depends on the friend record. False means that there is no inventory
// or the layout did not load.
bool cFriendDetail::InitFriendDetail(_FRIEND_DETAIL_INFO* detail, cFriendInfo* info, eFriendDetailType kind) {
    cGlobal* g = cGlobal::sharedClass();
    m_type = kind;
    m_friend = info;
    // Zeroing first gives the missing record defined values: familyID 0 reads as no family, and
    // empty texts stay empty.
    std::memset(&m_detail, 0, sizeof m_detail);
    if (detail) std::memcpy(&m_detail, detail, sizeof m_detail);
    if (!g->getInventory()) return false;
    if (!buildScene(kind, false)) return false;

    const bool family = m_detail.familyID > 0;
    const std::string nick = field(m_detail.NickName, sizeof m_detail.NickName);
    if (CCZqFont* title = getControlAsCCZqFont("<text>title")) {
        title->setText(withName("s2327", nick).c_str());
        // The layout has two title controls with the same text. The player's family decides which
        // one is seen, so both are filled and exactly one is made visible.
        title->setVisible(!family);
    }
    if (CCZqFont* title = getControlAsCCZqFont("<text>family_title")) {
        title->setText(withName("s2327", nick).c_str());
        title->setVisible(family);
    }
    if (CCZqFont* label = getControlAsCCZqFont("<text>nick")) label->setText(nick.c_str());

    const int dice = m_detail.charInfo.EquipDiceItemInfoUID;
    RondelItemManager* items = g->getRondelItemManager();
    // An unknown dice item, or no item manager, gives null; the icon is then left out and the name
    // is emptied, so the layout's sample text does not show.
    const _ITEM_INFO* diceItem = items ? items->GetItemInfo(dice) : nullptr;
    if (CCZqLayer* layer = getControlAsCCZqLayer("<layer>dice"))
        if (diceItem) cUtil::AddItemIcon(layer, diceItem, -1, false);
    if (CCZqFont* name = getControlAsCCZqFont("<text>dicename"))
        name->setText(diceItem ? text(field(diceItem->itemNameIndex, sizeof diceItem->itemNameIndex).c_str()).c_str()
                               : "");

    std::string rate;
    SafeFormat::format(rate, text("s2693").c_str(), "i", WinRate(m_detail.winNum, m_detail.loseNum));
    // If the text cannot be formatted, the bare number is shown, for example 42.
    const std::string winRate =
        rate.empty() ? std::to_string(WinRate(m_detail.winNum, m_detail.loseNum)) : rate;
    if (CCZqFont* score = getControlAsCCZqFont("<text>score_p")) score->setText(winRate.c_str());
    // The family layout shows the best winning streak on the popup itself; UpdateRpScoreInfo
    // writes it again inside the history block.
    if (kind == FRIEND_DETAIL_FAMILY)
        if (CCZqFont* wins = getControlAsCCZqFont("<text>victory2"))
            wins->setText(std::to_string(m_detail.clBestwinConsecutive).c_str());

    if (m_friend) {
        const char* state = "access_on";
        // Hidden login state is tested first, so a player who hides it shows as unknown whether
        // online or not.
        if (m_friend->getHideLoginInfo()) state = "access_unknown";
        else if (!m_friend->getIsLogin()) state = "access_off";
        if (CCZqLayer* access = getControlAsCCZqLayer("<layer>access_on")) {
            // The layer is emptied first so that one state sprite does not lie on top of another.
            access->removeAllChildren();
            if (CCZqSprite* sprite = CCZqSprite::spriteMultiSceneWithFile(kLobbyFile, state, false)) {
                sprite->setPosition(access->getContentSize().width / 2, access->getContentSize().height / 2);
                access->addChild(sprite);
            }
        }
        // Playing together is offered just to a friend seen as online; both the unknown and the
        // offline state turn the button off. Without a friend record the button keeps the layout's
        // state.
        if (std::strcmp(state, "access_on") == 0) EnableButton("<btn>together");
        else DisableButton("<btn>together");
    }

    UpdateCharSlot(kind == FRIEND_DETAIL_FAMILY);
    if (engine::Node* box = getControl("<scene>box_long")) box->setVisible(!family);
    if (engine::Node* box = getControl("<scene>box_shot_family")) box->setVisible(family);
    if (family)
        if (CCZqLayer* emblem = getControlAsCCZqLayer("<_layer>emblem_family")) {
            stEMBLEM_INFO record{};
            // The emblem is stored as raw bytes in the record. The copy reads sizeof record bytes,
            // so familyEmblem must stay at least as wide as stEMBLEM_INFO.
            std::memcpy(&record, m_detail.familyEmblem, sizeof record);
            if (cFamilyEmblem* node = cFamilyEmblem::create(emblem->getContentSize(), record)) emblem->addChild(node);
        }
    if (kind == FRIEND_DETAIL_FAMILY) UpdateFamilyBtn();
    UpdateFriendDetailPester();
    UpdateGreeting(false);
    // This sets whether the button can be pressed, not whether it is seen. For the all-rank kind
    // UpdateFriendDetailPester has already hidden it, and that stays so.
    if (cFamilyManager::sharedClass()->isSendableInviteFamily(m_detail.userUID)) EnableButton("<btn>family");
    else DisableButton("<btn>family");

    if (CCZqScrollLayer* content = contentScroll()) {
        content->removeAllItems();
        // Kinds without a history block get null here, and the scroll area stays empty.
        if (CCZqUILayer* history = UpdateRpScoreInfo(m_detail)) content->addItem(history);
    }
    return true;
}

// Fills the popup for the player's own account. There is no friend record and no detail record, so
// m_friend is null and m_detail stays zeroed but for the family id set further down. Code that
// serves both popups must not expect a name or user id in m_detail here.
bool cFriendDetail::InitFriendDetailMyInfo(eFriendDetailType kind) {
    cGlobal* g = cGlobal::sharedClass();
    m_type = kind;
    m_friend = nullptr;
    std::memset(&m_detail, 0, sizeof m_detail);
    if (!g->getInventory()) return false;
    if (!buildScene(kind, true)) return false;
    // The weekly tab is the starting one. m_tab is set before the buttons are updated, in the same
    // order as in OnCommand.
    m_tab = 0;
    UpdateWeeklyInfo();
    UpdateTabButton();
    cPlayer* me = g->GetMyPlayerInfoInLobby();
    // Without a lobby player the name is empty and the popup still opens.
    const std::string nick = me ? field(me->GetUserInfo()->NickName, sizeof me->GetUserInfo()->NickName) : "";
    cFamilyManager* families = cFamilyManager::sharedClass();
    const bool member = families->getFamilyStatus() == 6;
    if (CCZqFont* title = getControlAsCCZqFont("<text>title")) {
        title->setText(withName("s2327", nick).c_str());
        title->setVisible(!member);
    }
    if (CCZqFont* title = getControlAsCCZqFont("<text>family_title")) {
        title->setText(withName("s2327", nick).c_str());
        title->setVisible(member);
    }
    if (member) {
        if (CCZqLayer* emblem = getControlAsCCZqLayer("<_layer>emblem_family"))
            if (cFamilyEmblem* node = cFamilyEmblem::create(emblem->getContentSize(), families->getFamilyEmblem()))
                emblem->addChild(node);
        // The family id is put into the otherwise empty record because the emblem button in
        // OnCommand sends m_detail.familyID.
        m_detail.familyID = families->getFamID();
    }
    UpdateGreeting(true);
    return true;
}

// Draws the equipped card and the four lucky item slots from m_detail. Each holder layer is
// emptied before it is filled, so the method can run again on an open popup. The parameter has no
// effect.
void cFriendDetail::UpdateCharSlot(bool family) {
    (void)family;
    cInventory* inventory = cGlobal::sharedClass()->getInventory();
    // The set bonus of the shown card and items is judged on a record of their own, never the player's.
    USERINFO scratch{};
    scratch.stCharInfo = m_detail.charInfo;
    std::memcpy(scratch.skillSlotinfo, m_detail.skillSlotinfo, sizeof scratch.skillSlotinfo);
    if (CCZqLayer* layer = getControlAsCCZqLayer("<layer>card")) {
        layer->removeAllChildren();
        cCardInfoScene* card = cCardInfoScene::create();
        // A card that cannot be built is left off, and the layer stays empty. Presses on the card
        // come back to OnCommand of this popup.
        if (card && card->InitCardInfo_DefaultChar(cUtil::getEquipCardInfo(&m_detail), false,
                                                   cUtil::getEquipCardSocketInfo(&m_detail),
                                                   CCZqUILayer::CommandCallback(this, &cFriendDetail::OnCommand),
                                                   false)) {
            card->SetActivePrivateSetCharacter(&scratch);
            card->UpdateSize(layer->getContentSize(), true);
            layer->addChild(card);
        }
    }
    // Control names count from 1 and the record's slots from 0: "<layer>Luckyitem1" shows slot 0
    // and "<layer>Luckyitem4" slot 3. A layout without one of these layers skips that slot.
    for (int n = 1; n <= 4; ++n) {
        const std::string name = "<layer>Luckyitem" + std::to_string(n);
        CCZqLayer* layer = getControlAsCCZqLayer(name.c_str());
        if (!layer) continue;
        layer->removeAllChildren();
        cLuckyItemInfoScene* slot = cLuckyItemInfoScene::node();
        if (!slot) continue;
        const int skill = cUtil::getEquipSkillItemUID(&m_detail, n - 1);
        const CCZqUILayer::CommandCallback handler(this, &cFriendDetail::OnCommand);
        // No skill in the slot: it is drawn empty, and its button gets no tag, so a press on it
        // should find no slot number.
        if (skill <= 0) {
            slot->InitLuckyItemInfo(-1, handler, 0);
        } else {
            slot->InitLuckyItemInfo(skill, handler, 0);
            slot->SetEnhanceMode(true, cUtil::getEquipSkillItemEnchantNum(&m_detail, n - 1));
            slot->SetActivePrivateSetLuckyItem(&scratch);
            // The tag carries the slot number to OnCommand, which takes 1 off again. Changing the
            // numbering here means changing it there too.
            if (engine::Node* button = slot->getSlotButton()) button->setTag(n);
        }
        layer->addChild(slot);
        slot->UpdateSize(layer->getContentSize(), false);
        // Whether a slot is open is judged with the grade of the card shown. -1 clears the lock,
        // else the slot number is passed; without an inventory every slot shows locked.
        const bool open = inventory && inventory->CheckSkillSlotEnable(n - 1, cUtil::getEquipCardItemGradeType(&m_detail));
        slot->SetLock(open ? -1 : n);
    }
}

// Builds the history block as a layer of its own, which the caller adds to the scroll area. Friend
// and all-rank kinds share one layout and the family kind has its own; other kinds get null, as
// does a layout that fails to load.
CCZqUILayer* cFriendDetail::UpdateRpScoreInfo(const _FRIEND_DETAIL_INFO& detail) {
    const char* file = kLobbyFile;
    const char* scene = nullptr;
    if (m_type == FRIEND_DETAIL_FRIEND || m_type == FRIEND_DETAIL_ALL_RANK) scene = "infoPop_lobby_history";
    else if (m_type == FRIEND_DETAIL_FAMILY) {
        file = kFamilyFile;
        scene = "infoPop_family_history";
    }
    if (!scene) return nullptr;
    CCZqUILayer* layer = CCZqUILayer::simpleUI(file, scene);
    if (!layer) return nullptr;
    auto put = [layer](const char* name, const std::string& value) {
        // Names missing from the loaded layout are passed over, so both layouts can share the
        // calls below.
        if (CCZqFont* font = layer->getControlAsCCZqFont(name)) font->setText(value.c_str());
    };
    put("<text>score2", std::to_string(static_cast<long long>(detail.MaxRankScore)));
    put("<text>money2", std::to_string(static_cast<long long>(detail.MaxRankScore2)));
    put("<text>victory2", std::to_string(detail.clBestwinConsecutive));
    if (CCZqLayer* emblem = layer->getControlAsCCZqLayer("<layer>emblem"))
        cUtil::addChampionLeagueEmblem(emblem, detail.clBestwinConsecutive, true);
    put("<text>like2", std::to_string(detail.popularPoint));
    return layer;
}

void cFriendDetail::UpdateFriendDetailPester() {
    if (m_type != FRIEND_DETAIL_FRIEND && m_type != FRIEND_DETAIL_ALL_RANK) return;
    // Both buttons need a friend record to act on, and they are hidden altogether on a
    // deliberation server.
    const bool shown = m_friend && !cGlobal::sharedClass()->isDeliberationServer();
    if (engine::Node* pester = getControl("<btn>pester")) pester->setVisible(shown);
    if (engine::Node* gift = getControl("<btn>gift")) gift->setVisible(shown);
    if (m_friend) {
        long long remaining = 0;
        cOption* options = cGlobal::sharedClass()->getOption();
        // The call also fills remaining. While the wait for this friend lasts, the button is off
        // and a one-time timer with that delay turns it on again, so an open popup needs no
        // redraw. With 30 left, ShowPesterBtn runs after 30 seconds.
        if (options && options->CheckPesterFriend(std::to_string(m_friend->getUserUID()), remaining)) {
            DisableButton("<btn>pester");
            scheduleOnce(&cFriendDetail::ShowPesterBtn, static_cast<float>(remaining));
        } else if (m_friend->getMessageBlocked() < 1) {
            EnableButton("<btn>pester");
        }
    }
    if (m_type == FRIEND_DETAIL_ALL_RANK)
        if (engine::Node* family = getControl("<btn>family")) family->setVisible(false);
}

void cFriendDetail::ShowPesterBtn(float) { EnableButton("<btn>pester"); }

// The own greeting is read from the lobby player, as m_detail holds none in that popup; another
// player's comes from the copied record.
void cFriendDetail::UpdateGreeting(bool own) {
    std::string greeting;
    if (own) {
        if (cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby())
            greeting = field(me->GetUserInfo()->Greeting, sizeof me->GetUserInfo()->Greeting);
    } else {
        greeting = field(m_detail.Greeting, sizeof m_detail.Greeting);
    }
    // An empty greeting is replaced by a standard text when drawn; the stored greeting is not
    // touched.
    const std::string drawn = greeting.empty() ? text("s2370") : greeting;
    if (CCZqFont* label = getControlAsCCZqFont("<text>greeting")) label->setText(drawn.c_str());
}

// Chooses between the join answer buttons and the add-friend buttons, and the first case that fits
// wins: an open join request to the own family, then the player's own entry, then a family member.
// For someone who is none of these, the join buttons are hidden and the add-friend buttons keep
// the layout's state.
void cFriendDetail::UpdateFamilyBtn() {
    if (m_type != FRIEND_DETAIL_FAMILY) return;
    cFamilyManager* families = cFamilyManager::sharedClass();
    const cFamilyMemberInfo* wait = families->getJoinWaitData(m_detail.userUID);
    // The null test is part of this flag, so wait may be used below once ownFamily has been found
    // true. A request to another family does not count.
    const bool ownFamily = wait && wait->getFamilyMemberInfo().FamID == families->getFamID();
    auto show = [this](const char* name, bool visible) {
        if (engine::Node* node = getControl(name)) node->setVisible(visible);
    };
    // Three things must hold: the right to manage members, a request to this family, and a request
    // still waiting for its answer.
    if (families->checkPermit(kManagePermit) && ownFamily && wait->getFamilyMemberInfo().MemberStatus == kWaitingToJoin) {
        show("<btn>join_reject", true);
        show("<btn>join_accept", true);
        show("<btn>friend_addition", false);
        show("<btn>friend_addition_center", false);
        return;
    }
    show("<btn>join_reject", false);
    show("<btn>join_accept", false);
    cGlobal* g = cGlobal::sharedClass();
    const cPlayer* me = g->GetMyPlayerInfoInLobby();
    if (me && me->GetUserInfo()->userUID == m_detail.userUID) {
        for (const char* name : {"<btn>friend_addition", "<btn>friend_addition_center"}) {
            show(name, false);
            // Nobody can bookmark themselves, so on the own entry both buttons are hidden and
            // disabled as well.
            DisableButton(name);
        }
        return;
    }
    if (cFamilyMemberInfo* member = families->getMemberData(m_detail.userUID)) {
        // The online state decides which of the two buttons is shown for a member.
        const char* name = member->getIsOnline() ? "<btn>friend_addition" : "<btn>friend_addition_center";
        show(name, true);
        // With a bookmark on both sides there is nothing left to add, so the button is seen but
        // cannot be pressed. Without a friend record this cannot be known, and the button is left
        // alone.
        if (m_friend && m_friend->peekBookMarkInfo().friendType == kMutualBookmark) DisableButton(name);
    }
}

// ---------------------------------------------------------------------------------------------
// Commands

void cFriendDetail::CloseFriendDetail() { closePopup(nullptr); }

void cFriendDetail::OnDestroy(engine::Node*) {
    // For these two kinds the lobby's pointer to the popup is cleared when the popup goes, or it
    // would point at freed memory. The other kinds must not clear it, since the pointer may belong
    // to a different popup.
    if (m_type != FRIEND_DETAIL_FRIEND && m_type != FRIEND_DETAIL_ALL_RANK) return;
    if (auto* lobby = dynamic_cast<cLobbyScene*>(cSceneManager::sharedClass()->GetSceneBase(SCENE_LOBBY)))
        lobby->SetFriendDetail(nullptr);
}

// One handler for the popup's own buttons and for those of the card and slots inside it, told
// apart by control name. The sending node matters just for the lucky item slots, which share one
// name and differ by tag.
void cFriendDetail::OnCommand(engine::Node* node, void* data) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    cGlobal* g = cGlobal::sharedClass();
    cPopUpManager* popups = cPopUpManager::sharedClass();
    cNet* net = cNet::sharedClass();
    if (nameIs(name, "<btn>exit")) {
        CloseFriendDetail();
    } else if (nameIs(name, "<btn>gift")) {
        if (!m_friend) return;
        cFriendGiftPopUp* gift = cFriendGiftPopUp::node();
        if (gift) gift->InitFriendGiftPopUp();
        g->setFriendInvite(false);
        cSceneManager::sharedClass()->BuildFriendInvite(false, false);
        // The gift goes to the friend whose key is stored here. It is read from m_friend before
        // the popup closes at the end of this branch.
        g->setPresentIAPUID(m_friend->getUID());
        if (gift) popups->instantPopupCurSceneAddChild(gift, tagPOPMGR_instant_cFriendGiftPopUp, true);
        CloseFriendDetail();
    } else if (nameIs(name, "<btn>pester")) {
        if (!m_friend) return;
        cMessageBox::ShowTolvoSendMessageBox(3, std::to_string(m_friend->getUserUID()), 0, "", 5);
        CloseFriendDetail();
    } else if (nameIs(name, "<btn>bg")) {
        cCardInfoPopup* card = cCardInfoPopup::node();
        if (!card) return;
        // A null m_friend alone does not mean the own popup, because the all-rank and family kinds
        // can be opened without a friend record too. Those show the card from m_detail.
        const bool own = !m_friend && m_type != FRIEND_DETAIL_ALL_RANK && m_type != FRIEND_DETAIL_FAMILY;
        cPlayer* me = g->GetMyPlayerInfoInLobby();
        if (own && me) card->InitCardInfoPopup(cUtil::getEquipCardInfo(me), nullptr);
        else card->InitCardInfoPopup(cUtil::getEquipCardInfo(&m_detail), cUtil::getEquipCardSocketInfo(&m_detail));
        popups->instantPopupCurSceneAddChild(card, tagPOPMGR_instant_cCardInfoPopup_FriendDetail, true);
    } else if (nameIs(name, "<btn>weekly") || nameIs(name, "<btn>total") || nameIs(name, "<btn>champion")) {
        // Tabs are 0 for weekly, 1 for total and 2 for champion. m_tab is set before
        // UpdateTabButton runs.
        m_tab = nameIs(name, "<btn>weekly") ? 0 : nameIs(name, "<btn>total") ? 1 : 2;
        if (m_tab == 0) UpdateWeeklyInfo();
        else if (m_tab == 1) UpdateTotalInfo();
        else UpdateChampionInfo();
        UpdateTabButton();
    } else if (nameIs(name, "<btn>buy")) {
        UpdatePurchaseInfo();
    } else if (nameIs(name, "<btn>edit")) {
        // The greeting can be changed again once more than kGreetingChangeSeconds of server time
        // have passed; at exactly that many seconds the notice still appears. Server time is used,
        // so the device clock has no say.
        if (g->getServerTime() - m_lastGreetingChange > kGreetingChangeSeconds) {
            if (cGreetingInputPopup* input = cGreetingInputPopup::node()) {
                input->InitGreetingInput(true, 0, this);
                popups->instantPopupCurSceneAddChild(input, tagPOPMGR_instant_cGreetingInputPopup, true);
            }
        } else if (cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(6, "s2330", "")) {
            popups->instantPopupCurSceneAddChild(box, tagPOPMGR_instant_cMessageBox_GreetingInput_Tiem_Error, true);
        }
    } else if (nameIsNoCase(name, "<btn>slot")) {
        auto* button = dynamic_cast<CCZqMenuItemSprite*>(node);
        // UpdateCharSlot tags the buttons 1 to 4, so tag 3 means slot 2. A sender that is no menu
        // item gives -1, and anything outside 0 to 3 is dropped before it can index the record.
        const int slot = button ? button->getTag() - 1 : -1;
        if (slot < 0 || slot > 3) return;
        const OWNED_SKILL_INFO* owned = cUtil::getEquipSkillItemInfo(&m_detail, slot);
        // An empty slot has no owned item, so no tooltip is made.
        cLuckyItemToolTipPopup* tip = owned ? cLuckyItemToolTipPopup::node() : nullptr;
        if (!tip) return;
        SkillManager* skills = cGlobal::sharedClass()->getSkillManager();
        const int skill = cUtil::getEquipSkillItemUID(&m_detail, slot);
        if (!tip->InitLuckyItemToolTipPopup(slot, skills ? skills->GetSkillUIDInfo(skill) : nullptr, *owned,
                                            cUtil::getEquipSkillItemEnchantNum(&m_detail, slot), 0,
                                            cUtil::getEquipCardInfo(&m_detail), cUtil::getEquipCardSocketInfo(&m_detail)))
            return;
        if (CCZqLayer* holder = getControlAsCCZqLayer("<layer>iteminfo")) holder->addChild(tip, kItemInfoZ);
    } else if (nameIs(name, "<btn>Policy1")) {
        LocalizeUtils::ShowWebTerms(static_cast<eLOCAL_URL>(9));
    } else if (nameIs(name, "<btn>Policy2")) {
        LocalizeUtils::ShowWebTerms(static_cast<eLOCAL_URL>(8));
    } else if (nameIsNoCase(name, "<btn>join_reject")) {
        // The right to manage is checked again at the press, as it may have been taken away while
        // the popup was open.
        if (cFamilyManager::sharedClass()->checkPermit(kManagePermit))
            cFamilyMessageBox::showYesNo("v62_1412", "v62_1381", kJoinRejectTag, this, &cFriendDetail::OnCommandJoinReject);
        else
            cFamilyMessageBox::showNotice("v64_1315");
    } else if (nameIsNoCase(name, "<btn>join_accept")) {
        cFamilyManager* families = cFamilyManager::sharedClass();
        if (!families->checkPermit(kManagePermit)) {
            cFamilyMessageBox::showNotice("v64_1315");
        } else if (static_cast<int>(families->getMemberList()->size()) < families->getMemberLimit()) {
            cFamilyMessageBox::showYesNo("v62_1413", "v62_1381", kJoinAcceptTag, this, &cFriendDetail::OnCommandJoinAccept);
        } else {
            cFamilyMessageBox::showOk("v64_1382", "v62_1381", kFamilyFullTag);
        }
    } else if (nameIsNoCase(name, "<_btn>family_emblem")) {
        net->SendCS_FAM_INFO(m_detail.familyID, 1);
    } else if (nameIsNoCase(name, "<btn>friend_addition") || nameIsNoCase(name, "<btn>friend_addition_center")) {
        cUtil::requestionBookMarkingFromFamily(field(m_detail.NickName, sizeof m_detail.NickName).c_str(),
                                               m_detail.userUID, this, &cFriendDetail::bookMarkMsgBox);
    } else if (nameIsNoCase(name, "<btn>family")) {
        // The offer needs the connection id and key of the friend record, so nothing is sent
        // without one. The user id comes from m_detail. The button is then disabled to keep a
        // second press from repeating the offer.
        if (!m_friend) return;
        net->SendCS_FAMILY_INVITE_OFFER(m_friend->getDBConnectID(), m_detail.userUID, m_friend->getUID().c_str());
        DisableButton("<btn>family");
    }
}

void cFriendDetail::bookMarkMsgBox(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(data);
    // The box is closed whichever button was pressed; only ok goes on to send the bookmark
    // request.
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cMessageBox_Requestion_Bookmark);
    if (nameIs(name, "<btn>ok")) cNet::sharedClass()->SendCS_ADD_BOOKMARKFRIEND(m_detail.userUID);
}

void cFriendDetail::OnCommandJoinReject(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kJoinRejectTag);
    if (!nameIs(static_cast<const char*>(data), "<btn>ok")) return;
    // The request is looked up again because it may have been answered or withdrawn while the
    // question was open. In that case a notice is shown and the popup stays.
    const cFamilyMemberInfo* wait = cFamilyManager::sharedClass()->getJoinWaitData(m_detail.userUID);
    if (wait && wait->getFamilyMemberInfo().MemberStatus == kWaitingToJoin) {
        // Removing the popup from the manager can drop the last reference to this object, while
        // ProcessJoinANS still reads m_detail. The extra reference keeps it alive until then, and
        // release must stay the last step, with no member used after it.
        retain();
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cFriendDetail);
        ProcessJoinANS(false);
        release();
    } else {
        cFamilyMessageBox::showNotice("v64_1425");
    }
}

void cFriendDetail::OnCommandJoinAccept(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(kJoinAcceptTag);
    if (!nameIs(static_cast<const char*>(data), "<btn>ok")) return;
    const cFamilyMemberInfo* wait = cFamilyManager::sharedClass()->getJoinWaitData(m_detail.userUID);
    if (wait && wait->getFamilyMemberInfo().MemberStatus == kWaitingToJoin) {
        // As in OnCommandJoinReject, the popup holds itself while it is removed and the answer is
        // sent.
        retain();
        cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cFriendDetail);
        ProcessJoinANS(true);
        release();
    } else {
        cFamilyMessageBox::showNotice("v64_1425");
    }
}

// Sends the answer for the shown player. The family id is taken from the waiting request itself,
// and nothing is sent if the request has gone or its id is 0 or below.
void cFriendDetail::ProcessJoinANS(bool accept) {
    const cFamilyMemberInfo* wait = cFamilyManager::sharedClass()->getJoinWaitData(m_detail.userUID);
    if (!wait || wait->getFamilyMemberInfo().FamID < 0 || wait->getFamilyMemberInfo().FamID == 0) return;
    // The message carries a list of answers, so the single one is wrapped in a list of length 1.
    std::vector<stCS_FAM_JOIN_ANS> answers(1);
    answers[0].userUID = m_detail.userUID;
    answers[0].Answer = accept ? kJoinAccept : kJoinReject;
    cNet::sharedClass()->SendCS_FAM_JOIN_ANS_LIST(wait->getFamilyMemberInfo().FamID, answers);
}
