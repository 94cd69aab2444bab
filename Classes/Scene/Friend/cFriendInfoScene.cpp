/*
 * Ties one row to a retained friend record and counts that friend's inviting time down on the
 * scheduler. The remaining time is kept in the record, while the row keeps just a flag saying
 * whether its own countdown is scheduled. InitFriendInfo must store the record before
 * UpdateSPSend, which reads the blocked state from it.
 */
#include "Scene/Friend/cFriendInfoScene.h"

#include "Scene/Friend/InviteBusyMark.h"
#include "Util/Account/cFriendInfo.h"

cFriendInfoScene* cFriendInfoScene::node() {
    auto* row = new cFriendInfoScene();
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->autorelease();
    return row;
}

cFriendInfoScene::~cFriendInfoScene() {
    if (m_friendInfo) m_friendInfo->release();
}

void cFriendInfoScene::setFriendInfo(cFriendInfo* info) {
    if (info == m_friendInfo) return;
    if (info) info->retain();
    if (m_friendInfo) m_friendInfo->release();
    m_friendInfo = info;
}

void cFriendInfoScene::StartInvitingTime() {
    if (m_invitingTimer) return;
    m_invitingTimer = true;
    // Interval 0 means a call every frame; the flag test above keeps a second start from
    // scheduling again.
    schedule(&cFriendInfoScene::updateInvitingTime, 0.0f);
}

void cFriendInfoScene::StopInvitingTime() {
    if (!m_invitingTimer) return;
    m_invitingTimer = false;
    unschedule(&cFriendInfoScene::updateInvitingTime);
}

void cFriendInfoScene::updateInvitingTime(float dt) {
    if (!m_friendInfo) {
        StopInvitingTime();
        return;
    }
    // With 0.01 left and a frame of 0.016 the result is -0.006, so the record gets exactly 0 and
    // the countdown stops.
    const float left = m_friendInfo->getUpdateInvitingTime() - dt;
    if (left > 0.0f) {
        m_friendInfo->setUpdateInvitingTime(left);
        return;
    }
    m_friendInfo->setUpdateInvitingTime(0.0f);
    StopInvitingTime();
}

bool cFriendInfoScene::InitFriendInfo(int kind, cFriendInfo* info, bool showRank) {
    (void)showRank;
    if (!info) return false;
    m_kind = kind;
    setFriendInfo(info);
    m_picture = info->getPicture();
    UpdateSPSend();
    return true;
}

void cFriendInfoScene::UpdateSPSend() {
    ++m_spSendUpdates;
    if (!m_friendInfo) return;
    // This can only hide the button; a friend who is not blocked leaves it as it was.
    if (m_friendInfo->getSPBlocked()) m_cloverBtnVisible = false;
}

void cFriendInfoScene::ShowInviteBusy(int state) {
    m_inviteBusyState = state;
    invitebusy::show(this, "spr/lobby_pop.zqspr", state, engine::Callback<engine::Node*>(this, &cFriendInfoScene::EndInviteBusy));
}

void cFriendInfoScene::EndInviteBusy(engine::Node*) { removeChildByTag(tagInviteBusy, true); }
