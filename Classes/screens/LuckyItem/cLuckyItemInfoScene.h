#pragma once
// The face of one lucky item as every screen draws it: the grade frame, the class mark, the icon,
// the hologram of the high grades and the marks on its front layer (covers, period and count
// badges, overlays). It draws only; presses of its slot button go to the owner's handler.
#include <cstdint>
#include <string>

#include "ui/CCZqNode.h"
#include "ui/CCZqUILayer.h"
#include "screens/Scene/cPlayEffectView.h"

struct USERINFO;
struct _SKILL_UID_INFO;
struct stSOCKET_INFO;
class cSkillItem;
class cDeckInfo;
class CCZqUILayerEx;
class cLuckyItemInfoSceneCover;

class cLuckyItemInfoScene : public CCZqLayer, public cPlayEffectView {
public:
    static constexpr const char* kFile = "spr/LuckyItem.zqspr";
    // Children of the front layer.
    static constexpr int kTagCover = 0;
    static constexpr int kTagPeriod = 11;
    static constexpr int kTagCount = 12;
    static constexpr int kTagBurning = 13;
    static constexpr int kTagPrivateSet = 14;
    static constexpr int kTagDeemed = 15;
    static constexpr int kTagEventMaterial = 16;
    static constexpr int kTagStackCount = 17;
    static constexpr int kTagSelectCount = 18;
    // The hologram sprite under "<_layer>hologram".
    static constexpr int kTagHologram = 10;

    // Autoreleased; null on failure.
    static cLuckyItemInfoScene* node();
    bool init() override;
    ~cLuckyItemInfoScene() override;

    virtual CCZqUILayerEx* getSlot() const { return m_slot; }
    virtual void setSlot(CCZqUILayerEx* slot) { m_slot = slot; }
    virtual cSkillItem* getItem() const { return m_item; }
    virtual bool getIsButton() const { return m_isButton; }
    virtual void setIsButton(bool on) { m_isButton = on; }
    virtual int getEventMixGroupNumber() const { return m_eventMixGroup; }
    virtual void setEventMixGroupNumber(int group) { m_eventMixGroup = group; }

    // An owned item (null: the empty slot); with a handler the button form, whose button carries
    // the owned UID and reports presses to the handler.
    void InitLuckyItemInfo(cSkillItem* item, const CCZqUILayer::CommandCallback& handler, int scriptNum);
    // An item by id (shop, rewards, dictionary, HUD); the button carries the id.
    void InitLuckyItemInfo(int skillUID, const CCZqUILayer::CommandCallback& handler, bool showPeriod,
                           bool familySlot);
    void InitLuckyItemInfo(int skillUID, const CCZqUILayer::CommandCallback& handler, int /*kind*/) {
        InitLuckyItemInfo(skillUID, handler, true, false);
    }
    // An item by id in a frame of the given grade, without class mark, period or option marks.
    void InitEmptyLuckyItemInfo(int skillUID, int frameGrade, const CCZqUILayer::CommandCallback& handler);

    // A growing lucky item of the in-game HUD: plain slot, frame, class mark and hologram by the
    // row's grade, the icon from the lucky-item dictionary row of the id.
    void InitGrowLuckyItemInfo(int skillUID);
    // The private-set item of a card's private slot: the slot record of (charKind, grade, slot)
    // names the lucky item; nothing is built without record or row.
    void InitEmptyPrivateSetLuckyItemInfo(int charKind, int grade, int slot, bool showInfo,
                                          const CCZqUILayer::CommandCallback& handler);
    // A preview of a table row: its grade (rawGrade) or grade + 1 picks frame and class mark.
    void InitLuckyItemTempInfo(const _SKILL_UID_INFO* info, bool rawGrade);
    // The composite preview of two owned items at a size; false when it cannot be built.
    bool InitLuckyItemTempInfo(int64_t mainUID, int64_t subUID, const engine::Size& size);
    // The composite result picture of two owned items; false when it cannot be built.
    bool InitLuckyItemTempResultInfo(int64_t mainUID, int64_t subUID);
    // The event mix group of two rows (exact pair, else a row of the first with any item, else
    // of the second); -1 when none.
    static int GetEventFixedMixGroupNum(const _SKILL_UID_INFO* a, const _SKILL_UID_INFO* b);
    // The picture name of the first row of the group; empty when none.
    static std::string GetEventFixedMixSkillName(int group);
    // With feature 20 on: the evolution result of the pair into out's skillUID.
    static bool CheckEvolutionSkill(const _SKILL_UID_INFO* a, const _SKILL_UID_INFO* b, _SKILL_UID_INFO& out);

