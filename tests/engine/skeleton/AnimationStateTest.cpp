/*
 * Checks animation playback on tracks: timing, looping, queueing, cross-fades, notices and how the
 * result reaches a skeleton. Most tests build an Arm, set or queue entries, step the state and
 * compare the pose or the order of the logged notices. Update moves track time on and Apply writes
 * the pose, so a test can scrub or change an entry and pose again without time passing. Entries
 * are owned by the state; tests hold plain pointers to them and change their fields directly.
 */
#include "SkeletonFixtures.h"

#include "engine/core/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonMesh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

// The arm, a state on it and a log of every notice as "kind animation".
struct Arm {
    // The skeleton and the state must share this one data object, because Apply refuses a skeleton
    // built from other data, even of the same file. It is declared first since both are
    // initialised from it.
    SkeletonDataPtr data = skeltest::LoadArm();
    Skeleton skeleton{data};
    AnimationState state{data};
    std::vector<std::string> log;
    int listener = 0;

    Arm() {
        // The listener keeps a pointer to this Arm, so the Arm must stay where it was built while
        // its state can still send notices.
        listener = state.AddListener([this](TrackEventType type, TrackEntry& e, const SkeletonEvent* ev) {
            // Indexed by the enum value, so the words must stand in the order of TrackEventType.
            static const char* kinds[] = {"start", "interrupt", "complete", "end", "event"};
            std::string line = std::string(kinds[(int)type]) + " " + e.AnimationName();
            if (ev) line += " " + ev->name + " " + std::to_string(ev->intValue);
            log.push_back(line);
        });
    }

    // Steps the state by dt n times, then poses the skeleton.
    void Run(float dt, int n = 1) {
        // Only the last step is posed, though notices from the earlier ones still reach the log. A
        // dt of 0 applies changed entry fields without moving time.
        for (int i = 0; i < n; ++i) state.Update(dt);
        Pose();
    }
    void Pose() {
        // Apply writes local bone values and the world transform is worked out from them, so the
        // order matters.
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
    }
    float UpperRotation() { return skeleton.FindBone("upper")->rotation; }
    Bone& Lower() { return *skeleton.FindBone("lower"); }
    const std::string& LowerAttachment() { return skeleton.AttachmentName(data->FindSlot("lower")); }
    int Count(const std::string& line) const { return (int)std::count(log.begin(), log.end(), line); }
};

} // namespace

TEST(AnimationState, RotateTimelinePosesTheBoneAtTheTrackTime) {
    Arm arm;
    TrackEntry* e = arm.state.SetAnimation(0, "spin", false);
    ASSERT_NE(e, nullptr);
    // spin turns upper from 0 to 90 degrees over one second, so 0.25 s gives 22.5.
    arm.Run(0.25f);
    EXPECT_FLOAT_EQ(arm.UpperRotation(), 22.5f);
    // The child follows in world space.
    EXPECT_NEAR(arm.Lower().worldX, 10 * std::cos(22.5f * Mathf::Deg2Rad), 1e-4f);
    EXPECT_NEAR(arm.Lower().worldY, 10 * std::sin(22.5f * Mathf::Deg2Rad), 1e-4f);

    // Scrubbing: setting the track time and applying, with no update in between.
    e->trackTime = 0.5f;
    arm.Pose();
    EXPECT_FLOAT_EQ(arm.UpperRotation(), 45);
}

TEST(AnimationState, EndedOneShotStaysCurrentAndHoldsItsLastPose) {
    Arm arm;
    arm.state.SetAnimation(0, "spin", false);
    // Thirty steps make 3 s, three times the length of spin; a one-shot still completes once and
    // holds its pose at 90.
    arm.Run(0.1f, 30);
    EXPECT_FLOAT_EQ(arm.UpperRotation(), 90);
    TrackEntry* e = arm.state.GetCurrent(0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->AnimationName(), "spin");
    EXPECT_TRUE(e->IsComplete());
    // There is no end notice yet: an entry ends when it leaves the track, not when its time runs
    // out.
    EXPECT_EQ(arm.log, (std::vector<std::string>{"start spin", "complete spin"}));

    // Replacing it ends it; the new one starts on the next update.
    arm.state.SetAnimation(0, "hold0", false);
    EXPECT_EQ(arm.log.back(), "end spin");
    arm.Run(0.1f);
    EXPECT_EQ(arm.log.back(), "start hold0");
    EXPECT_FLOAT_EQ(arm.UpperRotation(), 0);
}

