/*
 * Exposes both preparation entry points by name; each forwards to a virtual that does nothing
 * unless overridden.
 */
#include "game/level/EditorStreamerObject.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(EditorStreamerObject) {
    eng::Reg<EditorStreamerObject, BaseObject>("EditorStreamerObject")
        .Method("PrepareStreamWorld", &EditorStreamerObject::PrepareStreamWorld)
        .Method("PrepareStreamWorldAfter", &EditorStreamerObject::PrepareStreamWorldAfter);
}
