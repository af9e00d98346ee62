/*
 * Registers a language row's fields by name with the engine's reflection, the inited flag and
 * languageId included.
 */
#include "game/data/LanguageVO.h"

#include "engine/reflect/Reg.h"

ENG_REGISTER(LanguageVO) {
    eng::Reg<LanguageVO>("LanguageVO")
        .Field("inited", &LanguageVO::inited)
        .Field("id", &LanguageVO::id)
        .Field("file", &LanguageVO::file)
        .Field("name", &LanguageVO::name)
        .Field("languageId", &LanguageVO::languageId);
}
