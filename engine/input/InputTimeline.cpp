/*
 * Reads a JSON list of scripted input and replays it into Input, Device and Application by frame
 * number. Parse checks the entries and expands the compound ones, so a tap, drag or key becomes
 * plain events; it then sorts them and fixes the end frame. TimelinePlayer walks that sorted list
 * with one index during OnInput and holds screenshot requests back until OnFrameEnd. A bad entry
 * fails the whole timeline, with its index in the message.
 */
#include "engine/input/InputTimeline.h"

#include "engine/core/FileRead.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/reflect/Json.h"

#include <algorithm>

namespace eng {
namespace {

// Elements after the second are ignored; out is written only on success.
bool ReadPos(const Json& j, Vector2& out) {
    if (!j.IsArray() || j.Size() < 2 || !j[0].IsNumber() || !j[1].IsNumber()) return false;
    out = {j[0].AsFloat(), j[1].AsFloat()};
    return true;
}

} // namespace

Result<InputTimeline> InputTimeline::Parse(const std::string& text) {
    auto doc = Json::Parse(text);
    if (!doc) return Result<InputTimeline>::Fail(doc.Error());
    InputTimeline t;
    const Json& list = (*doc)["events"];
    if (!list.IsArray()) return Result<InputTimeline>::Fail("a timeline needs a list \"events\"");
    for (size_t i = 0; i < list.Size(); ++i) {
        const Json& e = list[i];
        auto bad = [&](const std::string& why) {
            return Result<InputTimeline>::Fail("event " + std::to_string(i) + ": " + why);
        };
        TimelineEvent ev;
        if (!e["frame"].GetInt(ev.frame, 1, kMaxFrame))
            return bad("needs a \"frame\" from 1 to " + std::to_string(kMaxFrame));
        // Without "finger" the event is for finger 0, which Input also treats as the mouse.
        if (e.Has("finger") && !e["finger"].GetIntOf(ev.finger)) return bad("\"finger\" is not a whole number in range");
        Vector2 p;
        // The first key found in this chain decides the kind: an entry with both "down" and "tap"
        // is a down.
        if (e.Has("down")) {
            if (!ReadPos(e["down"], p)) return bad("\"down\" needs [x, y]");
            ev.kind = TimelineEvent::Kind::Down;
            ev.pos = p;
            t.events.push_back(ev);
        } else if (e.Has("move")) {
            if (!ReadPos(e["move"], p)) return bad("\"move\" needs [x, y]");
            ev.kind = TimelineEvent::Kind::Move;
            ev.pos = p;
            t.events.push_back(ev);
        } else if (e.Has("up")) {
            if (!ReadPos(e["up"], p)) return bad("\"up\" needs [x, y]");
            ev.kind = TimelineEvent::Kind::Up;
            ev.pos = p;
            t.events.push_back(ev);
        } else if (e.Has("tap")) {
            if (!ReadPos(e["tap"], p)) return bad("\"tap\" needs [x, y]");
            ev.kind = TimelineEvent::Kind::Down;
            ev.pos = p;
            t.events.push_back(ev);
            ev.kind = TimelineEvent::Kind::Up;
            // The list holds a copy of the down, so ev can be reused for the release: a tap at
            // frame 30 is a down at 30 and an up at 31.
            ev.frame++;
            t.events.push_back(ev);
        } else if (e.Has("drag")) {
            const Json& d = e["drag"];
            Vector2 from, to;
            if (!ReadPos(d["from"], from) || !ReadPos(d["to"], to)) return bad("\"drag\" needs \"from\" and \"to\"");
            int64_t frames = 10;
            if (d.Has("frames") && !d["frames"].GetInt(frames, 1, kMaxDragFrames))
                return bad("\"drag\" needs \"frames\" from 1 to " + std::to_string(kMaxDragFrames));
            ev.kind = TimelineEvent::Kind::Down;
            ev.pos = from;
            t.events.push_back(ev);
            // At frame 60, from y 1400 to 400 in 20 frames, the down is at 60, moves of 50 pixels
            // run from 61 (y 1350) to 80 (y 400), and the up follows at 81 where the last move
            // ended. Starting k at 1 avoids a move that goes nowhere.
            for (int64_t k = 1; k <= frames; ++k) {
                ev.kind = TimelineEvent::Kind::Move;
                ev.frame++;
                ev.pos = from + (to - from) * ((float)k / (float)frames);
                t.events.push_back(ev);
            }
            ev.kind = TimelineEvent::Kind::Up;
            ev.frame++;
            t.events.push_back(ev);
        } else if (e.Has("key")) {
            ev.kind = TimelineEvent::Kind::KeyDown;
            ev.text = e["key"].AsString();
            // Checked here because the player feeds KeyFromName's result without looking at it.
            if (Input::KeyFromName(ev.text) == KeyCode::None) return bad("unknown key \"" + ev.text + "\"");
            t.events.push_back(ev);
            ev.kind = TimelineEvent::Kind::KeyUp;
            ev.frame++;
            t.events.push_back(ev);
        } else if (e.Has("text")) {
            ev.kind = TimelineEvent::Kind::Text;
            ev.text = e["text"].AsString();
            t.events.push_back(ev);
        } else if (e.Has("lowMemory")) {
            // Only the key's presence counts; its value is not read.
            ev.kind = TimelineEvent::Kind::LowMemory;
            t.events.push_back(ev);
        } else if (e.Has("focus")) {
            ev.kind = TimelineEvent::Kind::Focus;
            ev.flag = e["focus"].AsBool(true);
            t.events.push_back(ev);
        } else if (e.Has("screenshot")) {
            ev.kind = TimelineEvent::Kind::Screenshot;
            ev.text = e["screenshot"].AsString();
            // Slashes and double dots are refused wherever they stand, so "a..png" fails too.
            if (ev.text.empty() || ev.text.find('/') != std::string::npos || ev.text.find("..") != std::string::npos)
                return bad("\"screenshot\" needs a plain file name");
            t.events.push_back(ev);
        } else {
            return bad("unknown kind of event");
        }
    }
    // Expanded events can lie beyond entries listed after them, so the list is sorted for the
    // player's single pass. Stability keeps the written order within a frame, such as a down
    // before a move of the same finger.
    std::stable_sort(t.events.begin(), t.events.end(),
                     [](const TimelineEvent& a, const TimelineEvent& b) { return a.frame < b.frame; });
    t.end = t.events.empty() ? 0 : t.events.back().frame;
    if (const Json* end = doc->Find("end")) {
        int64_t e = 0;
        if (!end->GetInt(e, 0, kMaxFrame)) return Result<InputTimeline>::Fail("\"end\" needs a frame from 0 to " + std::to_string(kMaxFrame));
        // "end" can only lengthen the run: 50 with a last event at 81 stays 81, while 200 gives
        // 200.
        t.end = std::max<int64_t>(t.end, e);
    }
    return Result<InputTimeline>::Ok(std::move(t));
}

Result<InputTimeline> InputTimeline::Load(const std::string& file) {
    Result<std::string> text = ReadFile(file);
    if (!text) return Result<InputTimeline>::Fail(text.Error());
    auto r = Parse(*text);
    if (!r) return Result<InputTimeline>::Fail(file + ": " + r.Error());
    return r;
}

TimelinePlayer::TimelinePlayer(InputTimeline t, std::function<void(const std::string&)> screenshot)
    : timeline(std::move(t)), onScreenshot(std::move(screenshot)) {}

void TimelinePlayer::OnInput() {
    int64_t frame = Time::FrameCount();
    const auto& ev = timeline.Events();
    // Comparing with <= also plays events whose frame number was passed over; next moves on past
    // each event, so none plays twice.
    while (next < ev.size() && ev[next].frame <= frame) {
        const TimelineEvent& e = ev[next++];
        switch (e.kind) {
        case TimelineEvent::Kind::Down: Input::FeedFingerDown(e.finger, e.pos); break;
        case TimelineEvent::Kind::Move: Input::FeedFingerMove(e.finger, e.pos); break;
        case TimelineEvent::Kind::Up: Input::FeedFingerUp(e.finger, e.pos); break;
        case TimelineEvent::Kind::KeyDown: Input::FeedKey(Input::KeyFromName(e.text), true); break;
        case TimelineEvent::Kind::KeyUp: Input::FeedKey(Input::KeyFromName(e.text), false); break;
        case TimelineEvent::Kind::Text: Input::FeedText(e.text); break;
        case TimelineEvent::Kind::LowMemory: Device::RaiseLowMemory(); break;
        case TimelineEvent::Kind::Focus: Application::SetFocused(e.flag); break;
        case TimelineEvent::Kind::Screenshot: pendingShots.push_back(e.text); break;
        }
    }
}

void TimelinePlayer::OnFrameEnd() {
    // the picture of the frame is complete once the frame has rendered
    for (auto& s : pendingShots)
        if (onScreenshot) onScreenshot(s);
    pendingShots.clear();
}

// Already true during the end frame, whose events are fed in OnInput and whose screenshots come in
// OnFrameEnd, so a loop that stops on this should ask after the frame.
bool TimelinePlayer::Finished() const { return Time::FrameCount() >= timeline.EndFrame(); }

} // namespace eng
