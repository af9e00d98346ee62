#pragma once
// Log helpers of the level engine: content faults name the object they sit on,
// and faults that could repeat every frame are reported once per component.

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace level {

// "Root/Child/Name" of the component's object, or "(no object)".
inline std::string PathOf(const eng::Component* c) {
    const eng::SceneObject* o = c ? c->GetObject() : nullptr;
    return o ? o->HierarchyPath() : std::string("(no object)");
}

// Logs a warning "<who> on \"<path>\": <what>" unless `flag` is already set; sets it.
inline void WarnOnce(bool& flag, const eng::Component* c, const std::string& who, const std::string& what) {
    if (flag) return;
    flag = true;
    eng::Log::Warning(who + " on \"" + PathOf(c) + "\": " + what, c);
}

inline void Warn(const eng::Component* c, const std::string& who, const std::string& what) {
    eng::Log::Warning(who + " on \"" + PathOf(c) + "\": " + what, c);
}

} // namespace level
