/*
 * Turns a chance card's number into what a popup shows: the type record picks the face scene by
 * grade, usage and keep flag, and the two text keys are computed from names stored in the card
 * file. A caller can go from typeOf to faceScene and hand the built face to fillFace, which sets
 * its picture and texts. Nothing is cached here, so the calls do not depend on each other's order.
 */
#include "ChanceCardFace.h"

#include <cstdlib>

#include "PopupQueries.h"
#include "ui/CCZqFont.h"
#include "ui/CCZqPopup.h"
#include "ui/CCZqSprite.h"
#include "model/Account/cGlobal.h"
#include "model/Data/CRgnInfo.h"
#include "model/Data/RgnRecords.h"

namespace chancecard {
namespace {

constexpr int kGrades = 3;

// Open faces by grade: usage 0, usage 1 or 2 kept, usage 1 or 2 confirmed; then the closed face.
const char* const kFaces[kGrades][4] = {
    {"goldUseCard", "goldGetCard", "goldOkCard", "goldCloseCard"},
    {"silverUseCard", "silverGetCard", "silverOkCard", "silverCloseCard"},
    {"bronzeUsecard", "bronxeGetCard", "bronzeOkCard", "bronzeCloseCard"},
};

// The prefix and base read from the card file's first two multi-scene names.
struct KeyParts {
    ZqString prefix;
    int base = 0;
};
// The sprite serves only as a source of names and is released before returning; without it the
// prefix stays empty and the base 0.
KeyParts keyParts() {
    KeyParts parts;
    CCZqSprite* file = CCZqSprite::newWithFile(kFile);
    if (!file) return parts;
    if (const char* first = file->getMultiSceneName(0)) parts.prefix = first;
    if (const char* second = file->getMultiSceneName(1)) parts.base = std::atoi(second);
    file->release();
    return parts;
}
// With base 100, card 3 gives 104 for the subject (offset -2) and 105 for the contents (offset
// -1), so each card takes two consecutive numbers.
ZqString keyOf(int card, int offset) {
    const KeyParts parts = keyParts();
    ZqString key;
    key.Format("%s%d", parts.prefix.c_str(), parts.base + 2 * card + offset);
    return key;
}

}  // namespace

const stGoldenKeyInfo* typeOf(int card) {
    const CRgnInfo* tables = cGlobal::sharedClass()->getRgnInfo();
    return tables ? &tables->GetGkTypeData(card) : nullptr;
}

const char* faceScene(const stGoldenKeyInfo& type, bool open) {
    // Tested before the closed face is chosen, so a grade outside the table gives null even for a
    // closed card, while the usage matters only for an open one.
    if (type.iGrade < 0 || type.iGrade >= kGrades) return nullptr;
    const char* const* row = kFaces[type.iGrade];
    if (!open) return row[3];
    switch (type.iUseKind) {
        case 0:
            return row[0];
        case 1:
        case 2:
            return type.cCollect != 0 ? row[1] : row[2];
        default:
            return nullptr;
    }
}

bool keeps(const stGoldenKeyInfo& type) { return (type.iUseKind == 1 || type.iUseKind == 2) && type.cCollect != 0; }

ZqString subjectKey(int card) { return keyOf(card, -2); }
ZqString contentsKey(int card) { return keyOf(card, -1); }

void fillFace(CCZqPopup* face, int card) {
    if (!face) return;
    if (CCZqSprite* base = face->getControlAsCCZqSprite("<scene>base")) base->setScene(card, true);
    if (CCZqFont* subject = face->getControlAsCCZqFont("<text>Subject"))
        subject->setText(popupquery::text(subjectKey(card).c_str()).c_str());
    if (CCZqFont* contents = face->getControlAsCCZqFont("<text>Contents"))
        contents->setText(popupquery::text(contentsKey(card).c_str()).c_str());
}

}  // namespace chancecard