TEST(AnimationState, LoopCompletesAtEveryLoopEnd) {
    Arm arm;
    TrackEntry* e = arm.state.SetAnimation(0, "spin", true);
    int completes = 0;
    std::vector<float> at;
    e->onComplete = [&](TrackEntry& entry) {
        ++completes;
        at.push_back(entry.trackTime);
    };
    // The 31st step makes sure the third loop end is passed, since thirty float sums of 0.1 need
    // not reach exactly 3.
    arm.Run(0.1f, 31);
    EXPECT_EQ(completes, 3);
    ASSERT_EQ(at.size(), 3u);
    // The notice comes in the step that crosses the loop end, so its track time can be up to one
    // 0.1 s step late.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(at[i], 1.0f * (i + 1), 0.11f) << i;
    EXPECT_NEAR(arm.UpperRotation(), 9, 1e-3f);  // 3.1 s wraps to 0.1 s

    // One long step over two loop ends still completes twice.
    arm.Run(2.0f);
    // 3.1 s plus 2.0 s is 5.1 s, which crosses the loop ends at 4 and 5.
    EXPECT_EQ(completes, 5);
    EXPECT_EQ(e->Completions(), 5);
    EXPECT_EQ(arm.Count("end spin"), 0);
}

TEST(AnimationState, EventsFireOnceAtTheirTimeWhateverTheStep) {
    struct Case {
        const char* what;
        bool loop;
        float dt;
        int steps;
        std::vector<std::string> want;
    };
    // The steps cover 1.5 s, 0.7 s, 0.5 s and 2.1 s. An event keyed exactly where a step ends
    // belongs to that step, as hit 7 shows in the 0.5 s case. The looping case stops in its third
    // loop, between the two events.
    const Case cases[] = {
        {"frame steps", false, 1 / 60.0f, 90, {"start beat", "event beat hit 1", "event beat hit 7", "complete beat"}},
        {"one step over both", false, 0.7f, 1, {"start beat", "event beat hit 1", "event beat hit 7"}},
        {"step lands on it", false, 0.5f, 1, {"start beat", "event beat hit 1", "event beat hit 7"}},
        {"looping, steps cross the loop end", true, 0.3f, 7,
         {"start beat", "event beat hit 1", "event beat hit 7", "complete beat", "event beat hit 1", "event beat hit 7",
          "complete beat", "event beat hit 1"}},
    };
    for (const Case& c : cases) {
        Arm arm;
        arm.state.SetAnimation(0, "beat", c.loop);
        arm.Run(c.dt, c.steps);
        EXPECT_EQ(arm.log, c.want) << c.what;
    }

    // The entry's own callback sees the keyed values over the event's defaults.
    Arm arm;
    TrackEntry* e = arm.state.SetAnimation(0, "beat", false);
    std::vector<SkeletonEvent> seen;
    e->onEvent = [&](TrackEntry&, const SkeletonEvent& ev) { seen.push_back(ev); };
    arm.Run(0.6f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].intValue, 7);
    EXPECT_FLOAT_EQ(seen[1].floatValue, 0.5f);
    EXPECT_EQ(seen[1].stringValue, "thud");
    EXPECT_FLOAT_EQ(seen[1].time, 0.5f);

    // Jumping the track time skips the events in between.
    e->trackTime = 0.2f;
    // Time runs from 0.2 to 0.4, short of the event at 0.5 s. The step is measured from the new
    // track time and not from the 0.6 s played before.
    arm.Run(0.2f);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(AnimationState, QueuedEntryStartsAfterTheLoopInProgress) {
    Arm arm;
    arm.state.SetAnimation(0, "spin", true);
    arm.Run(0.3f);  // inside the first loop
    TrackEntry* next = arm.state.AddAnimation(0, "hold90", false, 0);
    ASSERT_NE(next, nullptr);
    // StartTime is counted in the track time of the entry before it. With delay 0 it is the end of
    // the loop in progress: 0.3 s lies in the loop that ends at 1.0.
    EXPECT_FLOAT_EQ(next->StartTime(), 1.0f);

    arm.Run(0.25f, 2);  // 0.8 s
    EXPECT_EQ(arm.state.GetCurrent(0)->AnimationName(), "spin");
    arm.log.clear();
    arm.Run(0.25f);  // 1.05 s: the loop ended 0.05 s ago
    ASSERT_EQ(arm.state.GetCurrent(0), next);
    // The time left over is handed on, 1.05 - 1.0 = 0.05, so a queue does not drift with the step
    // size.
    EXPECT_NEAR(next->trackTime, 0.05f, 1e-5f);
    EXPECT_EQ(arm.log, (std::vector<std::string>{"complete spin", "interrupt spin", "end spin", "start hold90"}));
    EXPECT_FLOAT_EQ(arm.UpperRotation(), 90);
}

