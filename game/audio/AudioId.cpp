// The sound enumerations and the parameter record in the reflection registry, so
// that scenes, tables and calls by name give sounds by member name.

#include "game/audio/AudioId.h"
#include "game/audio/AudioParam.h"

#include "engine/reflect/Reg.h"

#include <string>

ENG_REGISTER(AudioId) {
    eng::RegisterEnumRange<AudioId>(std::string(EnumTypeName<AudioId>()), EnumMembers<AudioId>());
    eng::RegisterEnumRange<AudioFolder>(std::string(EnumTypeName<AudioFolder>()), EnumMembers<AudioFolder>());
    eng::Reg<AudioParam>("AudioParam")
        .Field("folder", &AudioParam::folder)
        .Field("name", &AudioParam::name)
        .Field("volume", &AudioParam::volume)
        .Field("pitch", &AudioParam::pitch)
        .Field("isLoop", &AudioParam::isLoop)
        .Field("editorFold", &AudioParam::editorFold)
        .Field("index", &AudioParam::index);
}
