#pragma once
// The scripted game server of the card screens the run visits from the lobby. The step
// "server cards" gives the player's owned character cards (4315: the count, then the records),
// among them the card the login's player record names as equipped. An enchant request (2901:
// the target, the byte length and count of the materials, their uids) is answered by the card
// enchant result (4109): the target's record with the materials' experience added, no socket
// change, no reward, the result kind and the consumed materials; the script's own cards follow
// (the materials gone, the target's experience raised). The step "server lucky-items" gives the
// player's owned lucky items (4316: the count, then the records); a slot's equip request (2820:
// the slot, the item's uid, -1 to empty it) is answered by the slot's new content (4225: the
// same two values). The step "server decks" gives the player's single decks (8264: the count,
// then the records: the main deck with the equipped card, a second one empty); a deck's equip
// request (6166: the deck's kind and number, the position, the owned uid) is answered by the
// deck's new record (8263). Every request it answers is kept with its body, for checking.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GamePeer.h"

struct stRONDEL_ITEM;
struct OWNED_SKILL_INFO;
struct stDECK_INFO;

namespace gamepeer {

struct CardScriptOptions {
    // One owned card: its uid, its item (the patch's item list), grade and experience.
    struct Card {
        int64_t uid;
        int32_t itemId;
        int32_t grade;
        int32_t exp;
    };
    // The first is the equipped card (BootRun's login record names it).
    std::vector<Card> cards = {{9001, 10001, 2, 120}, {9002, 10002, 0, 0},   {9003, 10003, 1, 60},
                               {9004, 10004, 3, 300}, {9005, 10002, 4, 1200}, {9006, 10003, 5, 0}};
    // The experience one material gives, and the enchant's result kind (2: great).
    int32_t expPerMaterial = 250;
    int32_t enchantResult = 2;
    // The top level of every card (the content's card tables have five levels).
    int32_t maxLevel = 5;
    // One owned lucky item: its uid, its lucky-item id (the content's lucky-item tables) and
    // enchant level.
    struct LuckyItem {
        int64_t uid;
        int32_t skillId;
        int32_t level;
    };
    std::vector<LuckyItem> luckyItems = {{7001, 501, 3}, {7002, 502, 1}, {7003, 503, 2}, {7004, 504, 0}};
    // The single decks: number, main or not, the card (0: none), the lucky items of its four
    // slots, the name.
    struct Deck {
        int32_t number;
        bool main;
        int64_t card;
        int64_t luckyItems[4];
        std::string name;
    };
    std::vector<Deck> decks = {{1, true, 9001, {0, 0, 0, 0}, "Match deck"}, {2, false, 0, {0, 0, 0, 0}, "Spare deck"}};
};

class CardScript {
public:
    using Actions = std::map<std::string, std::function<void()>>;
    explicit CardScript(CardScriptOptions options = CardScriptOptions()) : m_options(std::move(options)) {}
    // Puts the responders on the peer (replacing any of the same ids).
    void Install(GamePeer& peer);
    // Adds the script's actions ("cards"), each sending to the peer, under their step names.
    void AddActions(GamePeer& peer, Actions& actions);
    const std::vector<PeerMessage>& Requests() const { return m_requests; }
    const std::vector<CardScriptOptions::Card>& Cards() const { return m_options.cards; }
    // A card's record as the server sends it: no period, no use limit, its top level.
    stRONDEL_ITEM Record(const CardScriptOptions::Card& card) const;
    // The card inventory (4315): the count, then the records.
    std::vector<char> CardListBody() const;
    // The enchant answer (4109) to a request body (2901); empty when the body is not a whole
    // request of owned cards. The script's cards follow the answer.
    std::vector<char> EnchantAnswer(const std::vector<char>& request);
    // A lucky item's record as the server sends it: no expiry.
    static OWNED_SKILL_INFO LuckyItemRecord(const CardScriptOptions::LuckyItem& item);
    // The lucky-item inventory (4316): the count, then the records.
    std::vector<char> LuckyItemListBody() const;
    // The slot answer (4225) to a slot's equip request (2820): the slot and the uid it holds
    // now; empty when the request is not a slot 0 to 3 with an owned item or -1.
    std::vector<char> EquipSlotAnswer(const std::vector<char>& request) const;
    // A deck's record as the server sends it (a single deck, no dice).
    static stDECK_INFO DeckRecord(const CardScriptOptions::Deck& deck);
    // The deck list (8264): a 16-bit count, then the records.
    std::vector<char> DeckListBody() const;
    // The deck update (8263) to a deck's equip request (6166): the deck's record with the card
    // (position 1) or the lucky item (positions 3 to 6) put in; empty when the request names no
    // single deck of the script, another position, or an item the player does not own. The
    // script's decks follow the answer.
    std::vector<char> DeckEquipAnswer(const std::vector<char>& request);

private:
    CardScriptOptions m_options;
    std::vector<PeerMessage> m_requests;
};

}  // namespace gamepeer
