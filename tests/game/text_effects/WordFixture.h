#pragma once
// Word effects on a launched game's texts: a word template (one white 3D text
// mesh), a narration object with a 3D text mesh and a localised label, and a
// helper that splits a given text as the label's notice would.

#include "game/text_effects/BaseWordEffect.h"
#include "game/text_effects/WordTool.h"
#include "game/ui/LocalizationLabel.h"
#include "tests/game/ui/LocalizationFixture.h"

#include "engine/resources/Resources.h"
#include "engine/ui/WorldTextMesh.h"

#include <string>

namespace gktest {

class WordTest : public LocalizationTest {
protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        WriteContent("resources/Word.template.json",
                     R"({"object": {"name": "Word", "components": [{"type": "WorldTextMesh", "color": "#FFFFFFFF"}]}})");
        WriteContent("resources/Blank.template.json", R"({"object": {"name": "Blank"}})");
        word = eng::Resources::LoadTemplate("Word");
        ASSERT_TRUE(word);
    }
    // An inactive narration object with its text and label; add the effect, then activate.
    eng::SceneObject* MakeNarration(const std::string& name = "Narration") {
        eng::SceneObject* o = eng::SceneObject::Create(name);
        o->SetActive(false);
        o->AddComponent<eng::WorldTextMesh>();
        label = o->AddComponent<LocalizationLabel>();
        return o;
    }
    // A row effect of kind E on an active narration object, making words from the template.
    template <class E>
    E* MakeEffect() {
        eng::SceneObject* o = MakeNarration();
        auto* e = o->AddComponent<E>();
        e->wordPrefab = word;
        o->SetActive(true);
        return e;
    }
    // Puts text on the label's component and raises its notice, as a refresh does.
    void SplitText(const std::string& text) {
        label->SetCurrentText(text);
        label->On_LanguageUpdated.Raise();
    }
    static std::string TextOf(const eng::Ref<eng::SceneObject>& w) {
        const eng::WorldTextMesh* t = WordTool::GetTextMesh(w.Get());
        return t ? t->GetText() : std::string("?");
    }
    static eng::Vector3 PosOf(const eng::Ref<eng::SceneObject>& w) { return w->GetTransform()->LocalPosition(); }

    WordTemplate word;
    LocalizationLabel* label = nullptr;
};

} // namespace gktest
