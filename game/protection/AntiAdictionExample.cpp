/*
 * Drives the protection guard from a small panel and prints what the guard reports. Start hooks
 * the buttons, starts the system and fills the list; after that Update refreshes it at intervals,
 * and the pay and clean buttons refresh it at once. The panel keeps no protection state of its
 * own: each refresh asks the guard and the store again.
 */
#include "game/protection/AntiAdictionExample.h"

#include "game/protection/AntiAddictionSystem.h"
#include "game/protection/AntiButtons.h"
#include "game/protection/AntiMessageBoard.h"
#include "game/protection/AntiSaveSystem.h"
#include "game/protection/AntiUtil.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasTextBase.h"
#include "engine/ui/InputField.h"

#include <charconv>

namespace {
std::string B(bool b) { return b ? "True" : "False"; }
// Whole yuan only, with the rest cut off: 5050 fen shows as 50 and 99 fen as 0.
std::string Yuan(int fen) { return std::to_string(fen / 100); }
} // namespace

void AntiAdictionExample::Start() {
    HookClick(startBtn, ENG_BIND(ClickStartSystem), true);
    HookClick(payBtn, ENG_BIND(ClickPay), true);
    HookClick(cleanBtn, ENG_BIND(ClickClean), true);
    AntiAddictionSystem::Instance()->StartSystem();
    // Fills at once so the list does not wait for the next frame number divisible by 100.
    Fill();
}

void AntiAdictionExample::OnDestroy() {
    HookClick(startBtn, ENG_BIND(ClickStartSystem), false);
    HookClick(payBtn, ENG_BIND(ClickPay), false);
    HookClick(cleanBtn, ENG_BIND(ClickClean), false);
}

void AntiAdictionExample::Update() {
    // Counts frames, not seconds, so the refresh interval follows the frame rate: about 1.7 s at
    // 60 frames per second.
    if (eng::Time::FrameCount() % 100 == 0) Fill();
}

void AntiAdictionExample::ClickStartSystem() { AntiAddictionSystem::Instance()->StartSystem(); }

void AntiAdictionExample::ClickPay() {
    const std::string text = payAmountText.Get() ? payAmountText.Get()->GetText() : "";
    int amount = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // The whole text must be a number. "600" gives 600, while "12a" stops early, an empty field
    // fails to parse and a value too large for int is out of range; these three become 0.
    if (ec != std::errc() || end != text.data() + text.size()) amount = 0;
    AntiAddictionSystem* guard = AntiAddictionSystem::Instance();
    // The limits are asked about before anything is recorded, so a refused amount leaves the
    // month's total unchanged.
    if (!guard->CheckPayAvailable(amount)) return;
    guard->RecordPayAmount(amount);
    AntiMessageBoard::ShowMessage(AntiUtil::Format("充值成功，充值金额{0}分", {std::to_string(amount)}),
                                  AntiMessageBoard::MessageBoardType::Normal);
    Fill();
}

void AntiAdictionExample::ClickClean() {
    AntiAddictionSystem::Instance()->CleanAllInfo();
    Fill();
}

// Builds the list from live values on each call and may create the guard through Instance.
// Spending figures pass through Yuan here, whereas the toast in ClickPay shows the raw fen.
std::string AntiAdictionExample::StateText() {
    AntiAddictionSystem* g = AntiAddictionSystem::Instance();
    const std::string lines[] = {
        AntiUtil::Format("防沉迷系统是否初始化：{0}", {B(g->HasInit())}),
        AntiUtil::Format("当前是否实名制：{0}", {B(g->IsRegistered())}),
        AntiUtil::Format("当前是否游客模式：{0}", {B(AntiSaveSystem::IsGuest())}),
        AntiUtil::Format("当前年龄是{0}周岁  是否是成年人：{1}", {std::to_string(g->CurrentAge()), B(g->IsAdult())}),
        AntiUtil::Format("当前是否是法定节假日：{0}", {B(g->IsHoliday())}),
        AntiUtil::Format("当前是否是宵禁时间：{0}", {B(g->IsInLimitTime())}),
        AntiUtil::Format("当前剩余可游玩时间：{0}分/{1}分", {std::to_string(g->RemainMinutes()), std::to_string(g->AllowPlayMinutes())}),
        AntiUtil::Format("单次消费限制：{0}元  每月消费限制：{1}元",
                         {Yuan(g->CurrentLimitPayAmountOnce()), Yuan(g->CurrentLimitPayAmountMonth())}),
        AntiUtil::Format("当月已经消费{0}元 剩余可消费金额为：{1}元", {Yuan(g->PayAmountMonth()), Yuan(g->RemainPayAmount())}),
    };
    std::string out;
    // The separator goes in front of each entry except the first, which leaves a blank line
    // between entries and none at the end.
    for (const std::string& l : lines) out += (out.empty() ? "" : "\n\n") + l;
    return out;
}

void AntiAdictionExample::Fill() {
    if (eng::CanvasTextBase* t = playerInfoText.Get()) t->SetText(StateText());
}

ENG_REGISTER(AntiAdictionExample) {
    // The click operations are registered by name as well, besides being hooked to the buttons in
    // Start.
    eng::Reg<AntiAdictionExample, eng::Behaviour>("AntiAdictionExample")
        .Field("payAmountText", &AntiAdictionExample::payAmountText)
        .Field("playerInfoText", &AntiAdictionExample::playerInfoText)
        .Field("startBtn", &AntiAdictionExample::startBtn)
        .Field("payBtn", &AntiAdictionExample::payBtn)
        .Field("cleanBtn", &AntiAdictionExample::cleanBtn)
        .Method("ClickStartSystem", &AntiAdictionExample::ClickStartSystem)
        .Method("ClickPay", &AntiAdictionExample::ClickPay)
        .Method("ClickClean", &AntiAdictionExample::ClickClean);
}
