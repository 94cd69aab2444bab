/*
 * Runs the same eased move on both scenes at once, so that they travel as one strip. onEnter lets
 * the base class enter the in scene, places it, then starts the moves; the call to finish() is
 * chained behind the second one and ends the transition.
 */
#include "engine/TransitionSlideInL.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"

namespace engine {

TransitionSlideInL* TransitionSlideInL::create(float duration, Scene* scene) {
    auto* t = new TransitionSlideInL();
    if (!t->initWithDuration(duration, scene)) {
        delete t;
        return nullptr;
    }
    t->autorelease();
    return t;
}

void TransitionSlideInL::initScenes() {
    float width = Director::getInstance()->getLogicalWindowSize().width;
    // With a window 480 wide the in scene starts at -479.5 and the move of +479.5 brings it to
    // exactly 0. A subclass that changes the start must change action() to match.
    m_inScene->setPosition(Vec2(-(width - kAdjustFactor), 0));
}

ActionInterval* TransitionSlideInL::action() {
    float width = Director::getInstance()->getLogicalWindowSize().width;
    return MoveBy::create(m_duration, Vec2(width - kAdjustFactor, 0));
}

ActionInterval* TransitionSlideInL::easeActionWithAction(ActionInterval* action) {
    return EaseOut::create(action, 2.0f);
}

void TransitionSlideInL::onEnter() {
    TransitionScene::onEnter();
    // Must come before the move starts, because MoveBy counts from the position the scene has at
    // that time.
    initScenes();
    m_inScene->runAction(easeActionWithAction(action()));
    // A second, separate action, since each one keeps the state of its own target. The out scene
    // ends 479.5 to the right in the example above, and finish() puts it back to 0.
    Sequence* outMove = Sequence::create(easeActionWithAction(action()), CallFunc::create(this, &TransitionScene::finish),
                                         nullptr);
    // The blank scene that stands in when nothing ran before never entered, and its actions
    // would wait: the transition itself then times the end.
    if (m_outScene->isRunning())
        m_outScene->runAction(outMove);
    else
        runAction(outMove);
}

}  // namespace engine
