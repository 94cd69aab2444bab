#pragma once
// Easing wrappers: the inner action runs over the same time with t reshaped by a curve. Every
// curve maps 0 to 0 and 1 to 1 exactly, so an eased action ends exactly at its target.
#include "engine/Action.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return m_inner; }
    // The curve; t in 0…1.
    virtual float ease(float t) const = 0;

protected:
    bool initWithAction(ActionInterval* action);
    ActionInterval* m_inner = nullptr;  // retained
};

// Declares an ease class with a fixed curve; `Reverse` names the class its reverse uses.
#define ENGINE_DECLARE_EASE(Name)                                \
    class Name : public ActionEase {                              \
    public:                                                       \
        static Name* create(ActionInterval* action);              \
        Name* clone() const override;                             \
        ActionEase* reverse() const override;                     \
        float ease(float t) const override;                       \
    };

ENGINE_DECLARE_EASE(EaseSineIn)
ENGINE_DECLARE_EASE(EaseSineOut)
ENGINE_DECLARE_EASE(EaseSineInOut)
ENGINE_DECLARE_EASE(EaseExponentialIn)
ENGINE_DECLARE_EASE(EaseExponentialOut)
ENGINE_DECLARE_EASE(EaseExponentialInOut)
ENGINE_DECLARE_EASE(EaseBackIn)
ENGINE_DECLARE_EASE(EaseBackOut)
ENGINE_DECLARE_EASE(EaseBackInOut)
ENGINE_DECLARE_EASE(EaseBounceIn)
ENGINE_DECLARE_EASE(EaseBounceOut)
ENGINE_DECLARE_EASE(EaseBounceInOut)
ENGINE_DECLARE_EASE(EaseQuarticActionIn)
ENGINE_DECLARE_EASE(EaseQuarticActionOut)
#undef ENGINE_DECLARE_EASE

// t to the power of the rate (in), of its inverse (out), or both halves (in-out).
class EaseRateAction : public ActionEase {
public:
    float getRate() const { return m_rate; }
    void setRate(float rate) { m_rate = rate; }

protected:
    float m_rate = 2;
};

#define ENGINE_DECLARE_RATE_EASE(Name)                                \
    class Name : public EaseRateAction {                               \
    public:                                                            \
        static Name* create(ActionInterval* action, float rate);       \
        Name* clone() const override;                                  \
        ActionEase* reverse() const override;                          \
        float ease(float t) const override;                            \
    };

ENGINE_DECLARE_RATE_EASE(EaseIn)
ENGINE_DECLARE_RATE_EASE(EaseOut)
ENGINE_DECLARE_RATE_EASE(EaseInOut)
#undef ENGINE_DECLARE_RATE_EASE

// Elastic curves; the period (0.3 by default) sets the oscillation.
class EaseElastic : public ActionEase {
public:
    float getPeriod() const { return m_period; }
    void setPeriod(float period) { m_period = period; }

protected:
    float m_period = 0.3f;
};

#define ENGINE_DECLARE_ELASTIC_EASE(Name)                                     \
    class Name : public EaseElastic {                                          \
    public:                                                                    \
        static Name* create(ActionInterval* action, float period = 0.3f);     \
        Name* clone() const override;                                          \
        ActionEase* reverse() const override;                                  \
        float ease(float t) const override;                                    \
    };

ENGINE_DECLARE_ELASTIC_EASE(EaseElasticIn)
ENGINE_DECLARE_ELASTIC_EASE(EaseElasticOut)
ENGINE_DECLARE_ELASTIC_EASE(EaseElasticInOut)
#undef ENGINE_DECLARE_ELASTIC_EASE

}  // namespace engine
