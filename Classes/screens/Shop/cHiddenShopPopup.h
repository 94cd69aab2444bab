#pragma once
// The hidden shop: a short-lived shop the server opens now and then, with a countdown to its
// end. Its offers are the event-store entries of the active hidden-shop index, shown as shop
// slots side by side (one or two) or in a scrolling row (three or more, fading out at the end
// while more than three scroll). Buying goes through the slots and the shop's buy popup only.
// Whatever way it goes, the popup asks the server for the next hidden shop.
#include <cstdint>

#include "ui/CCZqPopupEx.h"
#include "model/Account/OwnedItemRecords.h"

class cShopItemScene;

class cHiddenShopPopup : public CCZqPopupEx {
public:
    static constexpr const char* kFile = "spr/hidden_shop.zqspr";
    static constexpr int kCloseEffectTag = 80;
    static constexpr float kScrollInterval = 0.1f;
    // Autoreleased; null when the layout cannot be built.
    static cHiddenShopPopup* node();
    // "<_text>time": minutes and seconds left until the shop's end ("v68_1250"; hours are not
    // shown); the popup closes once the end has passed.
    void UpdateRemainTime();
    // The slot of an offer reads its buy counts again.
    void updatePackageItem(int itemId);
    cShopItemScene* CreatePackageItemScene(int position, const _EVENT_STORE_INFO& entry);
    // Closes with the lobby's closing effect when no mission popup or item shop is open, else
    // at once; later closes and back keys are ignored.
    void CloseHiddenShopPopupReady();
    // The closing effect in the lobby; false elsewhere.
    bool CloseHiddenShopPopupWithEffect();
    void CloseHiddenShopPopup();
    void UpdateScroll(float dt);
    void OnCommand(engine::Node* node, void* name);
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    // Closes the package and shop popups, refreshes the lobby's buttons, asks for the next
    // hidden shop and records the time of that request.
    void destroyUI() override;


protected:
    cHiddenShopPopup() = default;

private:
    void placeOffers();
    void closeFromEffect(float dt);
    bool m_closing = false;
    int m_offerCount = 0;
    float m_fadeStep = 0.0f;
};
