/*
 * A language change, an enable and a start all end in UpdateLanguage, which fetches the row of
 * dialogId and hands it to ChangeText, and that writes it to one of four kinds of text component.
 * Reading and writing test the components in the same order, so both meet the same one. The update
 * event comes last, when the new text is already in place for its listeners to read.
 */
#include "game/ui/LocalizationLabel.h"

#include "game/data/ConfigManager.h"
#include "game/ui/FontModule.h"

#include "engine/reflect/Reg.h"
#include "engine/ui/CanvasRichText.h"
#include "engine/ui/CanvasText.h"
#include "engine/ui/WorldRichText.h"
#include "engine/ui/WorldTextMesh.h"

using namespace eng;

CanvasText* LocalizationLabel::Label() { return TakeFromObject(label); }
WorldTextMesh* LocalizationLabel::Text3d() { return TakeFromObject(text3d); }
WorldRichText* LocalizationLabel::TextPro() { return TakeFromObject(textPro); }
CanvasRichText* LocalizationLabel::TextProUI() { return TakeFromObject(textProUI); }

void LocalizationLabel::OnEnable() {
    BaseObject::OnEnable();
    whileEnabled.Add(ConfigManager::On_LanguageChanged, ENG_BIND(OnLanguageChanged));
    UpdateLanguage();
}

void LocalizationLabel::OnStart() {
    BaseObject::OnStart();
    UpdateLanguage();
}

void LocalizationLabel::UpdateLanguage() {
    // Leaving here skips the event as well as the text, so listeners of On_LanguageUpdated hear
    // nothing from a label without an id.
    if (dialogId == DialogID::none) return;
    ChangeText(ConfigManager::GetDialogText(dialogId));
    On_LanguageUpdated.Raise();
}

void LocalizationLabel::ChangeDialog(DialogID id) {
    // UpdateLanguage reads the id from the field, so it must be stored first. Passing none stores
    // it but leaves the previous text showing.
    dialogId = id;
    UpdateLanguage();
}

void LocalizationLabel::ChangeDialog(const std::string& id) { ChangeText(ConfigManager::GetDialogText(id)); }

void LocalizationLabel::ChangeText(const std::string& text) {
    // The chain stops at the first component found: an object with both a CanvasText and a
    // WorldTextMesh gets the text on the CanvasText alone. The font check follows SetText so that
    // it meets the component with its new text.
    if (CanvasText* t = Label()) {
        t->SetText(text);
        FontModule::VerifyFont(*t);
    } else if (WorldTextMesh* t = Text3d()) {
        t->SetText(text);
        FontModule::VerifyFont(*t);
    } else if (WorldRichText* t = TextPro()) {
        t->SetText(text);
        FontModule::VerifyFont(*t);
    } else if (CanvasRichText* t = TextProUI()) {
        t->SetText(text);
        FontModule::VerifyFont(*t);
    }
}

std::string LocalizationLabel::CurrentText() {
    // The test is on the pointer, not on the text, so a component holding an empty string still
    // ends the search.
    if (CanvasText* t = Label()) return t->GetText();
    if (WorldTextMesh* t = Text3d()) return t->GetText();
    if (WorldRichText* t = TextPro()) return t->GetText();
    if (CanvasRichText* t = TextProUI()) return t->GetText();
    return {};
}

void LocalizationLabel::SetCurrentText(const std::string& text) {
    if (CanvasText* t = Label()) t->SetText(text);
    else if (WorldTextMesh* t = Text3d()) t->SetText(text);
    else if (WorldRichText* t = TextPro()) t->SetText(text);
    else if (CanvasRichText* t = TextProUI()) t->SetText(text);
}

ENG_REGISTER(LocalizationLabel) {
    // ChangeDialog has two overloads, so taking its address needs the cast; the DialogID one is
    // registered.
    eng::Reg<LocalizationLabel, BaseObject>("LocalizationLabel")
        .Field("dialogId", &LocalizationLabel::dialogId)
        .Field("label", &LocalizationLabel::label)
        .Field("text3d", &LocalizationLabel::text3d)
        .Field("textPro", &LocalizationLabel::textPro)
        .Field("textProUI", &LocalizationLabel::textProUI)
        .Method("UpdateLanguage", &LocalizationLabel::UpdateLanguage)
        .Method("ChangeDialog", static_cast<void (LocalizationLabel::*)(DialogID)>(&LocalizationLabel::ChangeDialog))
        .Method("ChangeText", &LocalizationLabel::ChangeText)
        .Method("OnLanguageChanged", &LocalizationLabel::OnLanguageChanged);
}