TEST(AnimationState, QueueDelaysAndMixes) {
    struct Case {
        const char* what;
        bool loop;
        float playedBefore;  // of spin, before queueing
        float delay;
        float mix;
        float startTime;
    };
    // A delay of 0 or less is added to the end of the one-shot or of the current loop, and the mix
    // is taken off so that the fade finishes at that end: 1.0 - 0.25 = 0.75. A positive delay is
    // added to the previous start instead. The result is held at the previous start or later, so
    // 1.0 - 5 becomes 0.
    const Case cases[] = {
        {"after a one-shot ends", false, 0.2f, 0, 0, 1.0f},
        {"after the second loop", true, 1.5f, 0, 0, 2.0f},
        {"minus the mix", true, 0.2f, 0, 0.25f, 0.75f},
        {"a negative delay starts it earlier", false, 0.2f, -0.5f, 0, 0.5f},
        {"a positive delay counts from the previous start", true, 0.2f, 0.4f, 0, 0.4f},
        {"never before the previous start", false, 0, -5, 0, 0},
    };
    for (const Case& c : cases) {
        Arm arm;
        arm.state.SetDefaultMix(c.mix);
        arm.state.SetAnimation(0, "spin", c.loop);
        arm.Run(c.playedBefore);
        TrackEntry* e = arm.state.AddAnimation(0, "hold90", false, c.delay);
        ASSERT_NE(e, nullptr);
        EXPECT_FLOAT_EQ(e->StartTime(), c.startTime) << c.what;
        EXPECT_FLOAT_EQ(e->mixDuration, c.mix) << c.what;
    }

    // A chain of one-shots plays one after the other.
    Arm arm;
    arm.state.SetAnimation(0, "spin", false);
    arm.state.AddAnimation(0, "hold0", false, 0);
    arm.state.AddAnimation(0, "hold90", false, 0);
    // At 1.5 s spin has ended and hold0 is playing; two more steps reach 2.5 s, where hold90 has
    // taken over.
    arm.Run(0.5f, 3);
    EXPECT_EQ(arm.state.GetCurrent(0)->AnimationName(), "hold0");
    arm.Run(0.5f, 2);
    EXPECT_EQ(arm.state.GetCurrent(0)->AnimationName(), "hold90");
    EXPECT_FLOAT_EQ(arm.UpperRotation(), 90);

    // An entry that starts inside a step fires what it passed in that step.
    Arm carried;
    carried.state.SetAnimation(0, "spin", false);
    carried.state.AddAnimation(0, "beat", false, 0);
    // 1.2 s in all puts beat at 0.2 s: past hit 1, but short of the event at 0.5 s.
    carried.Run(0.6f, 2);
    EXPECT_EQ(carried.log, (std::vector<std::string>{"start spin", "complete spin", "interrupt spin", "end spin", "start beat",
                                                     "event beat hit 1"}));

    // On an empty track the entry waits for its delay, showing nothing until then.
    Arm empty;
    TrackEntry* w = empty.state.AddAnimation(0, "hold90", false, 0.5f);
    // The waiting entry is already the current one, so a non-null GetCurrent does not mean that
    // anything plays yet; Started tells.
    ASSERT_EQ(empty.state.GetCurrent(0), w);
    empty.Run(0.25f);
    EXPECT_FALSE(w->Started());
    EXPECT_FLOAT_EQ(empty.UpperRotation(), 0);
    EXPECT_TRUE(empty.log.empty());
    empty.Run(0.5f);
    EXPECT_EQ(empty.log, (std::vector<std::string>{"start hold90"}));
    EXPECT_NEAR(w->trackTime, 0.25f, 1e-6f);
    EXPECT_FLOAT_EQ(empty.UpperRotation(), 90);
}

