#pragma once
// The rows of the treasure card choices: the owned character cards a choice may take, those
// ready first and the resting ones after, and one row per card with its treasure face.
#include <functional>
#include <vector>

#include "screens/Card/cCardInfoScene.h"

class CCZqUILayerEx;
class cRondelItem;

namespace treasureui {

// The owned character cards in the inventory's order for sort that take accepts, the ones
// that do not rest first.
std::vector<cRondelItem*> readyFirst(int sort, const std::function<bool(cRondelItem*)>& take,
                                     const std::function<bool(cRondelItem*)>& rests);

// A row of scene of file: the card's treasure face in "<layer>card" under faceTag, pressable
// through handler unless the card rests, the owned uid on the row and the face. Null without
// the layout.
CCZqUILayerEx* ownedCardRow(const char* file, const char* scene, cRondelItem* card, bool rests,
                            const cCardInfoScene::Handler& handler, int faceTag);

}  // namespace treasureui
