/*
 * Edits a string at its end and keeps the text component and placeholder in step with it. Focus
 * comes from selection, a click or a submit; while it lasts, OnUpdateSelected gathers the typed
 * keys and ProcessTyped works them into a copy of the text. The result goes through Apply, which
 * limits, stores, shows and then notifies. A single-line Return, losing the selection or being
 * disabled ends the edit through DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/CanvasTextBase.h"
#include "engine/ui/EventSystem.h"

namespace eng {

// Cuts at the byte offset of the first character over the limit, so a multi-byte character is not
// split: limit 3 turns "héllo" into "hél", which is 4 bytes.
std::string InputField::Limited(std::string value) const {
    if (characterLimit <= 0) return value;
    std::vector<Utf8Char> chars = Utf8::Decode(value);
    if ((int)chars.size() <= characterLimit) return value;
    value.resize((size_t)chars[(size_t)characterLimit].offset);
    return value;
}

void InputField::Apply(std::string value, bool notify) {
    value = Limited(std::move(value));
    if (lineType == LineType::SingleLine) std::erase_if(value, [](char c) { return c == '\n' || c == '\r'; });
    bool changed = value != text;
    text = std::move(value);
    Show();
    // Raised last, so listeners find the new text already stored and shown.
    if (changed && notify) onValueChanged.Raise(text);
}

void InputField::SetText(std::string value) { Apply(std::move(value), true); }
void InputField::SetTextWithoutNotify(std::string value) { Apply(std::move(value), false); }

void InputField::Show() {
    if (CanvasTextBase* t = textComponent.Get()) t->text = text;
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text.empty());
}

void InputField::ActivateInputField() {
    if (readOnly || !IsInteractable()) return;
    focused = true;
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    // Cleared before the event, so a listener that calls back into this method does not raise
    // onEndEdit again.
    focused = false;
    onEndEdit.Raise(text);
}

void InputField::ProcessTyped(const std::string& typed) {
    if (!focused || readOnly) return;
    // Working on a copy makes one batch a single change: "ab" with "c\bd" typed becomes "abd" and
    // raises onValueChanged once.
    std::string value = text;
    for (const Utf8Char& c : Utf8::Decode(typed)) {
        if (c.codepoint == '\b') {
            std::vector<Utf8Char> have = Utf8::Decode(value);
            if (!have.empty()) value.resize((size_t)have.back().offset);
        } else if (c.codepoint == '\n' || c.codepoint == '\r') {
            if (lineType == LineType::SingleLine) {
                // Stored before the edit ends, so onValueChanged comes ahead of onEndEdit;
                // characters typed after the Return are dropped.
                SetText(value);
                DeactivateInputField();
                return;
            }
            value += '\n';
        } else if (c.codepoint >= 0x20 && c.codepoint != 0x7F) {
            Utf8::Append(value, c.codepoint);
            // Limited after each character so that a following backspace removes a kept one: with
            // limit 3, "abc" and "d\b" typed gives "ab".
            value = Limited(value);
        }
    }
    SetText(value);
}

void InputField::OnSelect(BaseEventData& e) {
    Selectable::OnSelect(e);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::OnUpdateSelected(BaseEventData& e) {
    if (!focused) return;
    std::string typed = Input::InputString();
    if (Input::GetKeyDown(KeyCode::Backspace)) typed += '\b';
    // The typed string may already hold the Return; adding it only when absent keeps one press
    // from counting twice.
    if (Input::GetKeyDown(KeyCode::Return) && typed.find('\n') == std::string::npos &&
        typed.find('\r') == std::string::npos)
        typed += '\n';
    if (!typed.empty()) ProcessTyped(typed);
    e.Use();  // keys belong to the field while it is focused
}

void InputField::OnSubmit(BaseEventData& e) {
    if (!focused) ActivateInputField();
    e.Use();
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    text = Limited(text);
    Show();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

} // namespace eng

ENG_REGISTER(InputField) {
    using eng::InputField;
    eng::RegisterEnum<InputField::LineType>("InputField.LineType", {{"SingleLine", 0}, {"MultiLine", 1}});
    // Writing the text property limits and shows the text without raising onValueChanged; the
    // SetText method does raise it.
    eng::Reg<InputField, eng::Selectable>("InputField")
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("lineType", &InputField::lineType)
        .Field("readOnly", &InputField::readOnly)
        .Property("text", &InputField::GetText, &InputField::SetTextWithoutNotify)
        .Method("SetText", &InputField::SetText)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
}
