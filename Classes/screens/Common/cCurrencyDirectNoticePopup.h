#pragma once
// The notice of currency the server granted directly: one kind in a single layout with the
// goods picture, several in a list. Closing it refreshes the current scene's currencies and
// the paid-currency marks of the gacha result, the lucky-item information and the card
// purchase screen, and empties the pending list. The Back key is swallowed: the player closes
// it with its buttons.
#include <vector>

#include "ui/CCZqPopupEx.h"

// One granted amount of a currency (CURRENCY_TYPE).
struct stCURRENCY_TYPE_VALUE {
    int CurrencyType = 0;
    int value = 0;
};

class CCZqSprite;

class cCurrencyDirectNoticePopup : public CCZqPopupEx {
public:
    enum { PopupType_Single = 0, PopupType_Multi = 1 };
    enum { Direct_Currency_Popup_TitleType_CharacterCard = 0, Direct_Currency_Popup_TitleType_LuckyItem = 1 };
    static constexpr int tag_Currency_Effect = 0;
    static constexpr const char* kFile = "spr/lobby_gift.zqspr";
    static constexpr int kOpenActionType = 4;

    static cCurrencyDirectNoticePopup* node();
    bool init() override;
    void set(int kind);
    void initSingleUI();
    void initMultiUI();
    void OnCommand(engine::Node* node, void* name);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    void CallbackPopupClose(engine::Node* node);

    int getLayout() const { return m_layout; }
    int getKind() const { return m_kind; }
    // The goods picture of the single layout, or null.
    CCZqSprite* getGoodsSprite() const;

    // The pending granted currencies and the flag that one is waiting to be shown: one list and
    // one flag for the whole run, whichever scene queued or shows them.
    static std::vector<stCURRENCY_TYPE_VALUE>& PendingList();
    static bool getIsDirectCurrency() { return s_directCurrency; }
    static void setIsDirectCurrency(bool on) { s_directCurrency = on; }

    // Goods scene and text key of a currency in the single layout ("" when it has none).
    static const char* GoodsScene(int currency);
    static const char* SingleTextKey(int currency);
    static const char* MultiTextKey(int currency);

protected:
    cCurrencyDirectNoticePopup() = default;
    void refreshCurrentScene();

    int m_layout = PopupType_Single;
    int m_kind = 0;
    int m_entryCount = 0;
    bool m_closing = false;
    bool m_building = false;
    static bool s_directCurrency;
};
