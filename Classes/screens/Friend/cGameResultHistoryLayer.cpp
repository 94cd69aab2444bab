/*
 * Fills one history row from a finished game's record and turns a press on a player's plus button
 * into a bookmark request. Init copies the record and sets the controls, and the handlers later
 * read that copy. OnCommand notes the pressed slot in m_slot and has the bookmark question asked;
 * the answer arrives in bookMarkMsgBox, which uses the same m_slot to pick the user and then
 * clears it. Init must therefore run before a button can be handled.
 */
#include "cGameResultHistoryLayer.h"

#include <cstring>
#include <string>

#include "client/cNet.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "model/Account/cGlobal.h"
#include "model/Account/cPlayer.h"
#include "model/GlobalTags.h"
#include "screens/Common/cNoticeBox.h"
#include "model/cPopUpManager.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"

namespace {
constexpr int kButtonSound = 7;

constexpr float kNoticeSeconds = 3.0f;

void setShown(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// The toast that the two team slots name one player who cannot be bookmarked twice.
void showSharedSlotNotice() {
    cBookMarkNoticeBox* box = cBookMarkNoticeBox::node();
    if (!box || !box->InitNoticeBox(false)) return;
    box->resizeWithText(cStringTable::sharedClass()->getText("s2918").c_str(), nullptr);
    box->enableAutoCloseByTouch(true, true);
    // The box closes itself after kNoticeSeconds even if nobody touches it, since the sequence
    // runs the delay first and destroyUI second.
    box->runAction(engine::Sequence::create(engine::DelayTime::create(kNoticeSeconds),
                                            engine::CallFunc::create(box, &cBookMarkNoticeBox::destroyUI), nullptr));
    cPopUpManager::sharedClass()->instantPopupCurSceneAddChild(box, tagPOPMGR_instant_cBookMarkNoticeBox_Error, true);
}
}  // namespace

// Only the plain init() runs here, so the caller still has to call Init with a record. The row
// comes back autoreleased: it must be retained or added to a parent to outlive the pool.
cGameResultHistoryLayer* cGameResultHistoryLayer::node() {
    auto* layer = new cGameResultHistoryLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool cGameResultHistoryLayer::Init(const GameResultsHistory& record, eFriendDetailType type) {
    m_record = record;
    const bool family = type == FRIEND_DETAIL_MY_FAMILY;
    if (!initWithMultiSceneOfFile(family ? "spr/Family_main.zqspr" : "spr/lobby_main.zqspr",
                                  family ? "infoPop_family_totallist" : "infoPop_lobby_totallist"))
        return false;
    setCommandTarget(this, &cGameResultHistoryLayer::OnCommand);
    CCZqSprite* result = getControlAsCCZqSprite("<scene>result");
    cPlayer* me = cGlobal::sharedClass()->GetMyPlayerInfoInLobby();
    // The outcome sprite and the player's own record are required, and the row fails without them.
    // The other controls are optional and tested for null one by one.
    if (!result || !me) return false;
    const bool win = record.win != 0;
    const char* scene = win ? "infoPop_solowin" : "infoPop_sololose";
    // Any teamFlag other than 1 or 2 keeps the solo scene chosen above.
    if (record.teamFlag == 1) scene = win ? "infoPop_teamwin_r" : "infoPop_teamlose_r";
    else if (record.teamFlag == 2) scene = win ? "infoPop_teamwin_b" : "infoPop_teamlose_b";
    result->setSceneWithName(scene, true);

    // Applies to team games only, where the player's own entry in slot 1 gets no bookmark button.
    const bool selfFirst = record.teamFlag != 0 && record.userUID[0] == me->GetUserInfo()->userUID;
    m_shown = 0;
    int zero = 0;
    char name[32];
    for (int i = 1; i <= 3; ++i) {
        const int at = i - 1;
        std::snprintf(name, sizeof name, "<text>id_%d", i);
        CCZqFont* id = getControlAsCCZqFont(name);
        // strnlen bounds the read, so a name that fills its whole array without a NUL is still
        // taken correctly.
        if (id) id->setText(std::string(record.nickName[at], strnlen(record.nickName[at], sizeof record.nickName[at])).c_str());
        setShown(id, false);
        std::snprintf(name, sizeof name, "<text>ranking_p%d", i);
        CCZqFont* points = getControlAsCCZqFont(name);
        if (points) points->setText(std::to_string(static_cast<long long>(record.score[at])).c_str());
        setShown(points, false);
        std::snprintf(name, sizeof name, "<layer>nation%d", i);
        CCZqLayer* nation = getControlAsCCZqLayer(name);
        if (nation) cUtil::AddNationFlagIcon(nation, record.nationalFlag[at]);
        setShown(nation, false);
        std::snprintf(name, sizeof name, "<btn>fplus%d", i);
        engine::Node* button = getControl(name);
        setShown(button, false);
        // A zero userUID marks an unused slot. Its controls were already hidden above, so skipping
        // it leaves them hidden and keeps it out of m_shown and zero.
        if (record.userUID[at] == 0) continue;
        ++m_shown;
        setShown(id, true);
        setShown(points, true);
        setShown(nation, true);
        setShown(button, !(i == 1 && selfFirst));
        if (record.score[at] == 0) ++zero;
    }
    if (CCZqFont* own = getControlAsCCZqFont("<text>result_rankingp"))
        own->setText(std::to_string(static_cast<long long>(record.myScore)).c_str());
    m_slot = 0;
    // The mark needs the record's flag and a zero score for every listed player. With two players
    // scoring 0 and 0, zero and m_shown are both 2 and it shows; with 0 and 50, zero is 1 and it
    // stays hidden.
    setShown(getControl("<scene>bankrupt"), record.bankrupt != 0 && zero == m_shown);
    return true;
}

void cGameResultHistoryLayer::OnCommand(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(data);
    if (!name) return;
    for (int i = 1; i <= 3; ++i) {
        const std::string button = "<btn>fplus" + std::to_string(i);
        if (button == name) m_slot = i;
    }
    if (m_slot < 1 || m_slot > 3) return;
    const int at = m_slot - 1;
    cGlobal* g = cGlobal::sharedClass();
    if (m_record.teamFlag != 0) {
        cPlayer* me = g->GetMyPlayerInfoInLobby();
        // Init hides the own button only in slot 1, so a press on the player's own entry in slot 2
        // or 3 of a team game is dropped here.
        if (!me || m_record.userUID[at] == me->GetUserInfo()->userUID) return;
        // Slots 2 and 3 are indexes 1 and 2 of the record. When both hold one user, the pressed
        // slot is marked shared and the bookmark count is at most 19, the toast replaces the
        // question; from 20 on, the question is asked as usual.
        if (m_slot >= 2 && m_record.slotState[at] == kSlotStateShared && m_record.userUID[1] == m_record.userUID[2] &&
            g->getMyBookMarkFriendCount() <= kBookmarkLimit) {
            showSharedSlotNotice();
            return;
        }
    }
    const std::string nick(m_record.nickName[at], strnlen(m_record.nickName[at], sizeof m_record.nickName[at]));
    cUtil::requestionBookMarking(nick.c_str(), m_record.userUID[at], this, &cGameResultHistoryLayer::bookMarkMsgBox,
                                 true);
}

void cGameResultHistoryLayer::bookMarkMsgBox(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(kButtonSound, false);
    const char* name = static_cast<const char*>(data);
    cPopUpManager::sharedClass()->removeInstantPopupByTag(tagPOPMGR_instant_cMessageBox_Requestion_Bookmark);
    // The range test comes first because m_slot - 1 indexes the record. Any answer but yes, or an
    // AI player in the slot, sends nothing.
    if (m_slot >= 1 && m_slot <= 3 && name && std::strcmp(name, "<btn>yesBtn") == 0 &&
        !cGlobal::Is_AIPlayer(m_record.userUID[m_slot - 1]))
        cNet::sharedClass()->SendCS_ADD_BOOKMARKFRIEND(m_record.userUID[m_slot - 1]);
    m_slot = 0;
}
