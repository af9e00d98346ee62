/*
 * Keeps a sprite fitted around a rich text by measuring the text each frame. The label's language
 * notice calls OpenUpdate, which sets canUpdateSize and so lets Update run UpdateSize. OnDisable
 * drops the subscription but leaves that flag set, so an object enabled again resumes measuring
 * without waiting for a notice.
 */
#include "game/text_effects/WordSpAdaption.h"

#include "game/ui/LocalizationLabel.h"

#include "engine/reflect/Reg.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/WorldRichText.h"

void WordSpAdaption::OnEnable() {
    BaseObject::OnEnable();
    if (LocalizationLabel* l = localLabel.Get()) {
        l->On_LanguageUpdated.Add(ENG_BIND(OpenUpdate));
        // Remembers the label actually subscribed to, so OnDisable removes the handler from that
        // one.
        listened = l;
    }
}

void WordSpAdaption::OnDisable() {
    BaseObject::OnDisable();
    if (LocalizationLabel* l = listened.Get()) l->On_LanguageUpdated.Remove(ENG_BIND(OpenUpdate));
    listened = nullptr;
}

void WordSpAdaption::Update() {
    if (canUpdateSize) UpdateSize();
}

void WordSpAdaption::UpdateSize() {
    eng::WorldRichText* t = text.Get();
    eng::SpriteRenderer* sp = spRenderer.Get();
    if (!t || !sp) return;
    const eng::Rect b = t->MeshBounds();
    textSize = eng::Vector2(b.width, b.height);
    const eng::Vector2 size = sizeOffset + textSize;
    eng::Vector3 pos(0);
    // Half the backing size puts the text at its middle. A 4 x 1 text with offset (1, 0.5) gives a
    // 5 x 1.5 backing and, for TopLeft, the position (2.5, -0.75).
    if (pivot == Pivot::TopLeft) pos = eng::Vector3(size.x / 2, -size.y / 2, 0);
    else if (pivot == Pivot::TopRight) pos = eng::Vector3(-size.x / 2, -size.y / 2, 0);
    t->GetTransform()->SetLocalPosition(pos);
    sp->size = size;
}

ENG_REGISTER(WordSpAdaption) {
    // These numbers must stay equal to the values of the Pivot enum.
    eng::RegisterEnum<WordSpAdaption::Pivot>("WordSpAdaption.Pivot", {{"TopLeft", 0}, {"TopRight", 1}, {"Center", 2}});
    eng::Reg<WordSpAdaption, BaseObject>("WordSpAdaption")
        .Field("text", &WordSpAdaption::text)
        .Field("spRenderer", &WordSpAdaption::spRenderer)
        .Field("localLabel", &WordSpAdaption::localLabel)
        .Field("sizeOffset", &WordSpAdaption::sizeOffset)
        .Field("pivot", &WordSpAdaption::pivot)
        .Field("canUpdateSize", &WordSpAdaption::canUpdateSize)
        .Method("OpenUpdate", &WordSpAdaption::OpenUpdate)
        .Method("UpdateSize", &WordSpAdaption::UpdateSize);
}
