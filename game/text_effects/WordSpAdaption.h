#pragma once
// WordSpAdaption: sizes a tiled or sliced sprite (the backing) to fit a rich
// text with a margin. From the first language notice of `localLabel` on, every
// frame: text size = the size of the text's drawn glyphs; backing size =
// sizeOffset + text size; the text's local position follows the backing's
// origin (`pivot`): TopLeft (w/2, -h/2), TopRight (-w/2, -h/2), Center (0, 0).

#include "game/core/BaseObject.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteRenderer;
class WorldRichText;
} // namespace eng
class LocalizationLabel;

class WordSpAdaption : public BaseObject {
public:
    enum class Pivot { TopLeft = 0, TopRight = 1, Center = 2 };

    eng::Ref<eng::WorldRichText> text;
    eng::Ref<eng::SpriteRenderer> spRenderer;
    eng::Ref<LocalizationLabel> localLabel;
    eng::Vector2 sizeOffset{0};
    Pivot pivot = Pivot::Center;
    eng::Vector2 textSize{0};  // the last measured text size
    bool canUpdateSize = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OpenUpdate() { canUpdateSize = true; }
    void UpdateSize();

private:
    eng::Ref<LocalizationLabel> listened;
};
