#pragma once
// One player of the running match: face, name, greeting, family emblem, the equipped card with
// its gauges, the four lucky-item slots and the records; its buttons bookmark the player,
// invite him to the own family, ask for his family, link his card into the chat window, open
// the skill tooltip and switch the own auto-play off or on.
//
// Building in CCharInfoPopUp.cpp; the commands and tooltips in CCharInfoPopUpCommand.cpp.
#include <cstdint>

#include "CUIPopUp.h"

class cPlayer;
class CCZqLayer;

class CCharInfoPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 43;
    static constexpr int kLayer = INGAME_POPUP_LAYER_INFO;
    static constexpr int kCardTag = 1;
    static constexpr int kSlotTag = 1;
    static constexpr int kBuffTipTag = 100;
    static constexpr int kBuffOverlayId = 5;
    static constexpr int kBuffOverlayZ = 15;
    static constexpr int kBookmarkQuestion = 529;
    static constexpr const char* kFile = "spr/pop_notice.zqspr";

    static CCharInfoPopUp* node();
    bool initCharInfoPopUp(int clientSlot);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    void showCharSkillToolTip(int clientSlot);
    void showLuckyItemToolTip(int skillUID, int slot);
    void onCommandLuckyItem(engine::Node* sender, void* name);
    void onCommandOwnedLuckyItem(engine::Node* sender, void* name);
    void showItemBuffToolTip(int clientSlot);
    void OnCommandItemBuff(engine::Node* sender, void* name);
    void InitAutoMatchModeUI(cPlayer* player);
    void updateLinkButton();
    void bookMarkMsgBox(engine::Node* sender, void* name);
    void ShowBuffItem(CCZqLayer*) {}

    int getClientPNum() const { return m_ClientPNum; }
    // The shown player, or null.
    cPlayer* player() const;
    // The shown player is the own account.
    bool isMe() const;

protected:
    CCharInfoPopUp() = default;
    void initFaceAndCard(cPlayer* player, int characterType);
    void initLuckyItemSlots(cPlayer* player);
    void initButtons(cPlayer* player);
    void toggleAutoPlay(engine::Node* sender);

    int32_t m_ClientPNum = -1;
};
