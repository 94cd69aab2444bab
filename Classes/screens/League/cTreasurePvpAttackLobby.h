#pragma once
// The treasure attack lobby (id 25): the search for another player's defence (for gold), the
// opponent's three cards with the items they may yield, the player's usable cards, today's
// results and the start of the attack through the dice choice. The difficulty is set by the
// screens that enter it, by the day's first difficulty choice, and from the day's choice at start.
#include "wire/PacketRecords.h"
#include "screens/Scene/cSceneBase.h"

namespace engine {
class Scene;
}
class CCZqUILayerEx;

#pragma pack(push, 1)
// The answer to a search: the opponent and its three defence cards.
struct TreasureDefUserSearchInfo {
    int64_t defUserUID;
    int32_t pieceUID[3];  // the card-chance row of each card, 0 none
    TreasureItem cards[3];
    char strNickName[68];
};
static_assert(sizeof(TreasureDefUserSearchInfo) == 136, "TreasureDefUserSearchInfo is 136 bytes");
#pragma pack(pop)

class cTreasurePvpAttackLobby : public cSceneBase {
public:
    static constexpr int kCardLayoutTag = 1000;
    static constexpr int kSearchTextTag = 1001;
    static constexpr int kSearchAniTag = 1003;
    static constexpr int kChanceEffectTag = 1004;  // + card index
    static constexpr int kChancePopupTag = 1007;
    static constexpr int kEventMarkTag = 1008;
    static constexpr int kItemLayoutTag = 1009;

    static engine::Scene* scene();
    static cTreasurePvpAttackLobby* node();

    int getSort() const { return m_sort; }
    void setSort(int sort) { m_sort = sort; }
    bool getIsSearched() const { return m_isSearched; }
    void setIsSearched(bool searched) { m_isSearched = searched; }
    TreasureDefUserSearchInfo getSearchInfo() const { return m_search; }
    void setSearchInfo(const TreasureDefUserSearchInfo& info) { m_search = info; }
    TreasureItem getDiceItem() const { return m_dice; }
    void setDiceItem(TreasureItem dice) { m_dice = dice; }
    TreasureDiceLuckyItem getLuckyItem() const { return m_lucky; }
    void setLuckyItem(TreasureDiceLuckyItem lucky) { m_lucky = lucky; }
    // The PvP difficulty 1-3 the attack is searched and played with.
    int getDifficult() const { return m_difficulty; }
    void setDifficult(int difficulty) { m_difficulty = difficulty; }

    bool OnInit() override;
    void OnStartScene() override;
    void onEnterTransitionDidFinish() override;
    void OnEndScene() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event) override;
    void OnCommand(engine::Node* sender, void* command);
    void OnReceive(int id, char* body, int length) override;
    void OnReconnectBeforeProcess() override {}
    void OnReconnectAfterProcess() override;

    CCZqUILayerEx* getBgLayer() const;
    // The search price: base + per search x min(searches, maximum).
    static int SearchPrice();
    void EnableButton(bool enable);
    void ActionEnableButton() { EnableButton(true); }
    void SetCardList(bool setButtons);
    void SetSearchUserInfo();
    void SetItemChance();
    void ShowItemChance(int index);
    void ShowItemChance1() { ShowItemChance(0); }
    void ShowItemChance2() { ShowItemChance(1); }
    void ShowItemChance3() { ShowItemChance(2); }
    void ShowItemChanceInfoPopup(int index);
    void OnCommandItemChance1(engine::Node* sender, void* command);
    void OnCommandItemChance2(engine::Node* sender, void* command);
    void OnCommandItemChance3(engine::Node* sender, void* command);
    void RemoveItemChanceEffect();
    void ClearSearchCard();
    void ResetSearchUserCard();
    void UpdateTodayPlayState();
    void updateTitle();
    void DailyFirstEnter();

protected:
    cTreasurePvpAttackLobby() : cSceneBase(SCENE_TREASUREPVPATTACK) {}

private:
    void RecvSearch(char* body, int length);
    void RecvAttackReady(char* body, int length);
    void RecvResult(char* body, int length);
    void showSearchPrice();
    void onCardLayoutEnd(float dt);
    void onItemChance(int index, void* command);

    int m_sort = 0;
    bool m_isSearched = false;
    TreasureDefUserSearchInfo m_search{};
    TreasureItem m_dice{};
    TreasureDiceLuckyItem m_lucky{};
    int m_dayLimit = 0;
    int m_attacksLeft = 0;
    int m_usable = 0;
    int m_counter = 0;
    int m_difficulty = 0;
};
