#pragma once
// The result of a draw of several lucky items (instant popup 513): a start animation, closed
// capsules five to a page, openings one by one or all at once with chance-based "good" looks,
// the lucky-mileage gauge, the buttons to buy the same box again and the offer to share the
// result on the time line for a bonus. Buttons stay disabled during every animation. The popup
// grants nothing: the items are the server's answer.
#include <string>
#include <vector>

#include "screens/InGame/Result/TimeLineUI.h"
#include "ui/CCZqPopupEx.h"
#include "model/Account/PlayerRecords.h"

class CCZqUILayer;
class CCZqUILayerEx;

class cGachaResult : public CCZqPopupEx, public TimeLineUI {
public:
    static constexpr const char* kFile = "spr/lobby_luckyitem.zqspr";
    static constexpr const char* kMileageFile = "spr/lobby_Luckyitem_UI.zqspr";
    static constexpr int kTag = 513;
    static constexpr int kPageSize = 5;
    static constexpr int kStartEffectTag = 0;
    static constexpr int kPageTag = 1234567;
    static constexpr int kOpenEffectTag = 1;
    static constexpr int kCapsuleTag = 2;
    static constexpr int kMileageTag = 100;
    static constexpr int kInfoPopupTag = 101;
    static constexpr int kShareFrameTag = 102;
    static constexpr int kTimeLineKind = 8;
    static constexpr int kShareSnsKind = 14;

    struct Entry {
        OWNED_SKILL_INFO item;
        bool boxGood = false;   // the closed capsule has the good look
        bool openGood = false;  // the opening had the good effect
        bool opened = false;
    };

    // Autoreleased and empty: InitGachaResult builds it.
    static cGachaResult* node();
    // The box's store id, the items in the server's order and whether the pack notice shows;
    // false when no layout can be built.
    bool InitGachaResult(int kind, const std::vector<OWNED_SKILL_INFO>& items, bool packNotice);

    void StartGachaEffect();
    // Builds the page that starts at the current first entry.
    void EndGachaEffect(engine::Node* node);
    void StartOpenEffect(int index);
    void EndOpenEffect(engine::Node* node);
    void StartFinish();
    void EndFinish();
    void ButtonEnable(bool enable);
    void EndButtonAction();
    void ShowInfoPopup(int index);
    void AddLuckyMileageGauge();
    // After a reconnect or an opening: the gauge plays, on its own with autoPlay.
    void PlayLuckyMileageGauge(bool autoPlay);
    void UpdateScene();
    void updateBtnCurrencyLuckyitem();
    // The slots of paid-currency items again, after the added-currency notice.
    void updatePaidCurrency();
    void OnCommand(engine::Node* node, void* name);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    // Posts the picture; the event report and the share log follow the post's success.
    void scheduleConfirmFacebookTimeLine(float dt);

    int getStoreId() const { return m_kind; }
    int getPageCount() const { return m_count; }
    // The page's scene ("item1_%d"), null before the first page.
    CCZqUILayerEx* getPage() const;
    // The place of an entry on its page: (index + 1) mod 5, with 0 as 5.
    static int placeOf(int index);
    // The name of the last start or opening effect chosen.
    const std::string& getLastOpenEffectName() const { return m_openEffectName; }

protected:
    cGachaResult() = default;

private:
    bool loadLayout();
    void showLater(const char* name, float delay);
    void fadeOutAndHide(const char* name);
    void finishSkipped();
    bool allOpened() const;
    bool pageOpened() const;
    void fitToPlace(engine::Node* node, engine::Node* place, const char* sceneName) const;
    engine::Node* pageControl(const char* format, int n) const;

    std::vector<Entry> m_entries;
    int m_kind = 0;
    int m_first = 0;
    int m_count = 0;
    bool m_openAll = false;
    bool m_finishing = false;
    bool m_skipped = false;
    bool m_highGrade = false;
    bool m_packNotice = false;
    bool m_closing = false;
    std::string m_openEffectName;
};
