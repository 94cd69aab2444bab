#pragma once
// The scripted game server of the item shop: a purchase (2811: the buyer's number, the item, the
// count, ...) of the card pack it sells is answered by the purchase answer (4102) with the cards
// the pack gives, each a new owned card with its grade, and a socket record of each card with no
// jewel in it; a purchase of any other item is refused with a result (4100). Every request it
// answers is kept with its body, for checking.
#include <cstdint>
#include <vector>

#include "GamePeer.h"

struct stRONDEL_ITEM;

namespace gamepeer {

struct ShopScriptOptions {
    // The card pack the shop sells, and the cards it gives: item id and grade of each.
    int32_t packItem = 20001;
    struct Card {
        int32_t item;
        int32_t grade;
    };
    std::vector<Card> cards = {{10002, 2}, {10003, 0}, {10004, 1}};
    // The owned-card id of the first card given; the others follow it.
    int64_t firstOwnedUID = 900001;
};

class ShopScript {
public:
    explicit ShopScript(ShopScriptOptions options = ShopScriptOptions()) : m_options(std::move(options)) {}
    // Puts the responders on the peer (replacing any of the same ids).
    void Install(GamePeer& peer);
    const std::vector<PeerMessage>& Requests() const { return m_requests; }
    // The purchase answer of the pack: flag 0, the item, the count, the card records, the sockets.
    std::vector<char> PackAnswerBody() const;
    std::vector<stRONDEL_ITEM> PackCards() const;

private:
    ShopScriptOptions m_options;
    std::vector<PeerMessage> m_requests;
};

}  // namespace gamepeer
