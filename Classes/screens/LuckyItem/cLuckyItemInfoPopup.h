#pragma once
// The popup that announces one received lucky item (instant popup 272, or 255 for an item
// shown again from the mail): the item's face, name and texts, the price of buying the same
// box again, and, during a share event, posting the result. Leaving it refreshes the lucky-item
// lists and the mileage gauge.
#include <string>

#include "screens/InGame/Result/TimeLineUI.h"
#include "ui/CCZqPopupEx.h"
#include "model/Account/PlayerRecords.h"

class SkillManager;

class cLuckyItemInfoPopup : public CCZqPopupEx, public TimeLineUI {
public:
    static constexpr const char* kUiFile = "spr/lobby_Luckyitem_UI.zqspr";
    static constexpr int kShareEventKind = 8;
    static constexpr int kShareSnsKind = 14;
    static constexpr int kItemShopTag = 156;
    static constexpr int kSharePopupTag = 514;

    static cLuckyItemInfoPopup* node();
    bool init() override;

    const OWNED_SKILL_INFO& getOwnedSkill() const { return m_owned; }
    void setOwnedSkill(const OWNED_SKILL_INFO& item) { m_owned = item; }
    int getItemtype() const { return m_itemType; }
    void setItemtype(int type) { m_itemType = type; }
    int getSkillUID() const { return m_skillUID; }
    void setSkillUID(int id) { m_skillUID = id; }
    bool getInvenToryFull() const { return m_full; }
    void setInvenToryFull(bool full) { m_full = full; }
    bool getIsExistMoreThanSGrade() const { return m_highGrade; }
    void setIsExistMoreThanSGrade(bool high) { m_highGrade = high; }
    // The layout the popup was built from ("" before).
    const std::string& getSceneName() const { return m_sceneName; }

    void setItemTypeAndCreatePopup(int type, int skillId, bool inventoryFull);
    void OnCommand(engine::Node* node, void* command);
    // The face in "<layer>Luckitem" again, with the paid-currency background.
    void updatePaidCurrency();
    void UpdateLuckyMileageGauge();
    void UpdateSkillItemList();
    void CheckLuckyMileageBonus();
    void onExit() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    void scheduleConfirmFacebookTimeLine(float dt);
    std::string initMultiSceneItemGetPopupFull(SkillManager* skills, int type) const;

protected:
    cLuckyItemInfoPopup() = default;

private:
    void addFace(bool paidCurrency);

    OWNED_SKILL_INFO m_owned{};
    int m_itemType = 0;
    int m_skillUID = 0;
    bool m_full = false;
    bool m_highGrade = false;
    std::string m_sceneName;
};
