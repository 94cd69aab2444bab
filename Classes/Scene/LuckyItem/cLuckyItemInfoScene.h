#pragma once
// One lucky-item slot as the screens draw it: the item (or an empty slot), its level cover, its
// lock (the slot number that unlocks it, -1 unlocked) and the slot button that reports presses.
// The item picture, grade frame and private-set marks come with the lucky-item screens.
#include <cstdint>

#include "RenderBridge/CCZqNode.h"
#include "RenderBridge/CCZqUILayer.h"

struct USERINFO;
class cSkillItem;

class cLuckyItemInfoScene : public CCZqLayer {
public:
    // Autoreleased; null on failure.
    static cLuckyItemInfoScene* node();
    bool init() override;

    // An item (null: the empty slot) whose slot button reports to the handler.
    void InitLuckyItemInfo(cSkillItem* item, const CCZqUILayer::CommandCallback& handler, int kind);
    // A skill of the tables (a character skill), owned by nobody.
    void InitLuckyItemInfo(int skillUID, const CCZqUILayer::CommandCallback& handler, int kind);
    int getSkillUID() const { return m_skillUID; }
    void SetEnhanceMode(bool on, int level);
    void SetActivePrivateSetLuckyItem(const USERINFO* owner);
    void UpdateSize(const engine::Size& size, bool keepRatio);
    // -1 unlocked; otherwise the slot number shown on the lock.
    void SetLock(int slot);

    int64_t getOwnedSkillUID() const { return m_ownedUID; }
    bool getEnhanceMode() const { return m_enhance; }
    int getEnhanceLevel() const { return m_level; }
    int getLock() const { return m_lock; }
    bool getPrivateSetActive() const { return m_privateSet; }
    // The node that stands for the slot's button (its tag is the slot index the owner sets).
    engine::Node* getSlotButton() const { return m_slotButton; }
    void onSlotCommand(engine::Node* node, void* name);

protected:
    cLuckyItemInfoScene() = default;

private:
    engine::Node* m_slotButton = nullptr;  // a child, so owned by the scene
    int64_t m_ownedUID = 0;
    int m_skillUID = 0;
    bool m_enhance = false;
    int m_level = 0;
    int m_lock = -1;
    bool m_privateSet = false;
    CCZqUILayer::CommandCallback m_handler;
};
