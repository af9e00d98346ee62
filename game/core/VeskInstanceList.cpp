#include "game/core/VeskInstanceList.h"

// The base's fields are registered first, then the class deriving from it.
ENG_REGISTER(InstanceList) {
    VeskInstanceList<eng::SceneObject>::Register("VeskInstanceList<SceneObject>");
    eng::Reg<InstanceList, VeskInstanceList<eng::SceneObject>>("InstanceList");
}
