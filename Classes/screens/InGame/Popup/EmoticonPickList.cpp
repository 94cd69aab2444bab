/*
 * Keeps an emoticon chooser's picks as parallel lists of texts and steps, matched by preview
 * sprites in a row that the caller passes in. The number of picks doubles as the newest preview's
 * tag, which is how removeLast finds the sprite to take out.
 */
#include "EmoticonPickList.h"

#include "screens/InGame/CSceneGame.h"
#include "screens/InGame/Framework/CInGameData.h"
#include "CEmoticonPopUp.h"
#include "ui/CCZqNode.h"
#include "ui/CCZqSprite.h"

void EmoticonPickList::add(CCZqLayer* row, const std::string& pick, const char* scene, const engine::Size& size,
                           float y, int step) {
    // Recorded before the preview is made, so a missing row or scene still adds the pick and moves
    // the offset; only the sprite is absent.
    m_picks.push_back(pick);
    m_steps.push_back(step);
    CCZqSprite* preview = row && scene ? CCZqSprite::spriteMultiSceneWithFile(CEmoticonPopUp::kFile, scene) : nullptr;
    if (preview) {
        preview->setScale(CEmoticonPopUp::kPreviewScale);
        preview->setContentSize(size);
        preview->aniSetPlayLoop(true);
        preview->playAnimation();
        // At offset 40 and width 60 the centre lands at x 70.
        preview->setPosition(engine::Vec2(static_cast<float>(m_xOffset) + size.width / 2, y));
        const int count = static_cast<int>(m_picks.size());
        row->addChild(preview, count, count);
    }
    m_xOffset += step;
}

bool EmoticonPickList::removeLast(CCZqLayer* row) {
    if (m_picks.empty()) return false;
    // Has to run before the pop, while the size still equals the last preview's tag.
    if (row) row->removeChildByTag(static_cast<int>(m_picks.size()));
    m_xOffset -= m_steps.back();
    m_picks.pop_back();
    m_steps.pop_back();
    return true;
}

std::string EmoticonPickList::text() const {
    std::string line;
    for (const std::string& pick : m_picks) line += pick;
    return line;
}

void EmoticonPickList::send() const {
    if (m_picks.empty()) return;
    CInGameData* data = CInGameData::instanceIfAny();
    if (auto* scene = data ? dynamic_cast<CSceneGame*>(data->getSceneGame()) : nullptr)
        scene->NET_CHEAT(0, nullptr, 0, text().c_str());
}

// Previews stay in the row while tags restart at 1, so the caller has to empty the row itself.
void EmoticonPickList::clear() {
    m_picks.clear();
    m_steps.clear();
    m_xOffset = 0;
}
