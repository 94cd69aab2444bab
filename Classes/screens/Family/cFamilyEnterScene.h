#pragma once
// The family entry scene (id 30): a user without a family finds, creates or joins one. The
// scene's background "<layer>info" holds the main button panel (tag 606), the search panel (607)
// and the creation panel (608), one shown per state; the scene reads the family answers of these
// panels (searches, name checks, member lists, creation and join results, friend details,
// cleared tutorials) whatever scene is current, each handler saying when it acts.
#include "screens/Scene/cSceneBase.h"

namespace engine {
class Node;
class Scene;
}

class CCZqUILayer;
class cFamilyButtonLayer;
class cFamilyCreateLayer;
class cFamilySearchLayer;
struct _FRIEND_DETAIL_INFO;

class cFamilyEnterScene : public cSceneBase {
public:
    enum eState { STATE_BUTTONS = 0, STATE_SEARCH = 1, STATE_CREATE = 2 };
    static constexpr int kTagChangeEffect = 605;

    static engine::Scene* scene();
    static cFamilyEnterScene* node();

    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    bool OnInit() override;
    void OnStartScene() override;
    void OnReconnectAfterProcess() override;
    void OnReceive(int id, char* body, int length) override;
    void OnCommand(engine::Node* node, void* command);

    void createLayer();
    void updateLayer();
    void updateState(eState state);
    eState getState() const { return m_eState; }
    // The background's "<layer>info" and its panels; null when missing.
    engine::Node* getLayer() const;
    cFamilyButtonLayer* getButtonLayer() const;
    cFamilySearchLayer* getSearchLayer() const;
    cFamilyCreateLayer* getCreateLayer() const;
    // A friend detail of a family member, as popup 223; null does nothing.
    void SetFriendDetail(_FRIEND_DETAIL_INFO* detail);
    // The close of the join success box: the next action step enters the own family's home.
    void onFamilyJoinSuccess(engine::Node* node, void* command);

protected:
    cFamilyEnterScene() : cSceneBase(SCENE_FAMILY_ENTER) {}

private:
    void onSearchList(char* body, int length);
    void onCheckName(char* body, int length);
    void onFamilyInfo(char* body, int length);
    void onMemberList(char* body, int length);
    void onCreate(char* body, int length);
    void onJoin(char* body, int length);
    void onFriendInfo(char* body, int length);

    eState m_eState = STATE_BUTTONS;
};
