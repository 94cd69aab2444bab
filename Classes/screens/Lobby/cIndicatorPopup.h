#pragma once
// The two wait indicators: the full-screen wait mark shown while a request is outstanding, and
// the search animation shown while the server looks for a match. Modal, without buttons; the
// scene manager shows and removes them. A missing layout still gives an indicator (it then
// draws nothing but keeps its place and tag).
#include "ui/CCZqPopupEx.h"

class cIndicatorPopup : public CCZqPopupEx {
public:
    static cIndicatorPopup* node();
    bool init() override;

protected:
    cIndicatorPopup() = default;
    bool m_building = false;  // the layout's build calls init again
};

class cMatchIndicatorPopup : public CCZqPopupEx {
public:
    static cMatchIndicatorPopup* node();
    bool init() override;

protected:
    cMatchIndicatorPopup() = default;
    bool m_building = false;
};