TEST(AnimationState, MixCrossFadesHalfWay) {
    Arm arm;
    ASSERT_TRUE(arm.state.SetMix("hold0", "hold90", 1.0f));
    arm.state.SetAnimation(0, "hold0", true);
    arm.Run(0.1f);
    TrackEntry* to = arm.state.SetAnimation(0, "hold90", true);
    ASSERT_NE(to, nullptr);
    EXPECT_FLOAT_EQ(to->mixDuration, 1.0f);
    // With a mix the old entry is only interrupted here. It ends when the fade is over, and until
    // then MixingFrom gives it.
    EXPECT_EQ(arm.log.back(), "interrupt hold0");
    arm.Pose();
    EXPECT_FLOAT_EQ(arm.UpperRotation(), 0);  // the mix has not begun
    arm.Run(0.5f);
    EXPECT_NEAR(arm.UpperRotation(), 45, 1e-4f);
    EXPECT_EQ(to->MixingFrom()->AnimationName(), "hold0");
    arm.Run(0.5f);
    EXPECT_EQ(to->MixingFrom(), nullptr);
    EXPECT_EQ(arm.log.back(), "end hold0");
    EXPECT_FLOAT_EQ(arm.UpperRotation(), 90);
    // Only the pair given has a mix; the reverse uses the default (0).
    EXPECT_FLOAT_EQ(arm.state.GetMix(arm.data->FindAnimationIndex("hold90"), arm.data->FindAnimationIndex("hold0")), 0);
}

TEST(AnimationState, MixingDuringAMixChainsTheFades) {
    Arm arm;
    arm.state.SetDefaultMix(1.0f);
    arm.state.SetAnimation(0, "hold0", true);
    arm.Run(0.1f);
    arm.state.SetAnimation(0, "hold90", true);
    arm.Run(0.5f);
    EXPECT_NEAR(arm.UpperRotation(), 45, 1e-4f);
    // This makes a chain: the new hold0 fades from hold90, which is itself half way in from the
    // first hold0.
    TrackEntry* back = arm.state.SetAnimation(0, "hold0", true);
    arm.Pose();
    EXPECT_NEAR(arm.UpperRotation(), 45, 1e-4f);  // the new fade starts where the old one was
    ASSERT_NE(back->MixingFrom(), nullptr);
    ASSERT_NE(back->MixingFrom()->MixingFrom(), nullptr);

    arm.log.clear();
    arm.Run(0.5f);  // hold90 is fully in under the new fade, which is half done
    EXPECT_EQ(arm.log, (std::vector<std::string>{"start hold0", "end hold0"}));  // the new one starts, the first one ends
    EXPECT_EQ(back->MixingFrom()->MixingFrom(), nullptr);
    // hold90 now counts in full and the new fade to 0 stands at half: 90 * 0.5 = 45. The angle
    // equals the earlier one, so the links and notices tell the two moments apart.
    EXPECT_NEAR(arm.UpperRotation(), 45, 1e-4f);
    arm.Run(0.5f);
    EXPECT_EQ(arm.log.back(), "end hold90");
    EXPECT_EQ(back->MixingFrom(), nullptr);
    EXPECT_FLOAT_EQ(arm.UpperRotation(), 0);
}

