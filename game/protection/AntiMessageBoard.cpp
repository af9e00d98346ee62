/*
 * Shows a short message that fades in, waits and fades out before removing its own object.
 * ShowMessage builds the object from a template and hands over to Show, which starts the first
 * fade. From there OnFinish and DelayClose pass control to each other, with isShow telling which
 * half of the life is running.
 */
#include "game/protection/AntiMessageBoard.h"

#include "game/protection/AntiAddictionSystem.h"
#include "game/tween/TweenAlpha.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasTextBase.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

AntiMessageBoard* AntiMessageBoard::ShowMessage(const std::string& message, MessageBoardType messageType) {
    auto tpl = eng::Resources::LoadTemplate("AntiMessageBoard");
    if (!tpl) return nullptr;
    eng::Transform* layer = AntiAddictionSystem::Instance()->AntiUILayer();
    if (!layer) {
        eng::Log::Warning("AntiMessageBoard: no protection layer (VeskManager.antiParent); the message is not shown");
        return nullptr;
    }
    eng::SceneObject* go = eng::Instantiate(*tpl, layer->GetObject());
    if (!go) return nullptr;
    if (auto* rt = dynamic_cast<eng::RectTransform*>(go->GetTransform())) rt->SetAnchoredPosition({0, 0});
    go->GetTransform()->SetLocalScale({1, 1, 1});
    AntiMessageBoard* board = go->GetComponent<AntiMessageBoard>();
    if (!board) {
        eng::Log::Error("AntiMessageBoard: the template has no AntiMessageBoard component");
        // The copy is already in the layer at this point, so it has to be removed or it would stay
        // there with nothing to close it.
        eng::Destroy(go);
        return nullptr;
    }
    board->Show(message, messageType);
    return board;
}

void AntiMessageBoard::Show(const std::string& message, MessageBoardType messageType) {
    isShow = true;
    if (eng::CanvasTextBase* t = contentText.Get()) t->SetText(message);
    if (eng::Image* bg = bgImg.Get()) bg->color = messageType == MessageBoardType::Error ? errorColor : normalColor;
    if (TweenAlpha* tw = TweenAlpha::Begin(GetObject(), 0.5f, 1.0f)) {
        tw->from = 0;
        // Sets the start value right away, so the toast does not appear at its old alpha before
        // the tween first runs.
        tw->SetValue(0);
        tw->SetOnFinished(ENG_BIND(OnFinish));
    }
}

// Ends both fades. While isShow is true the fade-in has just finished and the wait begins; once it
// is false the fade-out is over and the object goes. In total 0.5 + 2 + 0.5 = 3 s.
void AntiMessageBoard::OnFinish() {
    if (isShow) Invoke("DelayClose", 2.0f, [this] { DelayClose(); });
    else eng::Destroy(GetObject());
}

void AntiMessageBoard::DelayClose() {
    // Must be cleared before the fade-out ends, otherwise OnFinish would schedule another close
    // and the toast would never be destroyed.
    isShow = false;
    if (TweenAlpha* tw = TweenAlpha::Begin(GetObject(), 0.5f, 0.0f)) tw->SetOnFinished(ENG_BIND(OnFinish));
    else eng::Destroy(GetObject());
}

ENG_REGISTER(AntiMessageBoard) {
    eng::RegisterEnum<AntiMessageBoard::MessageBoardType>("AntiMessageBoard.MessageBoardType", {{"Normal", 0}, {"Error", 1}});
    eng::Reg<AntiMessageBoard, eng::Behaviour>("AntiMessageBoard")
        .Field("contentText", &AntiMessageBoard::contentText)
        .Field("bgImg", &AntiMessageBoard::bgImg)
        .Field("normalColor", &AntiMessageBoard::normalColor)
        .Field("errorColor", &AntiMessageBoard::errorColor);
}
