/*
 * Relays the end of loading to one optional callback; the value is ignored and an unset callback
 * skipped.
 */
#include "game/level/LoadingStreamer.h"

#include "engine/reflect/Reg.h"

void LoadingStreamer::OnLoadingFinish(float /*value*/) {
    if (loadFinishHandle) loadFinishHandle();
}

ENG_REGISTER(LoadingStreamer) {
    eng::Reg<LoadingStreamer, UILoadingStreamer>("LoadingStreamer").Method("OnLoadingFinish", &LoadingStreamer::OnLoadingFinish);
}
