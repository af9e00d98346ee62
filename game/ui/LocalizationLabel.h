#pragma once
// LocalizationLabel: puts the current language's text of `dialogId` on the
// text component of its object, and does so again whenever the language
// changes while it is enabled. The component is the first present of: the
// interface text (`label`), the 3D text mesh (`text3d`), the world rich text
// (`textPro`), the interface rich text (`textProUI`); each one the designer
// left unset is taken from the label's own object when first needed.
//
// It refreshes when enabled, before its first frame (so twice when first
// shown) and on ConfigManager::On_LanguageChanged while enabled; a label that
// was disabled during a change catches up when enabled again. With `dialogId`
// none it never touches the text. After each refresh it raises its own
// On_LanguageUpdated, which the word effects use to split the new text.

#include "game/core/BaseObject.h"
#include "game/data/ids/DialogID.h"

#include "engine/scene/Event.h"
#include "engine/core/Ref.h"

#include <string>

namespace eng {
class CanvasRichText;
class CanvasText;
class WorldRichText;
class WorldTextMesh;
} // namespace eng

class LocalizationLabel : public BaseObject {
public:
    using OnUpdatedLanguage = eng::Delegate<void()>;

    DialogID dialogId = DialogID::none;
    // Raised after the label took a new text from the table.
    eng::Event<> On_LanguageUpdated;

    eng::Ref<eng::CanvasText> label;
    eng::Ref<eng::WorldTextMesh> text3d;
    eng::Ref<eng::WorldRichText> textPro;
    eng::Ref<eng::CanvasRichText> textProUI;

    // With an id other than none: ChangeText(the id's text, "" when the table has
    // none), then On_LanguageUpdated.
    void UpdateLanguage();
    // dialogId = id, then UpdateLanguage.
    void ChangeDialog(DialogID id);
    // The text whose table key is `id` (a member name or a number); dialogId and
    // the event stay, so the next language change brings back dialogId's text.
    void ChangeDialog(const std::string& id);
    // Puts text on the first component present, then runs the font module's
    // check for that kind of text. Nothing without a text component.
    void ChangeText(const std::string& text);
    // The first component's text ("" without one); writing skips the font check and the event.
    std::string CurrentText();
    void SetCurrentText(const std::string& text);

    void OnLanguageChanged() { UpdateLanguage(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    // The text components, looked up on the object while unset.
    eng::CanvasText* Label();
    eng::WorldTextMesh* Text3d();
    eng::WorldRichText* TextPro();
    eng::CanvasRichText* TextProUI();
};
