#pragma once
// LumivexFilter: base of the full-screen camera filters the camera-effect facade
// shows and hides. SetShowEffect records the flag and switches the filter on or
// off at once; the fading members (LumivexFadeFilter) override it. Drawing the
// looks is left to the filters' own issue; here is what the facade drives.

#include "game/core/BaseObject.h"

class LumivexFilter : public BaseObject {
public:
    bool isShow = false;
    bool forceClose = false;  // a scene setting: the picture passes unchanged

    // Records isShow and enables or disables the filter at once.
    virtual void SetShowEffect(bool show);
    void OpenShowEffect() { SetShowEffect(true); }
    void CloseShowEffect() { SetShowEffect(false); }
};