    int getSkillUID() const { return m_skillUID; }
    int64_t getOwnedSkillUID() const;
    int getScriptNum() const { return m_scriptNum; }
    void SetScriptNum(int number) { m_scriptNum = number; }

    // ---- marks ----
    engine::Node* GetFrontLayer() const;
    cLuckyItemInfoSceneCover* getLuckyItemInfoSceneCover() const;
    void createLuckyItemInfoCover(cSkillItem* item);
    void setItem(cSkillItem* item);
    void SetSelect(int64_t ownedUID);
    void SetSelect(bool on);
    void SetEnhanceSelectedType(int type);
    void SetCompositeSelectedType(int type);
    void SetSelectCheck(bool on);
    // -1 unlocked; otherwise the slot number shown on the lock.
    void SetLock(int lock);
    void SetItemLevel(int level);
    void SetNewItem(bool on);
    void SetTeamSkill();
    void UpdateEquipCover();
    void UpdateEquipCoverDeckInven(int deckType, int deckNum);
    void SetEnhanceMode(bool on, int level, const CCZqUILayer::CommandCallback& handler);
    void SetEnhanceMode(bool on, int level) { SetEnhanceMode(on, level, CCZqUILayer::CommandCallback()); }
    void SetEventItemTag(bool on);
    void SetDeemed(bool on);
    void SetOverlayMSceneImage(int tag, bool show, const char* file, const char* scene, bool undoScale, int z,
                               bool play);
    void SetPlayHologramEffect(bool play);
    // A scene switching its views' effects reaches the hologram, class and item sprites.
    void setPlayEffect(bool play) override { SetPlayHologramEffect(play); }
    void SetActivePrivateSetLuckyItem(const USERINFO* owner);
    void SetActivePrivateSetLuckyItem(const cDeckInfo* deck);
    void setVisiblePrivateSetLuckyItem(bool on);
    void UpdateLuckyItemStackCount(cSkillItem* item);
    void UpdateLuckyItemStackSelectCount(int count);
    void updatePaidCurrency();
    void InitExpiredTime(int64_t endTime, int count, int useSeconds, char periodType, bool showTime);

    // ---- sizing ----
    void UpdateSize(const engine::Size& size, bool keepAspect);
    void UpdateScale(float scale) { UpdateScale(scale, scale); }
    void UpdateScale(float scaleX, float scaleY);

    // A card's two lucky-item lines in another screen's panel.
    static void UpdateCharSkillInfoUI(CCZqUILayer* panel, int skillA, int skillB, int value, bool mode,
                                      const stSOCKET_INFO* sockets, const char* file, const char* emptyScene,
                                      const char* noneScene);

    // What the owner's code reads back.
    int getLock() const { return m_lock; }
    // The slot's button ("<btn>slot" of the button form, else a plain child); its tag is the
    // slot index the owner sets.
    engine::Node* getSlotButton() const;
    void onSlotCommand(engine::Node* node, void* name);

protected:
    cLuckyItemInfoScene() = default;

private:
    bool buildSlot(const char* scene);
    void showFrame(const std::string& frame);
    void showClassMark(int grade, bool visible);
    void showHologram(int grade, bool privateSet);
    void showIcon(const _SKILL_UID_INFO* row);
    void showIconPicture(const std::string& file, const std::string& scene);
    void removeHologram();
    static std::string frameName(const _SKILL_UID_INFO* row, int grade);

    CCZqUILayerEx* m_slot = nullptr;  // a child, so owned by the widget, unless detached
    bool m_detachedSlot = false;      // built for a badge only: retained, not a child
    engine::Node* m_plainButton = nullptr;
    cSkillItem* m_item = nullptr;     // retained while shown
    bool m_isButton = false;
    int m_skillUID = -1;
    int m_eventMixGroup = -1;
    int m_scriptNum = -1;
    int m_lock = -1;
    CCZqUILayer::CommandCallback m_handler;
};
