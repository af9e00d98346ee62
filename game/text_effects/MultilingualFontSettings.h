#pragma once
// MultilingualFontSettings: per-language text style of its object. It applies
// the row of the current language (else `defaultStyle`) before its first
// frame, when enabled, and on every language change while enabled:
//   - without automatic sizing: the 3D text mesh and the world rich text get
//     font size n = fontSize with the fraction dropped (23.7 gives 23);
//   - with automatic sizing (the world rich text's autoSize): the rich text
//     gets minFontSize, maxFontSize and spacingLine (the engine's line spacing,
//     a multiple of the normal distance; 1 is normal) and keeps its font size;
//   - word effects on the object: a surface effect's fontSize, a stagger or pop
//     effect's fontSize, xDiffer and yDiffer, and any row effect's fontBaseSize,
//     xDiffer and yDiffer get n, _xDiffer and _yDiffer.
// Interface texts are never changed. A font size that is not a finite number
// from 0 up is logged and not written (the spacings still are).
// Components left unset are taken from the object when first needed.

#include "game/core/BaseObject.h"
#include "game/data/ids/LanguageId.h"

#include "engine/core/Ref.h"

#include <optional>
#include <vector>

namespace eng {
class CanvasRichText;
class CanvasText;
class WorldRichText;
class WorldTextMesh;
} // namespace eng
class PopWordEffect;
class StaggerWordEffect;
class SurfaceWordEffect;
class WordSingleSortEffect;

// One language's style row.
struct MyFontStyle {
    LanguageId id = LanguageId::None;
    float fontSize = 24;     // points
    float minFontSize = 10;  // automatic sizing range, points
    float maxFontSize = 40;
    float _xDiffer = 1;      // word effects' column step
    float _yDiffer = -1;     // word effects' row step
    float spacingLine = 1;   // line spacing of an auto-sized rich text
};

class MultilingualFontSettings : public BaseObject {
public:
    eng::Ref<eng::CanvasText> label;
    eng::Ref<eng::WorldTextMesh> text3d;
    eng::Ref<eng::WorldRichText> textPro;
    eng::Ref<eng::CanvasRichText> textProUI;
    eng::Ref<SurfaceWordEffect> wordEffect;
    eng::Ref<StaggerWordEffect> _staggerWordEffect;
    eng::Ref<PopWordEffect> _popWordEffect;
    eng::Ref<WordSingleSortEffect> _wordSingleSortEffect;  // any row effect, kinds included

    MyFontStyle defaultStyle;
    std::vector<MyFontStyle> fontStyles;  // the first row of a language wins

    // Applies GetFontStyle to the object's texts and word effects.
    void UpdateFontStyle();
    // The first row for the current language, else defaultStyle.
    const MyFontStyle& GetFontStyle() const;
    // The object has a world rich text with automatic sizing on.
    bool IsAutoSize();
    void OnLanguageChanged() { UpdateFontStyle(); }

    // fontSize with the fraction dropped; empty when it is not a finite number from 0 up to INT_MAX.
    static std::optional<int> WholeFontSize(float fontSize);

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    eng::WorldTextMesh* Text3d();
    eng::WorldRichText* TextPro();
    SurfaceWordEffect* WordEffect();
    StaggerWordEffect* StaggerEffect();
    PopWordEffect* PopEffect();
    WordSingleSortEffect* SingleSortEffect();
};
