#pragma once
// Another player's lucky item ("infoPop_2"): in a match or room (the player object) or of a
// friend (the friend's details), with the owner's enchant level, card and sockets.
#include <cstdint>

#include "cLuckyItemInfoPopupBase.h"
#include "model/Account/PlayerRecords.h"

struct _SKILL_UID_INFO;
struct _FRIEND_DETAIL_INFO;
class cPlayer;

class cLuckyItemOtherUserPopup : public cLuckyItemInfoPopupBase {
public:
    static constexpr int kMatchScene = 11;

    static cLuckyItemOtherUserPopup* node();
    // False without the inventory, the row or the owner.
    bool initLuckyItemOtherUserPopup(int slot, const _SKILL_UID_INFO* row, OWNED_SKILL_INFO item, cPlayer* owner,
                                     const stSOCKET_INFO* sockets);
    bool initLuckyItemOtherUserPopup(int slot, const _SKILL_UID_INFO* row, _FRIEND_DETAIL_INFO* owner, const stSOCKET_INFO* sockets);
    void setDescript(int mode, bool showMax);
    void OnCommand(engine::Node* node, void* data);
    int getDescriptSkillUID() const { return m_descSkillUID; }

protected:
    cLuckyItemOtherUserPopup() = default;
    bool build();

    int m_slot = -1;
    const _SKILL_UID_INFO* m_row = nullptr;  // a record of the skill table, which outlives the popup
    OWNED_SKILL_INFO m_item{};
    int m_enchantNum = 0;
    int m_cardKind = -1;
    int m_cardGrade = -1;
    stSOCKET_INFO m_sockets[3] = {};
    bool m_hasSockets = false;
    bool m_privateCard = false;
    bool m_privateItem = false;
    int m_exchangedSkillUID = -1;
    int m_descSkillUID = -1;
    int m_descMode = 0;
    bool m_maxShown = false;
};
