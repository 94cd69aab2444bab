#pragma once
// The treasure guide question and the scripted guide it starts, shared by the select scene and
// its PvE and PvP menus: the yes-no box "s9371" (instant popup 548, or 549 from the PvP menu)
// whose answers go to the asking screen, the "not now" answer that stores the time, and the
// start of the guide script "Script/Guide/treasure.lua".
#include "ui/CCZqUILayer.h"

class cMessageBox;

class cTreasureGuide {
public:
    static constexpr int kQuestionTag = 548;
    static constexpr int kPvpQuestionTag = 549;
    static constexpr int kScriptLayerTag = 587;
    static constexpr int kScriptLayerZOrder = 1024;
    static constexpr const char* kScript = "Script/Guide/treasure.lua";
    static constexpr const char* kLastShownKey = "lastTimeShowTreasureTutoPopup";

    // Replaces a question under the tag; the answers ("<btn>yesBtn", "<btn>noBtn") go to answers.
    static cMessageBox* ShowQuestion(int tag, const CCZqUILayer::CommandCallback& answers);
    // Closes the question without its close animation.
    static void CloseQuestion(int tag);
    // "Not now": the server time under "lastTimeShowTreasureTutoPopup", flushed.
    static void AnswerNo();
    // Switches the out-game script on with its layer under parent and runs the guide's "Load"
    // with the kind (1 PvE, 2 PvP). When the script does not load everything is put back and
    // the result is false.
    static bool StartGuideScript(engine::Node* parent, int zOrder, int kind);
};
