#pragma once
// Small drawing steps the piece shop's screens share: showing controls, label texts, the text of
// a fixed-width key, an index carried in a button's user data, and the pictures of a product.
#include <cstdint>
#include <string>

#include "model/Data/ShopTableRecords.h"
#include "ui/LayoutControls.h"

class CCZqUILayer;
class CCZqLayer;
class CCZqSprite;
namespace engine {
class Node;
}

namespace pieceui {

constexpr int kButtonSound = 7;
constexpr const char* kShopFile = "spr/lobby_shop.zqspr";
constexpr const char* kPopFile = "spr/lobby_pop.zqspr";

// Sets the visibility of a control when the layout has it.
using uilayout::show;
// The label's text (a font or an image number control); false without the control.
bool setLabel(CCZqUILayer* layer, const char* name, const std::string& text);
// The string table's text of a key stored in a fixed-width field.
std::string keyText(const char* key, std::size_t width);
template <std::size_t N>
std::string keyText(const char (&key)[N]) {
    return keyText(key, N);
}
// A fixed-width field as a string (up to its first zero).
std::string field(const char* text, std::size_t width);
// The text with every token replaced by the value.
std::string replaced(std::string text, const std::string& token, const std::string& value);
// Shows the control with the index in its user data.
void showWithIndex(CCZqUILayer* layer, const char* name, int index);
int indexOf(engine::Node* node);
// The player's new pieces; -1 without a player record.
int64_t newPieces();
// The inventory's item manager is there (the piece tables are loaded).
bool itemManagerReady();
// Adds the picture to the layer, centred and scaled to fit it.
void addFitted(engine::Node* layer, CCZqSprite* picture);
// The pack's goods picture, centred in the layer, scaled to fit and looping.
void addPackPicture(engine::Node* layer, const _NEW_PIECE_STORE& row);
// A character card of the item and grade without its level, sized to the layer; false when the
// item is no card.
bool addCardView(engine::Node* layer, int itemId, int grade);
// The reward icon of an entry's stock: an item's icon (currency-like kinds drawn as such) or a
// lucky-item store entry's icon.
void addRewardIcon(CCZqLayer* layer, int32_t stock);
// "<layer>gauge" (its "gauge_19_long" bar, made once as child 0) at pieces / price, 1 when the
// pieces reach the price or there is no price, and "<text>num" = "pieces/price"; both shown.
void fillGauge(CCZqUILayer* layer, int64_t pieces, int64_t price);
// The present entries of a row (stock above 0).
int presentEntries(const _NEW_PIECE_STORE& row);

}  // namespace pieceui
