#pragma once
// The tooltip of a lucky-item slot of a character card: an equipped item (its name, the
// description at its level, its sub ability and a jewel bonus), an empty or locked slot, or a
// card's skill that is a lucky item. Closes on any touch; offers a chat link and a way to the
// lucky-item scene.
#include <cstdint>

#include "ui/CCZqPopupEx.h"
#include "screens/Chat/cChatUiPopup.h"
#include "model/Account/PlayerRecords.h"
#include "model/cUtil.h"

struct _SKILL_UID_INFO;


class cLuckyItemToolTipPopup : public CCZqPopupEx {
public:
    static constexpr const char* kCardFile = "spr/lobby_card_character.zqspr";
    static constexpr const char* kBoxFile = "spr/Tooltipbox.zqspr";

    static cLuckyItemToolTipPopup* node();
    // An item in slot 0-3 (4 or more: an item shown without a slot); style 0 or 1 picks the
    // file. False without a row or a layout.
    bool InitLuckyItemToolTipPopup(int slot, const _SKILL_UID_INFO* row, OWNED_SKILL_INFO item, int enchantNum, int style,
                                   const stCHARINFO* card, const stSOCKET_INFO* sockets);
    // An empty slot. False without its layout.
    bool InitLuckyItemToolTipPopup(int slot);
    // A card's skill that is a lucky item.
    bool InitCharSkillToolTipPopup(const _SKILL_UID_INFO* row, int skillId, int level, CHARACTER_SKILL_ORDER order,
                                   bool needsJob, bool hasJob);
    void updateLinkButton();
    void OnCommand(engine::Node* sender, void* command);
    // The file and layout the tooltip was built from ("" before).
    const char* getFileName() const { return m_file; }
    const char* getSceneName() const { return m_scene; }

protected:
    cLuckyItemToolTipPopup() = default;

private:
    bool build(const char* file, const char* scene);
    void showArrow(int slot);

    stChatLinkLuckyItem m_link{};
    const char* m_file = "";
    const char* m_scene = "";
};