TEST(AnimationState, MixFadesPropertiesKeyedByOneSideAgainstTheSetupPose) {
    Arm arm;
    arm.state.SetAnimation(0, "move", false);
    arm.Run(0.5f);
    EXPECT_FLOAT_EQ(arm.Lower().y, 2);
    arm.state.SetMix("move", "hold90", 0.4f);
    arm.state.SetAnimation(0, "hold90", false);
    arm.Run(0.2f);
    EXPECT_NEAR(arm.Lower().y, 1, 1e-5f);          // move's 2 half way back to the set-up 0
    EXPECT_NEAR(arm.UpperRotation(), 45, 1e-4f);   // hold90's 90 half way in from 0
    EXPECT_EQ(arm.Count("complete move"), 0);      // silent while mixed out
    arm.Run(0.2f);
    EXPECT_FLOAT_EQ(arm.Lower().y, 0);
    EXPECT_FLOAT_EQ(arm.UpperRotation(), 90);

    // Rotations take the short way: from 170 to -170 passes 180, not 0.
    Arm turn;
    // One key per timeline holds its angle at all times, so only the mix moves the bone.
    auto r = SkeletonJson::Parse(R"({ "bones": [ { "name": "r" } ], "animations": {
        "a": { "bones": { "r": { "rotate": [ { "angle": 170 } ] } } },
        "b": { "bones": { "r": { "rotate": [ { "angle": -170 } ] } } } } })");
    ASSERT_TRUE(r.Ok());
    Skeleton sk(*r);
    AnimationState st(*r);
    st.SetMix("a", "b", 1);
    st.SetAnimation(0, "a", true);
    st.Update(0.1f);
    st.SetAnimation(0, "b", true);
    st.Update(0.5f);
    st.Apply(sk);
    // The short way from 170 to -170 is 20 degrees, and half of it gives 180. DeltaAngle is used
    // because 180 and -180 are the same turn.
    EXPECT_NEAR(Mathf::DeltaAngle(sk.Bones()[0].rotation, 180), 0, 1e-3f);
}

TEST(AnimationState, AttachmentsSwapByTimelineAndByCall) {
    Arm arm;
    arm.state.SetAnimation(0, "swap", true);
    arm.Run(0.4f);
    EXPECT_EQ(arm.LowerAttachment(), "b");  // before the key: the set-up attachment
    arm.Run(0.2f);
    EXPECT_EQ(arm.LowerAttachment(), "c");
    EXPECT_EQ(arm.skeleton.GetAttachment(1)->region, "c");
    arm.Run(0.5f);  // wrapped to 0.1
    EXPECT_EQ(arm.LowerAttachment(), "b");

    // Mixing out, the attachment switches when the fade is half done.
    Arm mixed;
    mixed.state.SetAnimation(0, "swap", false);
    mixed.Run(0.6f);
    mixed.state.SetMix("swap", "hold0", 1.0f);
    mixed.state.SetAnimation(0, "hold0", false);
    // At 0.4 of the fade c still shows; at 0.6, past one half, the set-up b does. A name cannot be
    // blended, so it has to switch at one point.
    mixed.Run(0.4f);
    EXPECT_EQ(mixed.LowerAttachment(), "c");
    mixed.Run(0.2f);
    EXPECT_EQ(mixed.LowerAttachment(), "b");

    // A slot no animation keys keeps what the game set by call.
    Arm byCall;
    ASSERT_TRUE(byCall.skeleton.SetAttachment("lower", "c"));
    byCall.state.SetAnimation(0, "spin", true);
    byCall.Run(0.5f, 3);
    EXPECT_EQ(byCall.LowerAttachment(), "c");
}

TEST(AnimationState, ClearedTracksReleaseTheirPoseToTheSetup) {
    Arm arm;
    arm.state.SetAnimation(0, "spin", false);
    arm.state.SetAnimation(1, "tint", false);
    arm.state.SetAnimation(2, "order", false);
    arm.state.AddAnimation(0, "hold90", false, 0);
    arm.Run(0.75f);
    EXPECT_FLOAT_EQ(arm.UpperRotation(), 67.5f);
    const Slot& lower = arm.skeleton.Slots()[1];
    EXPECT_NEAR(lower.color.g, 0.25f, 1e-5f);
    EXPECT_NEAR(lower.color.a, 0.25f, 1e-5f);
    EXPECT_EQ(arm.skeleton.DrawOrder(), (std::vector<int>{1, 0}));

    arm.log.clear();
    arm.state.ClearTracks();
    // Tracks are cleared in rising order, and the queued hold90 gets its end although it never
    // started.
    EXPECT_EQ(arm.log, (std::vector<std::string>{"end spin", "end hold90", "end tint", "end order"}));
    EXPECT_EQ(arm.state.GetCurrent(0), nullptr);
    // ClearTracks does not touch the skeleton; the next Apply puts back what the tracks had keyed.
    arm.Pose();
    EXPECT_FLOAT_EQ(arm.UpperRotation(), 0);
    EXPECT_EQ(lower.color, arm.data->slots[1].color);
    EXPECT_EQ(arm.skeleton.DrawOrder(), (std::vector<int>{0, 1}));

    // A released bone is the caller's again after that one reset.
    arm.skeleton.FindBone("upper")->rotation = 33;
    arm.Pose();
    EXPECT_FLOAT_EQ(arm.UpperRotation(), 33);
}

