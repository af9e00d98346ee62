#pragma once
// Base of the framework modules the application manager initialises, once each,
// in its configured order. Init may come before the module's own creation
// notice, so OnInitHandle must not rely on what OnAwake sets up.

#include "game/core/BaseObject.h"

class VeskModule : public BaseObject {
public:
    void Init();
    virtual void OnInitHandle() {}
};
