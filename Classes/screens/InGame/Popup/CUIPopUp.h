#pragma once
// The base of every popup shown on the match scene during a match: a kind number, the
// decision countdown (the last seconds of the server's time allowance play an animation in the
// popup; the popup itself never answers on time-out), a close that also stops the countdown,
// and helpers for popups about a square: price sums read from the visible structure controls,
// the build permission by laps, the square's name and the opening flight from the square.
//
// Placement: a launcher hangs a popup under the match scene with
// CStateMachine::addChildWithZorderTag(popup, layerBit, kind); the map process removes the
// turn's popups by their layer bit when the turn state changes.
#include <cstdint>

#include "ui/CCZqPopupEx.h"
#include "ui/ZqString.h"
#include "engine/Types.h"

struct stRgnInfo;

// Structure kinds are rows (0 land, 1 villa, 2 building, 3 hotel); an empty name: no control.
enum {
    PURCHASE_CTRL_KINDS = 4,
    PURCHASE_CTRL_COLUMNS = 12,
    PURCHASE_COL_BUTTON = 0,
    PURCHASE_COL_CHECK = 1,
    PURCHASE_COL_CHECKED = 2,
    PURCHASE_COL_LIMIT = 3,
    PURCHASE_COL_LIMIT2 = 4,
    PURCHASE_COL_NO_MONEY = 5,
    PURCHASE_COL_LIMIT_TEXT = 6,
    PURCHASE_COL_LABEL = 7,
    PURCHASE_COL_LABEL_DARK = 8,
    PURCHASE_COL_LABEL_LIGHT = 9,
    PURCHASE_COL_COST = 10,
    PURCHASE_COL_COST_DARK = 11,
};
extern const char* const PurchaseCtrl[PURCHASE_CTRL_KINDS][PURCHASE_CTRL_COLUMNS];
// Laps required per structure kind; the purchase popup refills it from the region tables.
extern int PurchaseLimit[PURCHASE_CTRL_KINDS];

// Layer bits of the match scene's popups (z-order and tag are layerBit | kind).
enum {
    INGAME_POPUP_LAYER_TURN = 0x4000,
    INGAME_POPUP_LAYER_TURN_ORDER = 0x10000,
    INGAME_POPUP_LAYER_INFO = 0x40000,
    INGAME_POPUP_LAYER_EMOTICON = 0x80000,
    INGAME_POPUP_LAYER_BACK_NOTICE = 0x800000,
    INGAME_POPUP_LAYER_AUTO_PLAY = 0x1000000,
    INGAME_POPUP_LAYER_HUD = 0x2000000,
};

class CUIPopUp : public CCZqPopupEx {
public:
    static constexpr float kDefaultCountdownTime = 5.0f;
    // The countdown animation lasts nine seconds; the popup shows its last m_CountdownTime.
    static constexpr float kTimerAnimationLength = 9.0f;
    static constexpr int kPopupScaleOption = 85;
    static constexpr const char* kTimerFile = "spr/Bg_Timer.zqspr";
    static constexpr const char* kTimerScene = "BgTimer";
    static constexpr const char* kTimerLayer = "<layer>dTimer";

    ~CUIPopUp() override;

    bool init() override;
    void onExit() override;
    virtual void approchTimer(float dt);

    void closeUiPopUp();
    void autoClose(engine::Node* node);

    bool getSceneCtrlisVisible(const char* name) const;
    void setSceneCtrlisVisible(const char* name, bool visible);

    int64_t getTollPrice(int square);
    int64_t getRealBuyPrice(int square, int player);
    int64_t getDefaultBuyPrice(int square);
    bool getIsCanBuild(int square, int clientSlot);
    void setCityName(int square);
    void changeCtrlMultiScene(CCZqPopup* popup, const ZqString& controlName, const ZqString& kind, void* value);
    void setBlockToViewAction(int square);

    int getPopupKind() const { return m_PopupKind; }
    void setPopupKind(int kind) { m_PopupKind = kind; }
    const engine::Size& getWinSize() const { return m_WinSize; }

    // The room's region record of a square, or null when the map has no squares per side or
    // the square lies off the map: a popup about such a square does not open.
    static const stRgnInfo* squareRecord(int square);
    // The popup scale that client option 85 asks for (percent; 0 means 1.0).
    static float optionPopupScale();
    // The buttons' sound: effect 9 for "<btn>closeBtn", "<btn>cancel" and "<btn>close" (any
    // case), effect 7 for any other command.
    static void playCommandSound(const void* command);

protected:
    CUIPopUp();
    // The end of every subclass's node(): initialised and autoreleased, or null (deleted).
    template <class T>
    static T* finishNode(T* popup) {
        if (!popup->init()) {
            delete popup;
            return nullptr;
        }
        popup->autorelease();
        return popup;
    }

    engine::Size m_WinSize;
    int m_PopupKind = -1;
    float m_CountdownTime = kDefaultCountdownTime;
};

// The self-closing notice (kind 31): one scene of "spr/pop_notice.zqspr" that closes itself
// when its scene animation has played.
class IngameNoticeAutoClosePopup : public CUIPopUp {
public:
    static constexpr int kKind = 31;
    static constexpr const char* kFile = "spr/pop_notice.zqspr";

    static IngameNoticeAutoClosePopup* node();
    bool initPopup(const char* scene);
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);

protected:
    IngameNoticeAutoClosePopup() = default;
};