TEST(AnimationState, HigherTracksCoverWhatTheyKeyByTheirAlpha) {
    Arm arm;
    arm.state.SetAnimation(0, "spin", true);
    arm.state.SetAnimation(1, "move", true);  // keys lower only: spin shows through
    arm.Run(0.5f);
    EXPECT_FLOAT_EQ(arm.UpperRotation(), 45);
    EXPECT_FLOAT_EQ(arm.Lower().y, 2);
    TrackEntry* top = arm.state.SetAnimation(2, "hold90", true);
    top->alpha = 0.5f;
    // A step of 0 keeps spin at 45 and applies the new alpha: 45 + (90 - 45) * 0.5 = 67.5.
    arm.Run(0.0f);
    EXPECT_NEAR(arm.UpperRotation(), 67.5f, 1e-4f);
}

TEST(AnimationState, TimeScalesMultiply) {
    struct Case { float state, entry, want; };
    // The track time is the 0.5 s step times both scales, for example 0.5 * 2 * 0.5 = 0.5. In the
    // cases with a negative scale time stands still instead of running backwards.
    const Case cases[] = {{1, 1, 0.5f}, {2, 1, 1}, {2, 0.5f, 0.5f}, {0, 1, 0}, {-1, 1, 0}, {1, -3, 0}};
    for (const Case& c : cases) {
        Arm arm;
        arm.state.SetTimeScale(c.state);
        TrackEntry* e = arm.state.SetAnimation(0, "spin", true);
        e->timeScale = c.entry;
        arm.Run(0.5f);
        EXPECT_FLOAT_EQ(e->trackTime, c.want) << c.state << " x " << c.entry;
    }
}

TEST(AnimationState, CallbacksMayReplaceTheEntryTheyAreCalledFor) {
    // The trigger pattern: when the "on" animation completes, play the "off" one.
    Arm arm;
    TrackEntry* on = arm.state.SetAnimation(0, "spin", false);
    // The id is taken while the entry is alive, as it can still be looked up once the pointer may
    // no longer be used.
    const uint64_t onId = on->Id();
    on->onComplete = [&](TrackEntry&) { arm.state.SetAnimation(0, "hold90", false); };
    int ends = 0;
    on->onEnd = [&](TrackEntry& e) {
        ++ends;
        e.onEnd = nullptr;  // a callback may replace itself
    };
    // 1.2 s in all: spin completes in the second step and SetAnimation runs inside that notice.
    // Its interrupt and end therefore follow the completion, while hold90 has to wait for the next
    // update to start.
    arm.Run(0.6f, 2);
    EXPECT_EQ(arm.log, (std::vector<std::string>{"start spin", "complete spin", "interrupt spin", "end spin"}));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(arm.state.GetCurrent(0)->AnimationName(), "hold90");
    EXPECT_EQ(arm.state.FindEntry(onId), nullptr);
    EXPECT_EQ(on->AnimationName(), "spin");  // still readable until the next update
    arm.Run(0.1f);
    EXPECT_EQ(arm.log.back(), "start hold90");
    EXPECT_FLOAT_EQ(arm.UpperRotation(), 90);

    // A listener may remove itself and others while notices are delivered.
    Arm other;
    int calls = 0, second = 0;
    int first = other.state.AddListener([&](TrackEventType, TrackEntry&, const SkeletonEvent*) {
        ++calls;
        // second is captured by reference because its id is known only after the next AddListener.
        // The removal comes during the first notice, before that listener's turn, and has to count
        // at once.
        other.state.RemoveListener(second);
    });
    second = other.state.AddListener([&](TrackEventType, TrackEntry&, const SkeletonEvent*) { ADD_FAILURE() << "removed"; });
    int late = 0;
    other.state.AddListener([&](TrackEventType type, TrackEntry&, const SkeletonEvent*) {
        // Added from a callback: hears from the next notice on.
        if (type == TrackEventType::Start && late == 0) other.state.AddListener([&](TrackEventType, TrackEntry&, const SkeletonEvent*) { ++late; });
    });
    other.state.SetAnimation(0, "beat", false);
    // 0.6 s covers the start and both events; the completion falls in the second run, when the
    // first listener has gone.
    other.Run(0.6f);
    other.state.RemoveListener(first);
    other.Run(1);
    EXPECT_EQ(calls, 3);  // start and two events
    EXPECT_EQ(late, 3);   // two events and the completion
}

