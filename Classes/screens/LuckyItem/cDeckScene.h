#pragma once
// The deck scene (id 32): decks listed, viewed and edited. It owns one main UI layer at a time
// (the list, the dual deck view or the editor), takes the deck messages of its panels and
// changes views one frame later, keeps the account model's decks current from the server's deck
// messages (whichever scene is shown) and runs the two deck tutorials.
#include <deque>

#include "screens/Deck/DeckMessage.h"
#include "screens/Scene/cSceneBase.h"

namespace engine {
class Scene;
}

class cDeckScene : public cSceneBase {
public:
    // Tags of the zero-delay actions: the list rebuild, the view change, the tab change.
    static constexpr int kListRebuildActionTag = 3;
    static constexpr int kViewChangeActionTag = 4;
    static constexpr int kTabChangeActionTag = 5;
    // The main UI layer's tag under "<layer>list".
    static constexpr int kMainUILayerTag = 2;
    // Instant popups and children of the scene.
    static constexpr int kGuidePopupTag = 785;
    static constexpr int kInfoPopupTag = 787;
    static constexpr int kMessageBoxTag = 788;
    static constexpr int kUnequipPopupTag = 789;
    static constexpr int kAddSlotWaitTag = 790;
    static constexpr int kNamePopupTag = 224;
    static constexpr int kPrivateNoticeTag = 470;
    static constexpr int kScriptLayerTag = 587;
    static constexpr int kScriptLayerZ = 1024;
    static constexpr int kSkipBoxTag = 0x10000000;
    static constexpr const char* kSingleTutorialScript = "Script/Guide/DeckTutorial.lua";
    static constexpr const char* kDualTutorialScript = "Script/Guide/DualDeckTutorial.lua";

    static engine::Scene* scene();
    static cDeckScene* node();
    // The current deck scene, or null.
    static cDeckScene* getCurrent();

    // The view the next entry of the deck scene opens (one deck scene is ever built, so the
    // start view is kept with the class).
    static void setStartDeckViewMode(const DeckViewModeInfo& info) { s_startViewMode = info; }

    // The bus: offered to the main UI layer first, then kinds 1, 9, 10, 11, 13, 14, 17, 18.
    void processDeckMessage(int kind, DeckMessageParam* param);
    // Kind 10 with the current view: the view is made anew on the next frame.
    void refreshUILayer();
    void resetAskRecommUI();
    void refreshDeck();
    void refreshList(bool recreate);
    void reCreateList() { refreshList(true); }
    void updateDeckInfo(int type, int number);
    cDeckUILayer* getMainUILayer() const;

    float getSavedScrollPos() const { return m_savedScrollPos; }

    // ==== life, tabs, views and commands (cDeckScene.cpp) ====
    void OnStartScene() override;
    void OnEndScene() override;
    void OnReconnectBeforeProcess() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    void OnKeyBack();
    void OnCommand(engine::Node* node, void* command);
    void updateTab(bool keepHistory);
    void setDeckViewMode(const DeckViewModeInfo& info);

    // ==== the answers and the tutorials (cDeckSceneReceive.cpp) ====
    void OnReceive(int id, char* body, int length) override;
    void onDeckList(char* body, int length);
    void onUpdateDeck(char* body, int length);
    void onUpdateDeckName(char* body, int length);
    void onAddDeckSlot(char* body, int length);
    void onTutorialClear(char* body, int length);
    void onCardRefresh(char* body, int length);
    void onOwnedItemsChanged(char* body, int length);
    // Starts the tab's tutorial when it is not cleared; may force the view to the list.
    void checkPlayTutorial(DeckViewModeInfo& view);
    void OnCommandSkipDualDeckTutorial(engine::Node* node, void* command);
    static bool tutorialRuns();

protected:
    cDeckScene() : cSceneBase(SCENE_DECK) {}

private:
    void schedule(int tag, void (cDeckScene::*fn)(engine::Node*));
    void delayedTabChange(engine::Node*);
    void delayedViewChange(engine::Node*);
    void delayedListRebuild(engine::Node*);
    void goBack();
    void exitScene(engine::Node* node);
    void openNameInput(int kind, DeckMessageParam* param);
    void tutorialCommand(DeckMessageParam_TutorialCommand* param);
    void prepareDualTutorial();

    float m_savedScrollPos = 0.0f;
    static DeckViewModeInfo s_startViewMode;
    DeckViewModeInfo m_curViewMode;
    DeckViewModeInfo m_requestViewMode;
    DeckMessageParam_DelayProcessAfterChangeViewMode m_delayed;
    std::deque<DeckViewModeInfo> m_history;
};
