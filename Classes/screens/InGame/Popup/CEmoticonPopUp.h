#pragma once
// The emoticon chooser: up to four emoticons from a base page and up to three promotion pages,
// sent as one chat line of kind 0 that lists the picks ("(page,index)" each); a checkbox turns
// the display of other players' emoticons off or on.
#include <cstdint>
#include <string>
#include <vector>

#include "CUIPopUp.h"
#include "EmoticonPickList.h"

class CUIHud;
class CCZqResizablePopupEx;

class CEmoticonPopUp : public CUIPopUp {
public:
    static constexpr int kKind = 42;
    static constexpr int kPages = 4;
    static constexpr int kMaxPicks = 4;
    static constexpr int kMaxIndex = 256;
    static constexpr int kStateNoticeTag = 1;
    static constexpr float kPreviewScale = 0.7272f;
    static constexpr float kPreviewWidth = 48;
    static constexpr float kPreviewHeight = 40;
    static constexpr int kPreviewStep = 50;
    static constexpr float kOpenScaleX = 0.9f;
    static constexpr float kOpenScaleY = 0.3f;
    static constexpr float kOpenScale = 0.9f * 0.9f;
    static constexpr float kOpenTime = 0.4f;
    static constexpr float kOpenPeriod = 0.4f;
    static constexpr float kOpenFade = 0.15f;
    static constexpr const char* kFile = "spr/pop_imoticon.zqspr";

    static CEmoticonPopUp* node();
    bool initEmoticonPopUp();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* name);
    void setText();
    void UpdateImoticonState();
    static bool IsDisableImoticon();
    void ShowImoticonStatePopup(const char* textKey);
    void onCommandImoticonStatePopup(engine::Node* sender, void* name);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    // The opening runs once the chooser is on the scene, in place of the base's open action.
    void onEnter() override;


    // The board's first HUD, which holds the emoticon option's button; null without one.
    static CUIHud* firstHud();
    // The opening shared with the extended chooser: the body springs open and fades in.
    static void runOpening(CUIPopUp* popup);
    // The notice about the emoticon option, hung on a chooser (replacing an earlier one); the
    // caller points its commands at the chooser.
    static CCZqResizablePopupEx* addStateNotice(CUIPopUp* chooser, const char* textKey);

protected:
    CEmoticonPopUp() = default;
    void showPage();

    engine::Node* m_PageLayers[kPages] = {};
    int32_t m_CurrentPage = 0;
    EmoticonPickList m_Picks;  // the picks, their previews and the row offset
    uint8_t m_Promotion[3] = {};
};
