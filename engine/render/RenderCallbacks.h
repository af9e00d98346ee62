#pragma once
// Mixins a behaviour implements to take part in rendering (beside its
// Behaviour base): the render system finds them on the objects concerned and
// calls them on enabled behaviours only, in component order.

namespace eng {

class RenderTexture;

// On a camera's object: around that camera's pass.
class ICameraRenderHooks {
public:
    virtual ~ICameraRenderHooks() = default;
    // Before the camera clears and draws; may change the camera's target
    // texture (a temporary to draw into) or its settings for this pass.
    virtual void OnPreRender() {}
    // After the camera's picture (with its image effects) is in its target.
    virtual void OnPostRender() {}
};

// On a camera's object: one step of the camera's post-effect chain. Write the
// whole next picture into destination (same size as source, another picture;
// its pixels are undefined: the last effect may be given the screen itself),
// usually with Graphics::Blit(source, &destination, material). An effect that
// leaves destination untouched passes its source on.
class IImageEffect {
public:
    virtual ~IImageEffect() = default;
    virtual void OnRenderImage(const RenderTexture& source, RenderTexture& destination) = 0;
    // True while the effect would give back its source unchanged (a filter at
    // strength 0): the chain then leaves it out, at no cost.
    virtual bool IsNeutral() const { return false; }
};

// On a renderer's object: its bounds came into the view of some camera, or
// left the view of the last one (also when the renderer is disabled or its
// object deactivated). Sent after the frame's rendering.
class IVisibilityHandler {
public:
    virtual ~IVisibilityHandler() = default;
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
};

} // namespace eng
