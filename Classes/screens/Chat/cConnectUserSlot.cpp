/*
 * Builds one row of the online list and turns a press on it into a greeting. node() creates the
 * empty slot, and InitSlot must follow to copy the member, load the layout and fill in grade and
 * nickname. A press arrives in OnCommand, which hands the stored nickname to the open chat window
 * and then has it remove the list.
 */
#include "cConnectUserSlot.h"

#include <cstring>

#include "wire/NetText.h"
#include "ui/CCZqFont.h"
#include "cChatField.h"
#include "cChatUiPopup.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"

namespace {
constexpr int kClickSound = 7;
constexpr const char* kGradeKeys[] = {"v64_1041", "v64_1042", "v64_1043", "v64_1044"};
}  // namespace

cConnectUserSlot* cConnectUserSlot::node() {
    auto* slot = new cConnectUserSlot;
    if (!slot->init()) {
        delete slot;
        return nullptr;
    }
    slot->autorelease();
    return slot;
}

CCZqUILayer* cConnectUserSlot::getSlotUI() const { return dynamic_cast<CCZqUILayer*>(getChildByTag(kTagUI)); }

bool cConnectUserSlot::InitSlot(const stFAMILY_MEMBER_INFO* member) {
    if (!member) return false;
    // The slot keeps its own copy, because a press comes long after UpdateOnlineFamily's local
    // member has gone.
    std::memcpy(&m_member, member, sizeof m_member);
    CCZqUILayer* ui = CCZqUILayer::simpleUI(cChatUiPopup::kFile, "connection_list_1");
    if (!ui) return false;
    ui->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    ui->setCommandTarget(this, &cConnectUserSlot::OnCommand);
    addChild(ui, 0, kTagUI);
    const int grade = m_member.MemberGrade;
    // A grade outside 0 to 3 has no entry in kGradeKeys, so the layout's own text stays.
    if (CCZqFont* text = ui->getControlAsCCZqFont("<text>family_user"))
        if (grade >= 0 && grade <= 3) text->setText(cStringTable::sharedClass()->getText(kGradeKeys[grade]).c_str());
    if (CCZqFont* name = ui->getControlAsCCZqFont("<text>name"))
        name->setText(cChatField::literalText(nettext::FieldString(m_member.szNickName, sizeof m_member.szNickName)).c_str());
    return true;
}

void cConnectUserSlot::OnCommand(engine::Node*, void* data) {
    cSoundManager::sharedClass()->PlaySE(kClickSound, false);
    const char* name = static_cast<const char*>(data);
    if (!name || std::strcmp(name, "<_btn>list") != 0) return;
    cChatUiPopup* window = cChatUiPopup::get();
    if (!window) return;
    window->addOnlineUserNmae(nettext::FieldString(m_member.szNickName, sizeof m_member.szNickName));
    window->RemoveFamilyOnlineUI();
}
