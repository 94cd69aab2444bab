#pragma once
// The result bar of the card pack opening: the page's buttons and the time-line share controls;
// it knows whether the shown page holds an S or S+ card and posts the share.
#include "screens/InGame/Result/TimeLineUI.h"
#include "ui/CCZqUILayerEx.h"

class CardBuyResultUI : public CCZqUILayerEx, public TimeLineUI {
public:
    static constexpr int kSharePopupTag = 10;
    static constexpr int kShareSnsKind = 13;  // the log kind of sharing a good card
    // Null when the scene cannot be built.
    static CardBuyResultUI* simpleUI(const char* file, const char* scene);

    virtual bool getIsExistMoreThanSGrade() const { return m_moreThanS; }
    virtual void setIsExistMoreThanSGrade(bool v) { m_moreThanS = v; }

    // Posts the page to the time line with the entered text and reports the share.
    void scheduleConfirmFacebookTimeLine(float dt);

protected:
    CardBuyResultUI() = default;
    bool m_moreThanS = false;
};
