#pragma once
// ISBNController: the publication record (title and number, publisher, rights
// holder) as three lines in a text of the screen; the phone build's record is
// the one shown. The values are designer settings of the screen.

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace eng {
class CanvasTextBase;
class SceneObject;
}

struct ISBN {
    std::string titanic;
    std::string isbn;
    std::string publisher;
    std::string copyrightOwner;
    std::string GetText() const { return titanic + isbn + "\n" + publisher + "\n" + copyrightOwner; }
};

class ISBNController : public eng::Behaviour {
public:
    std::string showText;
    ISBN computerGame, androidGameText, consoleGameText;
    eng::Ref<eng::SceneObject> child;
    eng::Ref<eng::CanvasTextBase> text;

    void SetText(const std::string& value);
    void Awake() override;
};
