/*
 * Supplies the shared half of the language behaviours, the entry search and the change
 * subscription, while derived classes override UpdateLanguage and read their entry through
 * GetData.
 */
#include "game/ui/LocalizationBase.h"

#include "game/data/ConfigManager.h"

#include "engine/reflect/Reg.h"

// Returns a reference into this object, so it must not be held while datas is being changed.
const LocalizationData& LocalizationBase::GetData() const {
    const LanguageId current = ConfigManager::GetCurLanguagId();
    for (const LocalizationData& d : datas)
        if (d.languageId == current) return d;
    return defaultData;
}

void LocalizationBase::OnEnable() {
    BaseObject::OnEnable();
    // The bound OnLanguageChanged calls the virtual UpdateLanguage, so a derived class needs no
    // subscription of its own.
    whileEnabled.Add(ConfigManager::On_LanguageChanged, ENG_BIND(OnLanguageChanged));
    UpdateLanguage();
}

ENG_REGISTER(LocalizationBase) {
    eng::Reg<LocalizationData>("LocalizationData")
        .Field("languageId", &LocalizationData::languageId)
        .Field("obj", &LocalizationData::obj)
        .Field("initialSkinName", &LocalizationData::initialSkinName);
    eng::Reg<LocalizationBase, BaseObject>("LocalizationBase")
        .Field("defaultData", &LocalizationBase::defaultData)
        .Field("datas", &LocalizationBase::datas)
        .Method("UpdateLanguage", &LocalizationBase::UpdateLanguage)
        .Method("OnLanguageChanged", &LocalizationBase::OnLanguageChanged);
}
