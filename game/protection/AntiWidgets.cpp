/*
 * Drives five independent screen components that meet only in the registration block at the end.
 * AntiText, ShowIfAddictionWindowShow and UIAutoFix do their work in Start, and the second also
 * reacts to window changes until it is destroyed. LoadingAnimation is a small state machine: the
 * control methods set IsPlaying, Foward and mCurFrame, and Update turns elapsed time into frame
 * steps. AntiDragContent carries the grab offset from OnBeginDrag through OnDrag, then lets
 * OnEndDrag compute where the panel settles.
 */
#include "game/protection/AntiWidgets.h"

#include "game/protection/AntiAddictionRegisterWindow.h"
#include "game/protection/AntiAddictionWarningWindow.h"
#include "game/protection/AntiSetting.h"
#include "game/tween/TweenPosition.h"
#include "game/ui/GUIControl.h"

#include "engine/device/Device.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasTextBase.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// ---- AntiText ----

void AntiText::Start() {
    auto* text = GetObject()->GetComponent<eng::CanvasTextBase>();
    const AntiSetting* s = AntiSetting::Instance();
    // An empty font setting leaves the text its own font, and an equal one skips the assignment.
    if (text && s && !s->textFont.empty() && text->font != s->textFont) text->font = s->textFont;
}

// ---- ShowIfAddictionWindowShow ----

void ShowIfAddictionWindowShow::Start() {
    GUIControl::On_WindowChangeHandle.Add(ENG_BIND(OnWindowChange));
    // A window may already be open when this starts, so the cover is set once by hand; the event
    // reports only later changes.
    OnWindowChange();
}

void ShowIfAddictionWindowShow::OnDestroy() { GUIControl::On_WindowChangeHandle.Remove(ENG_BIND(OnWindowChange)); }

void ShowIfAddictionWindowShow::OnWindowChange() {
    if (eng::SceneObject* d = dark.Get())
        d->SetActive(GUIControl::IsWindowShow(AntiAddictionRegisterWindow::WINDOW_NAME) ||
                     GUIControl::IsWindowShow(AntiAddictionWarningWindow::WINDOW_NAME));
}

// ---- UIAutoFix ----

void UIAutoFix::UpdateSize() {
    // Overwrites whatever value the field was given, and does so even when the object has no
    // RectTransform and the anchors stay as they are.
    isHorizontal = AntiSetting::IsLandscape();
    auto* rt = dynamic_cast<eng::RectTransform*>(GetTransform());
    if (!rt) return;
    const AnchorData& d = isHorizontal ? horizontalData : verticalData;
    rt->SetAnchors(d.anchorMin, d.anchorMax);
}

// ---- LoadingAnimation ----

void LoadingAnimation::Awake() { ImageSource = GetObject()->GetComponent<eng::Image>(); }

void LoadingAnimation::Start() {
    if (AutoPlay) Play();
    else IsPlaying = false;
}

void LoadingAnimation::Play() {
    IsPlaying = true;
    Foward = true;
}

void LoadingAnimation::PlayReverse() {
    IsPlaying = true;
    Foward = false;
}

void LoadingAnimation::Stop() {
    // The index goes back to 0 along with the picture, so a later Resume continues from the first
    // frame. With no frames SetSprite ignores the 0.
    mCurFrame = 0;
    SetSprite(0);
    IsPlaying = false;
}

void LoadingAnimation::Rewind() {
    mCurFrame = 0;
    SetSprite(0);
    // Play also sets the direction to forward, so a rewind during reverse play runs forward
    // afterwards.
    Play();
}

void LoadingAnimation::SetSprite(int index) {
    if (index < 0 || index >= FrameCount()) return;
    if (eng::Image* img = ImageSource.Get()) {
        img->SetSprite(SpriteFrames[(size_t)index]);
        img->SetNativeSize();
    }
}

