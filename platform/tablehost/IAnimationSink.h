// Told by a ZuvHgeAnimation when it reaches a frame event (A: frame and loop) and
// when it ends (B: the number of loops played).
#pragma once

#include <cstdint>

class IAnimationSink {
public:
    virtual void OnAnimationEventA(int32_t frame, int32_t loop) = 0;
    virtual void OnAnimationEventB(int32_t loops) = 0;

protected:
    ~IAnimationSink() = default;
};
