#pragma once
// The capsule popup of one gained lucky item (instant popup 512; also the item gained at the
// highest enchant): a start effect, a capsule the player taps, an opening effect whose "good"
// variants come by chance (client options 23 to 25), then the item's information popup 272.
// A touch skips the running effect. The popup grants nothing: the item is the server's.
#include <cstdint>
#include <string>

#include "ui/CCZqPopupEx.h"
#include "model/Account/PlayerRecords.h"

class CCZqSprite;

class cLuckyItemPopup : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/lobby_luckyitem.zqspr";
    static constexpr const char* kFallbackFile = "spr/lobby_Luckyitem.zqspr";
    static constexpr int kTag = 512;
    static constexpr int kInfoPopupTag = 272;
    static constexpr int kStartEffectTag = 100;
    static constexpr int kOpenEffectTag = 0;
    static constexpr int kGoodBackTag = 3;
    static constexpr int kGoodFrontTag = 4;

    // Autoreleased and empty: setItemTypeAndCreatePopup builds it.
    static cLuckyItemPopup* node();
    // The gacha kind, the store or skill id, the inventory-full flag and the owned item; the
    // layout of the kind and its start effect. False when the layout cannot be built.
    bool setItemTypeAndCreatePopup(int kind, int storeId, bool inventoryFull, int64_t ownedSkillUID);

    // -1 when no good effect is possible (kind neither 2 nor above 23, grade 2 or less, a guide
    // running), else 1 with a chance of percent, else 0.
    int GetProbabilityGotchaEffectState(int kind, int storeId, int64_t percent);
    void setGotchOpenPrevEffect(int kind, int storeId);
    // The opening effect for the current state; null when neither it nor the default loads.
    CCZqSprite* setGotchOpenResultEffect(int kind, int storeId, int stage);

    void endStartAni(engine::Node* node);
    void EndLuckyEffect(engine::Node* node);
    void OnCommand(engine::Node* node, void* name);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    const OWNED_SKILL_INFO& getOwnedSkillInfo() const { return m_owned; }
    void setOwnedSkillInfo(const OWNED_SKILL_INFO& info) { m_owned = info; }
    int getItemtype() const { return m_itemType; }
    void setItemtype(int kind) { m_itemType = kind; }
    int getSkillUID() const { return m_skillUID; }
    void setSkillUID(int id) { m_skillUID = id; }
    bool getInvenToryFull() const { return m_inventoryFull; }
    void setInvenToryFull(bool full) { m_inventoryFull = full; }
    CCZqSprite* getLuckyEffectSpr() const { return m_luckyEffect; }
    void setLuckyEffectSpr(CCZqSprite* sprite) { m_luckyEffect = sprite; }
    int getGotchaEffectState() const { return m_effectState; }
    void setGotchaEffectState(int state) { m_effectState = state; }
    // The name of the opening effect last chosen.
    const std::string& getOpenEffectName() const { return m_openEffectName; }

protected:
    cLuckyItemPopup() = default;

private:
    void addGoodSprite(const char* layer, const char* scene, int tag);
    engine::Node* goodSprite(const char* layer, int tag) const;
    // A running effect of the background layer: stopped, hidden, and its end run.
    bool skipEffect(int tag);
    void endStartAniLater(float dt);

    OWNED_SKILL_INFO m_owned{};
    int m_itemType = 0;
    int m_skillUID = 0;
    bool m_inventoryFull = false;
    CCZqSprite* m_luckyEffect = nullptr;  // child 0 of "<layer>bgAni" while it plays
    int m_effectState = -1;
    std::string m_openEffectName;
};
