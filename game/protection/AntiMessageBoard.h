#pragma once
// AntiMessageBoard: the protection system's toast (template "AntiMessageBoard"
// under the guard's AntiUILayer): white for normal messages, red for errors;
// fades in over 0.5 s from 0, stays 2 s ("DelayClose"), fades out over 0.5 s
// and destroys itself. Each message makes its own toast; toasts shown close
// together lie on top of each other.

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace eng {
class CanvasTextBase;
class Image;
}

class AntiMessageBoard : public eng::Behaviour {
public:
    enum class MessageBoardType : int32_t { Normal = 0, Error = 1 };

    eng::Ref<eng::CanvasTextBase> contentText;
    eng::Ref<eng::Image> bgImg;
    eng::Color normalColor = eng::Color::White();
    eng::Color errorColor{1, 0, 0, 1};
    bool isShow = false;

    // A new toast; nothing when the template or the layer is missing.
    static AntiMessageBoard* ShowMessage(const std::string& message, MessageBoardType messageType);
    void Show(const std::string& message, MessageBoardType messageType);

private:
    void OnFinish();
    void DelayClose();
};