void LoadingAnimation::Update() {
    // An empty list has no last index to wrap to, and a rate of zero or less gives no usable
    // interval for the division below.
    if (!IsPlaying || FrameCount() == 0 || FPS <= 0) return;
    mDelta += eng::Time::DeltaTime();
    if (!(mDelta > 1.0f / FPS)) return;
    // The time beyond the interval is dropped, so one Update moves at most one frame. At the
    // default 5 FPS a step needs more than 0.2 s; a 1 s hitch still advances by one frame, not
    // five.
    mDelta = 0;
    mCurFrame += Foward ? 1 : -1;
    if (mCurFrame >= FrameCount()) {
        if (Loop) {
            mCurFrame = 0;
            SetSprite(0);
        } else {
            // The last sprite is already showing, so only the index is pulled back into range.
            // With 4 frames, index 3 is drawn, the next step reaches 4, returns to 3 and playback
            // ends one interval after the last frame appeared.
            mCurFrame = FrameCount() - 1;
            IsPlaying = false;
        }
    } else if (mCurFrame < 0) {
        if (Loop) {
            mCurFrame = FrameCount() - 1;
            SetSprite(mCurFrame);
        } else {
            mCurFrame = 0;
            IsPlaying = false;
        }
    } else {
        SetSprite(mCurFrame);
    }
}

// ---- AntiDragContent ----

void AntiDragContent::OnBeginDrag(eng::PointerEventData& e) {
    const eng::Vector3 p = GetTransform()->Position();
    // Keeps the gap between panel and pointer so the panel does not jump to the pointer. Panel x
    // 300 grabbed at 320 gives -20; with the pointer at 400 the panel is placed at 380.
    _offset = eng::Vector2(p.x, p.y) - e.position;
}

void AntiDragContent::OnDrag(eng::PointerEventData& e) {
    const eng::Vector2 p = e.position + _offset;
    GetTransform()->SetPosition({p.x, p.y, 0});
}

eng::Vector2 AntiDragContent::RestingPlace(eng::Vector2 p, float hw, float hh, float sw, float sh) {
    // Each axis is handled alone. With half 100 and size 1000, x 50 becomes 100, 950 becomes 900
    // and 500 stays.
    auto axis = [](float x, float half, float size) {
        if (x - half < 0) return half;
        if (x + half > size) return size - half;
        return x;
    };
    return {axis(p.x, hw, sw), axis(p.y, hh, sh)};
}

void AntiDragContent::OnEndDrag(eng::PointerEventData&) {
    auto* rt = dynamic_cast<eng::RectTransform*>(GetTransform());
    if (!rt) return;
    const eng::Vector3 scale = rt->LossyScale();
    const eng::Rect r = rt->GetRect();
    const eng::Vector3 p = rt->Position();
    // The rectangle's size is in local units, so the scale turns it into screen units before
    // halving: width 400 at scale 0.5 gives a half width of 100. The position is taken as the
    // centre, which needs a centred pivot.
    const eng::Vector2 to = RestingPlace({p.x, p.y}, r.width * scale.x / 2, r.height * scale.y / 2,
                                         (float)eng::Screen::Width(), (float)eng::Screen::Height());
    TweenPosition::Begin(GetObject(), 0.2f, eng::Vector3(to.x, to.y, p.z), true);
}

ENG_REGISTER(AntiWidgets) {
    eng::Reg<AntiText, eng::Behaviour>("AntiText");
    eng::Reg<ShowIfAddictionWindowShow, eng::Behaviour>("ShowIfAddictionWindowShow")
        .Field("dark", &ShowIfAddictionWindowShow::dark);
    eng::Reg<UIAutoFix::AnchorData>("UIAutoFix.AnchorData")
        .Field("anchorMin", &UIAutoFix::AnchorData::anchorMin)
        .Field("anchorMax", &UIAutoFix::AnchorData::anchorMax);
    eng::Reg<UIAutoFix, eng::Behaviour>("UIAutoFix")
        .Field("horizontalData", &UIAutoFix::horizontalData)
        .Field("verticalData", &UIAutoFix::verticalData)
        .Field("isHorizontal", &UIAutoFix::isHorizontal);
    // ImageSource is not a registered field; Awake takes the image from the component's own
    // object.
    eng::Reg<LoadingAnimation, eng::Behaviour>("LoadingAnimation")
        .Field("FPS", &LoadingAnimation::FPS)
        .Field("SpriteFrames", &LoadingAnimation::SpriteFrames)
        .Field("Foward", &LoadingAnimation::Foward)
        .Field("AutoPlay", &LoadingAnimation::AutoPlay)
        .Field("Loop", &LoadingAnimation::Loop)
        .Method("Play", &LoadingAnimation::Play)
        .Method("PlayReverse", &LoadingAnimation::PlayReverse)
        .Method("Pause", &LoadingAnimation::Pause)
        .Method("Resume", &LoadingAnimation::Resume)
        .Method("Stop", &LoadingAnimation::Stop)
        .Method("Rewind", &LoadingAnimation::Rewind);
    eng::Reg<AntiDragContent, eng::Behaviour>("AntiDragContent");
}
