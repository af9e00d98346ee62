// The engine components that alpha and colour tweens drive, in the order a
// tween looks for them on its object (the first present is kept; see
// TweenTargets.h). World text labels of both kinds stand for the world
// rich-text label; canvas rich text and plain canvas text are the interface
// labels. Materials are the renderer's own copy (Renderer::GetMaterial), so a
// fade never tints the other renderers sharing a material.

#include "game/tween/TweenAlpha.h"
#include "game/tween/TweenColor.h"

#include "engine/reflect/Reg.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRichText.h"
#include "engine/ui/CanvasText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/WorldTextBase.h"

using namespace eng;

namespace {

// The one material property that both the alpha and the colour fallback read and write.
constexpr const char* kMainColor = "_Color";

// Reads the shared material, so asking for a value does not request the renderer's own copy. A
// renderer without a material reads as opaque white, hence alpha 1.
Color MaterialColor(const Renderer& r) {
    const MaterialPtr& m = r.GetSharedMaterial();
    return m ? m->GetColor(kMainColor) : Color::White();
}

// Writes through GetMaterial, unlike the read above, to keep the change on this renderer.
void SetMaterialColor(Renderer& r, Color c) { r.GetMaterial()->SetColor(kMainColor, c); }

// For component types with a public color field; the lambdas hold no state, and the tween passes
// in the component it resolved.
template <class G>
void AddGraphicColor(TweenTargets<Color>& t, int rank, const char* name) {
    t.Add<G>(rank, name, [](const G& g) { return g.color; }, [](G& g, Color c) { g.color = c; });
}

// Same field as AddGraphicColor, but only its a part is touched, so a fade keeps the tint that
// other code or a colour tween has set.
template <class G>
void AddGraphicAlpha(TweenTargets<float>& t, int rank, const char* name) {
    t.Add<G>(rank, name, [](const G& g) { return g.color.a; }, [](G& g, float a) { g.color.a = a; });
}

} // namespace

// Fills the two tween tables instead of describing a type. The rank passed with each kind decides
// which one wins on an object carrying several, so a new kind needs a rank placed between the
// right neighbours.
ENG_REGISTER(TweenCarriers) {
    TweenTargets<float>& alpha = TweenAlpha::Targets();
    // Lowest rank: on an object with both a canvas group and an image, the group's alpha is driven
    // and the image's own colour stays as it is.
    alpha.Add<CanvasGroup>(TweenAlpha::CanvasGroupRank, "CanvasGroup", [](const CanvasGroup& g) { return g.alpha; },
                           [](CanvasGroup& g, float a) { g.alpha = a; });
    AddGraphicAlpha<Image>(alpha, TweenAlpha::ImageRank, "Image");
    AddGraphicAlpha<RawImage>(alpha, TweenAlpha::RawImageRank, "RawImage");
    alpha.Add<SpriteRenderer>(TweenAlpha::SpriteRendererRank, "SpriteRenderer", [](const SpriteRenderer& s) { return s.color.a; },
                              [](SpriteRenderer& s, float a) { s.color.a = a; });
    alpha.Add<Renderer>(TweenAlpha::MaterialRank, "Material", [](const Renderer& r) { return MaterialColor(r).a; },
                        [](Renderer& r, float a) {
                            // The material stores a whole colour, so the current one is read,
                            // given the new alpha and written back. With (1, 0.5, 0, 1) and a =
                            // 0.25 the result is (1, 0.5, 0, 0.25).
                            Color c = MaterialColor(r);
                            c.a = a;
                            SetMaterialColor(r, c);
                        });

    TweenTargets<Color>& color = TweenColor::Targets();
    color.Add<WorldTextBase>(TweenColor::WorldRichTextRank, "WorldText", [](const WorldTextBase& t) { return t.color; },
                             [](WorldTextBase& t, Color c) { t.color = c; });
    AddGraphicColor<CanvasRichText>(color, TweenColor::RichTextRank, "CanvasRichText");
    AddGraphicColor<CanvasText>(color, TweenColor::TextRank, "CanvasText");
    color.Add<SpriteRenderer>(TweenColor::SpriteRendererRank, "SpriteRenderer", [](const SpriteRenderer& s) { return s.color; },
                              [](SpriteRenderer& s, Color c) { s.color = c; });
    AddGraphicColor<Image>(color, TweenColor::ImageRank, "Image");
    AddGraphicColor<RawImage>(color, TweenColor::RawImageRank, "RawImage");
    // The skeleton's colour sits behind accessors instead of a public field, so the
    // AddGraphicColor helper does not fit here.
    color.Add<SkeletonAnimation>(TweenColor::SkeletonAnimationRank, "SkeletonAnimation",
                                 [](const SkeletonAnimation& s) { return s.GetColor(); },
                                 [](SkeletonAnimation& s, Color c) { s.SetColor(c); });
    AddGraphicColor<SkeletonGraphic>(color, TweenColor::SkeletonGraphicRank, "SkeletonGraphic");
    // Drives the colour the camera clears to, not the objects it draws.
    color.Add<Camera>(TweenColor::CameraRank, "Camera", [](const Camera& c) { return c.backgroundColor; },
                      [](Camera& c, Color v) { c.backgroundColor = v; });
    color.Add<Renderer>(TweenColor::MaterialRank, "Material", [](const Renderer& r) { return MaterialColor(r); },
                        [](Renderer& r, Color c) { SetMaterialColor(r, c); });
    // Alpha plays no part in the switch. A colour of 0.003 in r, g and b sums to 0.009 and turns
    // the light off, while 0.004 sums to 0.012 and turns it on. Since each write sets the enabled
    // state, a running tween overrides a state set elsewhere.
    color.Add<Light>(TweenColor::LightRank, "Light", [](const Light& l) { return l.color; },
                     [](Light& l, Color c) {
                         l.color = c;
                         // black light is switched off rather than drawn as nothing
                         l.SetEnabled(c.r + c.g + c.b > 0.01f);
                     });
}