TEST(AnimationState, BadRequestsChangeNothing) {
    Arm arm;
    std::vector<std::string> warnings;
    int id = Log::AddListener([&](const LogMessage& m) {
        if (m.type != LogType::Info) warnings.push_back(m.text);
    });
    TrackEntry* spin = arm.state.SetAnimation(0, "spin", true);
    EXPECT_EQ(arm.state.SetAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(arm.state.AddAnimation(0, "dance", true, 0), nullptr);
    EXPECT_EQ(arm.state.AddAnimation(0, "", true, 0), nullptr);
    EXPECT_EQ(arm.state.SetAnimation(-1, "spin", true), nullptr);
    EXPECT_EQ(arm.state.SetAnimation(AnimationState::kMaxTracks, "spin", true), nullptr);
    EXPECT_FALSE(arm.state.SetMix("spin", "dance", 1));
    EXPECT_EQ(arm.state.GetCurrent(0), spin);
    EXPECT_EQ(arm.state.GetCurrent(99), nullptr);
    arm.state.ClearTrack(99);

    Skeleton stranger(skeltest::LoadArm());  // same file, other data
    EXPECT_FALSE(arm.state.Apply(stranger));
    // Removed before an ASSERT below can return early, since the listener writes to a local
    // vector.
    Log::RemoveListener(id);
    // One each for the three bad names, the two bad track numbers, the bad mix and the foreign
    // skeleton. Reading or clearing track 99 stays silent.
    EXPECT_EQ(warnings.size(), 7u);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings[0].find("no animation 'dance'"), std::string::npos) << warnings[0];

    // The empty name clears the track, as the facade expects.
    EXPECT_EQ(arm.state.SetAnimation(0, "", false), nullptr);
    EXPECT_EQ(arm.state.GetCurrent(0), nullptr);
}

TEST(AnimationState, SampleSproutWavesWithItsEventAndSkins) {
    auto r = SkeletonJson::LoadFile(skeltest::SourceDir() + "/content/skeletons/sprout.json");
    ASSERT_TRUE(r.Ok()) << r.Error();
    Skeleton sk(*r);
    ASSERT_TRUE(sk.SetSkin("day"));
    AnimationState st(*r);
    st.SetDefaultMix(0.1f);
    st.SetAnimation(0, "idle", true);
    int peaks = 0;
    bool closedAtPeak = false;
    const int face = sk.Data().FindSlot("face");
    st.AddListener([&](TrackEventType type, TrackEntry&, const SkeletonEvent* ev) {
        if (type == TrackEventType::Event && ev->name == "wave_peak") {
            ++peaks;
            // Applied inside the notice, ahead of the loop's own Apply, so that the face is tested
            // as it is when the event is heard.
            st.Apply(sk);
            closedAtPeak = sk.AttachmentName(face) == "face_closed";
        }
    });
    SkeletonMesh mesh;
    // Sixty frames make one second: idle for the first half, then wave, fading in over 0.1 s.
    // Update, Apply, world transform and mesh each use the result of the one before, so they keep
    // this order.
    for (int frame = 0; frame < 60; ++frame) {
        if (frame == 30) st.SetAnimation(0, "wave", false);
        st.Update(1 / 60.0f);
        st.Apply(sk);
        sk.UpdateWorldTransform();
        mesh.Build(sk);
    }
    EXPECT_EQ(peaks, 1);
    EXPECT_TRUE(closedAtPeak);
    // Six quads of four corners each. The same mesh is built again in each frame, so the count
    // also shows that Build does not pile up vertices.
    EXPECT_EQ(mesh.mesh.vertices.size(), 6u * 4u);
    ASSERT_TRUE(mesh.bounds);
    EXPECT_GT(mesh.bounds->height, 50);  // pot to the top of the head

    ASSERT_TRUE(sk.SetSkin("night"));
    EXPECT_EQ(sk.GetAttachment(sk.Data().FindSlot("head"))->region, "head_night");
}
