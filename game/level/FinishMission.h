#pragma once
// FinishMission: lets a scripted object pass the panel it belongs to. Finished
// asks BlackboardData::PassItem(streamerParent.id) every time; OnceFinish only on
// its first call, whether or not that call passed anything. Without a
// streamerParent nothing can be named: a warning naming the object, nothing else.

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"

class StreamerParent;

class FinishMission : public eng::Behaviour {
public:
    eng::Ref<StreamerParent> streamerParent;  // the panel root; its id is the panel index
    bool once = false;                        // set by the first OnceFinish

    void Finished();
    void OnceFinish();

private:
    void Pass();
};
