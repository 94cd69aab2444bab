#pragma once
// The information popup of one lucky item (instant popup 256): opened from the equip tab, the
// deck screens and chat links, it shows the item and offers what can be done with it (equip,
// unequip, enchant, compose, sell, link it into chat, look up its private set). Its bottom
// buttons follow the item's state; in equip mode it stays open while the player picks a slot.
#include <cstdint>
#include <string>

#include "screens/Deck/DeckMessage.h"
#include "cLuckyItemInfoPopupBase.h"

struct _SKILL_UID_INFO;
struct stChatLinkLuckyItem;
class cSkillItem;

class cLuckyItemEquipInfoPopup : public cLuckyItemInfoPopupBase, public DeckMessage {
public:
    static constexpr int kTag = 256;
    static constexpr int kEncyclopediaTag = 92;
    static constexpr int kPeriodRewardTag = 381;
    static constexpr int kTreasureBoxTag = 393;
    static constexpr int kResellPopupTag = 499;
    static constexpr int kDeckUnEquipTag = 789;
    static constexpr float kLinkHintLife = 3.0f;
    // Type: 0 an owned item to equip, 1 an equipped item, 2 information only, 3 a deck item.
    enum { Type_Equip = 0, Type_Equipped = 1, Type_Info = 2, Type_Deck = 3 };

    static cLuckyItemEquipInfoPopup* node();

    virtual int getType() const { return m_type; }
    virtual void setType(int type) { m_type = type; }
    virtual int64_t getOwnedSkillUID() const { return m_ownedUID; }
    virtual void setOwnedSkillUID(int64_t uid) { m_ownedUID = uid; }
    virtual int getSkillUID() const { return m_skillUID; }
    virtual void setSkillUID(int id) { m_skillUID = id; }

    // False when the inventory, the player, the item, its rows or (type 3) the deck is missing.
    bool InitLuckyItemPopup(int type, int64_t ownedUID, int deckType, int deckNum);
    // An item linked in chat; false for a missing row or dictionary entry.
    bool InitLuckyItemPopup(const _SKILL_UID_INFO* row, const stChatLinkLuckyItem& link);
    void setOwnUserName(const std::string& name);
    void SetEquipMode();
    void EquipLogic(int slot);
    void CloseLuckyItemInfoPopup();
    // A deck item: closes and tells the deck the equipping was cancelled.
    void clickBackKeyCallBack();
    void updateLinkButton();
    bool getIsPossibleEnchant() const;
    bool getIsPossibleMix(bool allowSPlus) const;
    void setDescript(int mode, bool showMax);
    void OnCommand(engine::Node* node, void* data);
    void OnCommandTreasureBox(engine::Node* node, void* data);

    bool getEquipMode() const { return m_equipModeEntered; }
    int getBottomMode() const { return m_bottomMode; }
    int getDescriptSkillUID() const { return m_descSkillUID; }
    int getPrivateSlot() const { return m_privateSlot; }

protected:
    cLuckyItemEquipInfoPopup() = default;
    void unVisibleAllButton();
    void setEquippedInfoBottomBtn();
    void setInfoPopupUtilCheck();
    void setItemInfoTopBtn();
    void showButton(const char* name, bool shown, bool enabled = true);
    void setFace(cSkillItem* item, int skillId);
    void setJewel(cSkillItem* item, const _SKILL_UID_INFO* row);
    void onOk();
    void onEnchant();
    void onMix();
    void onSell();
    void showPeriodReward();
    void openChatLink();
    cSkillItem* item() const;
    const _SKILL_UID_INFO* row() const;
    bool inAnyDeck() const;

    int m_type = 0;
    int64_t m_ownedUID = 0;
    int m_skillUID = 0;
    int m_deckType = 2;
    int m_deckNum = -1;
    int m_bottomMode = -1;
    bool m_privateGroupCard = false;
    bool m_privateItem = false;
    bool m_equipped = false;
    bool m_linkMode = false;
    bool m_shareAllowed = false;
    bool m_equipModeEntered = false;
    bool m_maxShown = false;
    int m_exchangedSkillUID = -1;
    int m_descSkillUID = -1;
    int m_privateGroupID = -1;
    int m_descMode = 0;
    int m_cardKind = -1;
    int m_cardGrade = -1;
    int m_privateSlotCount = -1;
    int m_privateSlot = -1;
    int m_linkSubType = 0;
    int m_linkSubValue = 0;
};
