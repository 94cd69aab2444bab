// The dice personality test's start, question and loading popups.
#include "cDicePsyTest.h"

#include <cstring>
#include <string>

#include "ui/CCZqFont.h"
#include "ui/CCZqSprite.h"
#include "screens/Scene/cSceneBase.h"
#include "screens/Scene/cSceneManager.h"
#include "model/Data/RecommendItemManager.h"
#include "model/Data/cDataFileManager.h"
#include "model/MathUtil.h"
#include "ui/Text/SafeFormat.h"
#include "screens/Common/cMessageBox.h"
#include "model/cSoundManager.h"
#include "ui/Text/cStringTable.h"
#include "model/cUtil.h"
#include "ui/Text/UiText.h"
#include "ui/LayoutControls.h"

namespace {

constexpr int kClickSound = 7;
constexpr int kLeaveBoxType = 1;
constexpr int kLeaveBoxZ = 10;

// A null command name matches nothing, so handlers need no test of their own.
bool is(const char* name, const char* what) { return name && std::strcmp(name, what) == 0; }
using uitext::text;
void click() { cSoundManager::sharedClass()->PlaySE(static_cast<SE>(kClickSound), false); }

// Can be null, for instance between scenes; callers test it before they build a popup, so none is
// created that couldn't be added.
engine::Node* currentScene() { return cSceneManager::sharedClass()->getCurScene(); }

using uilayout::setLabel;

// Takes over a popup fresh from new: on failure it is deleted and null returned, on success it is
// autoreleased and must be added to a scene to stay alive.
template <class T>
T* build(T* popup, const char* scene) {
    if (!popup->init() || !popup->initWithMultiSceneOfFile(psytest::kFile, scene, true, kPopupOpenActionType_Default)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->adjustUINodeToPivot(true);
    return popup;
}

// Null when the data tables aren't there or hold no such question.
const PSY_QUESTION* questionRow(int id) {
    cDataFileManager* data = cDataFileManager::sharedClass();
    RecommendItemManager* tables = data ? data->getRecommendItemMgr() : nullptr;
    return tables ? tables->GetPsyQuestion(id) : nullptr;
}

// Table fields are fixed-size arrays that may lack a terminator, so the length is bounded by the
// size.
std::string field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// Replaces all occurrences. The search goes on behind the inserted value, so a value that contains
// the placeholder can't cause an endless loop; the placeholder itself must not be empty.
std::string replaced(std::string text, const std::string& placeholder, const std::string& value) {
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace

// ---- start ----

cDicePsyTestStartPopup* cDicePsyTestStartPopup::node() {
    cDicePsyTestStartPopup* popup = build(new cDicePsyTestStartPopup(), "Test_start");
    if (popup) popup->setCommandTarget(popup, &cDicePsyTestStartPopup::OnCommand);
    return popup;
}

bool cDicePsyTestStartPopup::show() {
    engine::Node* scene = currentScene();
    cDicePsyTestStartPopup* popup = scene ? node() : nullptr;
    if (!popup) return false;
    scene->addChild(popup, psytest::kPopupZ, psytest::kStartTag);
    return true;
}

// Start swaps this popup for the questions; close only asks, and the popup stays until
// OnCommandLeave gets a yes.
void cDicePsyTestStartPopup::OnCommand(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    if (is(name, "<btn>start")) {
        click();
        closePopup(nullptr);
        engine::Node* scene = currentScene();
        if (cDicePsyTestPopup* questions = scene ? cDicePsyTestPopup::node() : nullptr)
            scene->addChild(questions, psytest::kPopupZ);
    } else if (is(name, "<btn>close")) {
        click();
        cMessageBox* box = cMessageBox::ShowMessageBoxNotAddChild(kLeaveBoxType, "s3191", "s1916", this,
                                                                  &cDicePsyTestStartPopup::OnCommandLeave);
        if (!box) return;
        box->SetBtnText("s3192", "s3193");
        // The box was created without a parent, so it is added here, under the tag by which
        // OnCommandLeave removes it.
        if (engine::Node* scene = currentScene()) scene->addChild(box, kLeaveBoxZ, psytest::kLeaveBoxTag);
    }
}

void cDicePsyTestStartPopup::OnCommandLeave(engine::Node*, void* command) {
    // Removed on both answers; only a yes closes the start popup as well.
    if (engine::Node* scene = currentScene()) scene->removeChildByTag(psytest::kLeaveBoxTag, true);
    if (is(static_cast<const char*>(command), "<btn>yesBtn")) closePopup(nullptr);
}

// ---- questions ----

cDicePsyTestPopup* cDicePsyTestPopup::node() {
    cDicePsyTestPopup* popup = build(new cDicePsyTestPopup(), "Test_question");
    if (!popup) return nullptr;
    popup->setCommandTarget(popup, &cDicePsyTestPopup::OnCommand);
    // Draws the questions and shows the first one, so the popup is ready before it is added to a
    // scene.
    popup->Shuffle(0);
    return popup;
}

void cDicePsyTestPopup::Shuffle(int) {
    // Each position draws from its own four ids, so no question repeats: position 0 takes one of 1
    // to 4, position 2 one of 9 to 12.
    for (int i = 0; i < psytest::kQuestions; ++i) m_questions[i] = 4 * i + GetRandomValue(0, 3) + 1;
    m_answerCount = 0;
    m_yes.clear();
    setQuesion(0);
}

int cDicePsyTestPopup::getQuestionId(int position) const {
    // Ids start at 1, so 0 marks a position out of range.
    return position >= 0 && position < psytest::kQuestions ? m_questions[position] : 0;
}

void cDicePsyTestPopup::setQuesion(int position) {
    const PSY_QUESTION* row = questionRow(getQuestionId(position));
    // Without a row the labels and the picture keep the previous question.
    if (!row) return;
    setLabel(this, "<text>question", text(field(row->questionKey, sizeof row->questionKey).c_str()));
    std::string number;
    // Positions count from 0, the shown numbers from 1: position 2 is shown as question 3.
    SafeFormat::format(number, text("s2970").c_str(), "i", position + 1);
    setLabel(this, "<text>Q", number);
    std::string count = replaced(text("tr1040"), "##VALUE##", std::to_string(position + 1));
    count = replaced(count, "##MAX##", std::to_string(psytest::kQuestions));
    setLabel(this, "<text>num", count);
    if (auto* picture = getControlAsCCZqSprite("<scene>Qimg")) {
        const std::string scene = field(row->pictureScene, sizeof row->pictureScene);
        // The name may belong to a multi scene or to a plain one; the plain one is tried only when
        // the first fails.
        if (!picture->setMultiSceneWithName(scene.c_str(), true)) picture->setSceneWithName(scene.c_str(), true);
    }
}

void cDicePsyTestPopup::setAnswerAtIndex(bool yes, int position) {
    if (position < 0 || position >= psytest::kQuestions) return;
    m_answers[position] = yes;
    // The count follows the position, so answers must be given in order: answering an earlier
    // position again would set the count back.
    m_answerCount = position + 1;
}

// Stores the answer and shows the next question, or after the last one picks the dice group and
// hands it to the loading popup.
void cDicePsyTestPopup::OnCommand(engine::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    const bool yes = is(name, "<btn>yes");
    if (!yes && !is(name, "<btn>no")) return;
    click();
    // A further tap after the last answer is dropped, so it can't draw a second group or open a
    // second loading popup.
    if (checkAnserEnd()) return;
    // The answer count is also the index of the question on screen; the call raises it, so the
    // same member then names the next question.
    setAnswerAtIndex(yes, m_answerCount);
    if (!checkAnserEnd()) {
        setQuesion(m_answerCount);
        return;
    }
    m_yes.clear();
    for (int i = 0; i < psytest::kQuestions; ++i)
        if (m_answers[i]) m_yes.push_back(i + 1);
    // Each question stands for the group of its position plus 1. A yes at positions 0 and 3 gives
    // the choice between groups 1 and 4; with no yes at all, any group may come up.
    const int group = m_yes.empty() ? GetRandomValue(1, psytest::kQuestions)
                                    : m_yes[static_cast<size_t>(GetRandomValue(0, static_cast<int>(m_yes.size()) - 1))];
    engine::Node* scene = currentScene();
    if (cDicePsyTestLoadingPopup* loading = scene ? cDicePsyTestLoadingPopup::node() : nullptr) {
        // Set before the popup is added, since it has to hold the group when its timer ends.
        loading->setDiceGroupNumber(group);
        scene->addChild(loading, psytest::kPopupZ);
    }
    closePopup(nullptr);
}

// ---- loading ----

cDicePsyTestLoadingPopup* cDicePsyTestLoadingPopup::node() { return build(new cDicePsyTestLoadingPopup(), "Test_Loading"); }

void cDicePsyTestLoadingPopup::onEnter() {
    CCZqPopupEx::onEnter();
    // The timer is started on entering the scene rather than in node(), so the wait counts from
    // when the popup is shown.
    scheduleOnce(&cDicePsyTestLoadingPopup::LoadingComplete, psytest::kLoadingSeconds);
}

// Passes the group on to the result popup and closes. The result is added to the scene first and
// loaded afterwards; without a scene only the closing happens.
void cDicePsyTestLoadingPopup::LoadingComplete(float) {
    engine::Node* scene = currentScene();
    if (cDicePsyTestResultPopup* result = scene ? cDicePsyTestResultPopup::node() : nullptr) {
        scene->addChild(result, psytest::kPopupZ, psytest::kResultTag);
        result->setDiceGroupNumberAndLoadDiceGroup(m_group, false);
    }
    closePopup(nullptr);
}
