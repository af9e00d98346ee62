#pragma once
// A selectable that edits a line (or lines) of text: a press focuses it; while
// focused, the characters typed in the window (Input::InputString()) are
// inserted at the end, Backspace removes the last character, and Return ends
// the edit (single line; multi-line inserts "\n"). Changes raise
// onValueChanged(text); the end of an edit (Return, or losing the selection)
// raises onEndEdit(text). characterLimit (characters, 0 for none) cuts typed
// and set text. The text shows on textComponent; placeholder shows instead
// while the text is empty. Tests set the text with SetText.

#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace eng {

class CanvasTextBase;

class InputField : public Selectable, public IUpdateSelectedHandler, public ISubmitHandler, public IPointerClickHandler {
public:
    enum class LineType { SingleLine, MultiLine };

    Ref<CanvasTextBase> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    LineType lineType = LineType::SingleLine;
    bool readOnly = false;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& GetText() const { return text; }
    // Sets the text (cut to the limit), shows it and raises onValueChanged when it changed.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    bool IsFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // Applies typed text as the window would deliver it ("\b" deletes, "\n" or "\r" returns).
    void ProcessTyped(const std::string& typed);

    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(std::string value, bool notify);
    void Show();
    std::string Limited(std::string value) const;

    std::string text;
    bool focused = false;
};

} // namespace eng
