/*
 * Switches all entries off before switching the chosen one on, so an object shared by several
 * entries still ends up active when chosen.
 */
#include "game/ui/LocalizationActivate.h"

#include "engine/reflect/Reg.h"

void LocalizationActivate::UpdateLanguage() {
    if (eng::SceneObject* o = defaultData.obj.Get()) o->SetActive(false);
    for (const LocalizationData& d : datas)
        if (eng::SceneObject* o = d.obj.Get()) o->SetActive(false);
    if (eng::SceneObject* o = GetData().obj.Get()) o->SetActive(true);
}

ENG_REGISTER(LocalizationActivate) {
    eng::Reg<LocalizationActivate, LocalizationBase>("LocalizationActivate");
}
