#pragma once
// UISelection: the interface's selected object, through the current world's
// event system. Without an event system there is no selection and setting one
// does nothing.

namespace eng {
class BaseEventData;
class SceneObject;
} // namespace eng

class UISelection {
public:
    UISelection() = delete;

    // The object the event system holds as selected, or null.
    static eng::SceneObject* GetSelected();
    // Makes obj the selected one (null: none).
    static void SetSelected(eng::SceneObject* obj);
    // The same, passing the pointer event that caused it to the select handlers.
    static void SetSelected(eng::SceneObject* obj, eng::BaseEventData& eventData);
};
