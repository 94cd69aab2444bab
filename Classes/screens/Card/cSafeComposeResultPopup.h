#pragma once
// The choice after a safe re-compose (instant popup 519): the base card composed before on the
// left, the newly rolled card on the right, each with its abilities; a card's button sends the
// choice (6036) and the popup stays until the answer replaces it. The back key leaves it open.
#include <cstdint>

#include "ui/CCZqPopupEx.h"
#include "ui/CCZqUILayerEx.h"
#include "model/Account/PlayerRecords.h"

struct _ITEM_INFO;
class cRondelItem;

// One side of the choice: a card face without its level, its ability gauge, the special-card
// mark and its two character skills.
class cSafeComposeResult : public CCZqUILayerEx {
public:
    static constexpr const char* kFile = "spr/pop_notice.zqspr";

    // Autoreleased; null without the card or its item record.
    static cSafeComposeResult* create(cRondelItem* card);
    static cSafeComposeResult* create(const _ITEM_INFO* info, int grade, const stSOCKET_INFO* sockets);
    // Scales the side so that its panel's rectangle fills size (each axis on its own).
    void scaling(const engine::Size& size);

    CCZqUILayer* getUI() const { return m_ui; }
    void setUI(CCZqUILayer* ui) { m_ui = ui; }
    const _ITEM_INFO* getResultCard() const { return m_resultCard; }
    void setResultCard(const _ITEM_INFO* info) { m_resultCard = info; }
    int32_t getGradeType() const { return m_gradeType; }
    void setGradeType(int32_t grade) { m_gradeType = grade; }
    const stSOCKET_INFO* getSockets() const { return m_sockets; }

protected:
    cSafeComposeResult() = default;

private:
    void drawInfo();

    CCZqUILayer* m_ui = nullptr;  // a child
    const _ITEM_INFO* m_resultCard = nullptr;  // the item table's row
    int32_t m_gradeType = 0;
    stSOCKET_INFO m_sockets[3] = {};
};

class cSafeComposeResultPopup : public CCZqPopupEx {
public:
    static constexpr int kInstantTag = 519;
    static constexpr const char* kFile = "spr/pop_notice.zqspr";

    // Autoreleased; null on failure.
    static cSafeComposeResultPopup* node();
    // Stores the four values; builds the popup only when the base card is owned with an item
    // record and the new item id has one (else it stays empty).
    void create(int64_t leftUid, int64_t rightOwnUid, int32_t rightItemId, int32_t rightGrade,
                const stSOCKET_INFO* sockets);
    void onCommand(engine::Ref* sender, const char* name) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;

    int64_t getLeftCardUID() const { return m_leftCardUID; }
    void setLeftCardUID(int64_t v) { m_leftCardUID = v; }
    int64_t getRightCardOwnUID() const { return m_rightCardOwnUID; }
    void setRightCardOwnUID(int64_t v) { m_rightCardOwnUID = v; }
    int32_t getRightCardUID() const { return m_rightCardUID; }
    void setRightCardUID(int32_t v) { m_rightCardUID = v; }
    int32_t getRightCardGrade() const { return m_rightCardGrade; }
    void setRightCardGrade(int32_t v) { m_rightCardGrade = v; }

protected:
    cSafeComposeResultPopup() = default;

private:
    void sendChoice(bool right);

    int64_t m_leftCardUID = 0;
    int64_t m_rightCardOwnUID = 0;
    int32_t m_rightCardUID = 0;
    int32_t m_rightCardGrade = 0;
};
