#pragma once
// Small components of the protection screens:
//   AntiText                   gives its text the settings' protection font
//   ShowIfAddictionWindowShow  a dark cover while window 30 or 31 is shown
//   UIAutoFix                  the rectangle's portrait or landscape anchors (portrait at run time)
//   LoadingAnimation           a frame-by-frame sprite animation of an image (the waiting sign)
//   AntiDragContent            a draggable panel that slides back inside the screen when dropped

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

#include <vector>

namespace eng {
class Image;
class RectTransform;
class SceneObject;
}

class AntiText : public eng::Behaviour {
public:
    void Start() override;
};

class ShowIfAddictionWindowShow : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> dark;
    void Start() override;
    void OnDestroy() override;
    void OnWindowChange();
};

class UIAutoFix : public eng::Behaviour {
public:
    struct AnchorData {
        eng::Vector2 anchorMin{0};
        eng::Vector2 anchorMax{1};
    };
    AnchorData horizontalData;
    AnchorData verticalData;
    bool isHorizontal = true;
    void Start() override { UpdateSize(); }
    void UpdateSize();
};

class LoadingAnimation : public eng::Behaviour {
public:
    eng::Ref<eng::Image> ImageSource;
    int mCurFrame = 0;
    float mDelta = 0;
    float FPS = 5;
    std::vector<eng::SpritePtr> SpriteFrames;
    bool IsPlaying = false;
    bool Foward = true;
    bool AutoPlay = false;
    bool Loop = false;

    int FrameCount() const { return (int)SpriteFrames.size(); }
    void Play();
    void PlayReverse();
    void Pause() { IsPlaying = false; }
    void Resume() { IsPlaying = true; }
    void Stop();
    void Rewind();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetSprite(int index);
};

class AntiDragContent : public eng::Behaviour,
                        public eng::IBeginDragHandler,
                        public eng::IDragHandler,
                        public eng::IEndDragHandler {
public:
    eng::Vector2 _offset{0};
    void OnBeginDrag(eng::PointerEventData& eventData) override;
    void OnDrag(eng::PointerEventData& eventData) override;
    void OnEndDrag(eng::PointerEventData& eventData) override;

    // Where a rectangle of half size (hw, hh) centred at p comes to rest inside
    // a screen of that size: against the near edge when it sticks out, the left
    // (bottom) edge when it is wider (taller) than the screen.
    static eng::Vector2 RestingPlace(eng::Vector2 p, float hw, float hh, float screenW, float screenH);
};
