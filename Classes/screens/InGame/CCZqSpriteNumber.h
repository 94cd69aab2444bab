#pragma once
// One character of a number font: a multi-scene with one track per character (digits 0..9,
// then ",", "K" and "M"), of which only the track of the current number is drawn.
#include "ui/CCZqSprite.h"

class CCZqSpriteNumber : public CCZqSprite {
public:
    static constexpr int kComma = 10;
    static constexpr int kThousand = 11;
    static constexpr int kMillion = 12;
    static constexpr int kNothing = -1;  // 'B': no track is drawn

    // Autoreleased; null on failure.
    static CCZqSpriteNumber* spriteWithFile(const char* file);

    // '0'..'9' digits, ',' 10, 'K' 11, 'M' 12, 'B' nothing; any other character keeps the number.
    void SetNumber(char c);
    int GetNumber() const { return m_number; }

    void drawingSceneNumCallback(engine::Node* sender, void* desc);
    // Removes the given node with cleanup (an action's end step).
    void RemoveChildObject(engine::Node* sender);

protected:
    CCZqSpriteNumber() = default;
    int m_number = 0;
};
