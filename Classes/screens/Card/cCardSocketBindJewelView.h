#pragma once
// The jewel animations of the jewel tab's card face: binding a jewel into a socket (instant
// popup 413, success or failure) and taking one out (instant popup 414). The jewel pictures
// appear, the socket's old picture goes, and the end (once, from the last step, a touch or a
// reconnect) shows the result box (440 or 441) while the card scene shows its jewel tab.
#include <cstdint>

#include "ui/CCZqPopupEx.h"
#include "screens/Common/cMessageBox.h"

class cCardInfoScene;
class CCZqUILayer;

// What the two animations share: the card face, the jewel, the steps and the single end.
class cCardSocketJewelEffectBase : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/lobby_card_enchant_effect.zqspr";

    ~cCardSocketJewelEffectBase() override { engine::safeRelease(m_card); }
    virtual int32_t getiJewelID() const { return m_jewelID; }
    virtual void setiJewelID(int32_t id) { m_jewelID = id; }
    void EndLastEffect(engine::Node* node);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    cCardSocketJewelEffectBase() = default;
    // Builds the popup and plays scene over the face's socket (0-2); false without the popup.
    bool start(cCardInfoScene* card, int socket, int jewelId, const char* scene);
    // The refresh and result box of the end, run only while the card scene shows its jewel tab.
    virtual void finish() = 0;

private:
    engine::Node* m_card = nullptr;  // the card face the effect plays over, retained
    int32_t m_jewelID = 0;
    bool m_ended = false;
};

class cCardSocketBindJewelView : public cCardSocketJewelEffectBase {
public:
    static constexpr int kInstantTag = 413;
    static constexpr int kResultBoxTag = 440;

    static cCardSocketBindJewelView* node();
    bool InitCardSocketBindJewel(cCardInfoScene* card, bool success, int socket, int jewelId);
    virtual bool getIsSuccess() const { return m_success; }
    virtual void setIsSuccess(bool on) { m_success = on; }

protected:
    cCardSocketBindJewelView() = default;
    void finish() override;

private:
    bool m_success = false;
};

class cCardSocketJewelUnequipEffect : public cCardSocketJewelEffectBase {
public:
    static constexpr int kInstantTag = 414;
    static constexpr int kResultBoxTag = 441;

    static cCardSocketJewelUnequipEffect* node();
    bool InitCardSocketJewelUnequipEffect(cCardInfoScene* card, int socket, int jewelId);

protected:
    cCardSocketJewelUnequipEffect() = default;
    void finish() override;
};

// The bind result box of the jewel tutorial: its ok button goes to the tutorial script while a
// tutorial layer is up; any button closes the box.
class JewelTutorialSuccessPopupHandler : public MessageBoxCallbackObject {
public:
    void OnCommand(engine::Node* sender, void* command) override;
};
