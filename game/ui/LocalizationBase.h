#pragma once
// LocalizationBase: base of the behaviours that pick one designer entry per
// language (LocalizationActivate, LocalizationSkin). While enabled it follows
// ConfigManager::On_LanguageChanged; it runs UpdateLanguage when enabled and on
// every change, so an object inactive during a change catches up when it is
// enabled again. GetData picks the entry for the saved current language.

#include "game/core/BaseObject.h"
#include "game/data/ids/LanguageId.h"

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

// One language's entry, filled by the designer.
struct LocalizationData {
    LanguageId languageId = LanguageId::None;
    eng::Ref<eng::SceneObject> obj;  // shown for that language (LocalizationActivate)
    std::string initialSkinName;     // skin for that language (LocalizationSkin)
};

class LocalizationBase : public BaseObject {
public:
    LocalizationData defaultData;          // used when no entry matches
    std::vector<LocalizationData> datas;   // the first entry of a language wins

    // The first entry of `datas` for the current language, else defaultData.
    const LocalizationData& GetData() const;

    virtual void UpdateLanguage() {}
    void OnLanguageChanged() { UpdateLanguage(); }

    void OnEnable() override;
    void OnDisable() override;
};
