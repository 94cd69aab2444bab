#pragma once
// The family chat's emoticon slide: an open and a close button and a row of emoticons; a
// pressed emoticon is sent as a family emoticon line, under the family chat's flood check.
#include "RenderBridge/CCZqUILayerEx.h"

class cFamilyChattingEmoticonSlideUI : public CCZqUILayerEx {
public:
    static constexpr int kEmoticonCount = 8;

    static cFamilyChattingEmoticonSlideUI* node();
    // Loads the slide, closed; false when its layout is missing.
    bool InitOpenAndClosePopup();
    void OnCommand(engine::Node* node, void* name);
    bool isOpen() const { return m_open; }

protected:
    cFamilyChattingEmoticonSlideUI() = default;

private:
    void showOpen(bool open);
    // Sends the emoticon of index; false when the flood check refuses.
    bool sendEmoticon(int index);

    bool m_open = false;
};
