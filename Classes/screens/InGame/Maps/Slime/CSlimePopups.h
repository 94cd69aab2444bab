#pragma once
// The slime map's decision popups on the match: the launcher's function choice (remote build or
// the slime's item, "fs_pop_choice…") and the remote-build choice ("fs_pop_build"). Their
// bodies take no touch, so the squares under them stay tappable; they answer through the map
// process and close themselves.
#include "screens/InGame/Popup/CUIPopUp.h"

class CSlimeFunctionChoicePopup : public CUIPopUp {
public:
    static CSlimeFunctionChoicePopup* node();
    ~CSlimeFunctionChoicePopup() override;
    // The multi-scene: "fs_pop_choice" (type 0), "fs_pop_choice_single" (2), else
    // "fs_pop_choice_single_bd"; "_dice" added on a double.
    static std::string sceneFor(int popupType, bool diceDouble);
    virtual bool initSlimeFunctionChoicePopup(int popupType, int itemType, int value, bool diceDouble);
    // Enables "<btn>build_btn" and "<btn>item_btn" by the map's availability rules; a disabled
    // one is greyed (150, 150, 150).
    void updateButton();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);
    int getItemType() const { return m_itemType; }
    int getItemValue() const { return m_itemValue; }

protected:
    CSlimeFunctionChoicePopup() = default;

private:
    int m_itemType = -1;
    int m_itemValue = 0;
};

class CSlimeBuildChoicePopup : public CUIPopUp {
public:
    static CSlimeBuildChoicePopup* node();
    ~CSlimeBuildChoicePopup() override;
    virtual bool initSlimeBuildChoicePopup();
    using CCZqPopup::onCommand;
    void onCommand(engine::Node* sender, void* command);

protected:
    CSlimeBuildChoicePopup() = default;
};

namespace slime {
// The button sound of every command (effect 7).
void commandSound();
// A decision popup built from the scene of the notice file, placed on its pivot, its body
// taking no touch; false when the scene is missing.
bool buildChoice(CUIPopUp* popup, const char* scene);
// The UI of a name "<prefix><type>_<value>" of the map's own file, put into a popup's layer
// control at z-order 2048, tag 90000; false when either is missing.
bool putItemUi(CCZqPopup* popup, const char* control, const char* file, const char* prefix, int itemType, int value);
}  // namespace slime
