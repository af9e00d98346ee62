#pragma once
// EditorStreamerObject: hooks for the preparation of the streamed world before
// and after it is cut into tiles. The running game never calls them.

#include "game/core/BaseObject.h"

class EditorStreamerObject : public BaseObject {
public:
    void PrepareStreamWorld() { OnPrepareStreamWorld(); }
    void PrepareStreamWorldAfter() { OnPrepareStreamWorldAfter(); }
    virtual void OnPrepareStreamWorld() {}
    virtual void OnPrepareStreamWorldAfter() {}
};
