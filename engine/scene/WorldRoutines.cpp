// World: routines (resumable, owned by a behaviour) and delayed calls by name.
#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"

#include <algorithm>

namespace eng {
namespace {

// Rethrowing is how the type behind an exception_ptr is reached, so e must not be null. Anything
// not derived from std::exception is logged without a text.
void LogRoutineError(const std::exception_ptr& e, Behaviour* owner) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        Log::Error(std::string("Routine failed: ") + ex.what(), owner);
    } catch (...) {
        Log::Error("Routine failed", owner);
    }
}

// Innermost running child of a routine chain.
Routine::Handle Leaf(Routine::Handle h) {
    while (h && h.promise().child) h = h.promise().child;
    return h;
}

// Handles are collected from root to leaf first, because a child link can't be read from a frame
// already destroyed. The frames then go leaf first, a child before the parent that waits on it.
void DestroyChain(Routine::Handle root) {
    std::vector<Routine::Handle> chain;
    for (Routine::Handle h = root; h; h = h.promise().child) chain.push_back(h);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

} // namespace

void World::ClearRoutines() {
    for (auto& r : routines)
        if (r->root && !r->running) DestroyChain(r->root);
    routines.clear();
    liveRoutines.clear();
}

// ---- routines ---------------------------------------------------------------

RoutineHandle World::StartRoutine(Behaviour* owner, std::string name, Routine r) {
    auto rec = std::make_unique<RoutineRecord>();
    rec->id = nextRoutineId++;
    rec->owner = owner;
    rec->name = std::move(name);
    rec->root = r.Release();
    RoutineRecord* raw = rec.get();
    routines.push_back(std::move(rec));
    // Counted before the first step, since a routine that finishes within that step is taken off
    // the count again by MarkDead.
    ++liveRoutines[owner];
    RoutineHandle h{raw->id};
    StepRoutine(*raw);  // runs at once up to its first wait
    return h;
}

// Resumes the innermost routine of the chain; when it finishes, its parent is resumed in the same
// step, so returning from a child costs no frame. While running is set, the stop calls mark the
// record dead but leave its frames, which are on the call stack, to be destroyed at the end here.
bool World::StepRoutine(RoutineRecord& r) {
    if (r.dead || !r.root) return false;
    r.running = true;
    Routine::Handle leaf = Leaf(r.root);
    leaf.resume();
    while (!r.dead && leaf.done()) {
        // An error ends the whole chain: it is logged and not passed on to the parent.
        if (leaf.promise().error) {
            LogRoutineError(leaf.promise().error, r.owner);
            MarkDead(r);
            break;
        }
        Routine::Handle parent = leaf.promise().parent;
        if (!parent) {
            MarkDead(r);
            break;
        }
        // Unlink before destroying, or Leaf and DestroyChain would follow a link into a freed
        // frame.
        parent.promise().child = nullptr;
        parent.promise().wait = WaitKind::None;
        leaf.destroy();
        leaf = parent;
        leaf.resume();
    }
    r.running = false;
    if (r.dead) {
        DestroyChain(r.root);
        r.root = nullptr;
    }
    return true;
}

void World::RunRoutines(WaitKind phase) {
    // Routines started during the pass lie beyond n and wait for the next one.
    size_t n = routines.size();
    for (size_t i = 0; i < n && i < routines.size(); ++i) {
        RoutineRecord* r = routines[i].get();
        if (r->dead || !r->root || r->running) continue;
        auto& p = Leaf(r->root).promise();
        bool ready = false;
        switch (p.wait) {
        case WaitKind::None: ready = phase == WaitKind::None; break;
        // With p.frame at 10 the wait holds through frame 10 and ends in the pass of frame 11.
        case WaitKind::Frame: ready = phase == WaitKind::None && time.frameCount > p.frame; break;
        case WaitKind::Seconds:
            // The small tolerance absorbs rounding in the summed clock: an until of 1.0 is met at
            // 0.9999995 instead of one frame later.
            ready = phase == WaitKind::None && time.frameCount > p.frame && time.time + 1e-6 >= p.until;
            break;
        case WaitKind::Realtime:
            ready = phase == WaitKind::None && time.frameCount > p.frame && time.unscaledTime + 1e-6 >= p.until;
            break;
        case WaitKind::EndOfFrame: ready = phase == WaitKind::EndOfFrame; break;
        // For this kind p.frame is compared with the count of fixed steps, not of frames.
        case WaitKind::FixedUpdate: ready = phase == WaitKind::FixedUpdate && time.fixedStepCount > p.frame; break;
        case WaitKind::Until:
            ready = phase == WaitKind::None && time.frameCount > p.frame && (!p.condition || p.condition());
            break;
        case WaitKind::While:
            ready = phase == WaitKind::None && time.frameCount > p.frame && !(p.condition && p.condition());
            break;
        case WaitKind::Async:
            ready = phase == WaitKind::None && time.frameCount > p.frame && (!p.op || p.op->IsDone());
            break;
        case WaitKind::Child: ready = false; break;
        }
        if (ready) {
            if (p.wait == WaitKind::EndOfFrame) p.frame = time.frameCount;
            StepRoutine(*r);
        }
    }
    // Dead records are dropped after the walk so that the indices above stay valid.
    routines.erase(std::remove_if(routines.begin(), routines.end(),
                                  [](const std::unique_ptr<RoutineRecord>& r) { return r->dead && !r->running; }),
                   routines.end());
}

// The early return keeps a routine from being counted off twice. An owner's entry goes when its
// count reaches 0, which is what lets StopRoutines leave early.
void World::MarkDead(RoutineRecord& r) {
    if (r.dead) return;
    r.dead = true;
    auto it = liveRoutines.find(r.owner);
    if (it != liveRoutines.end() && --it->second == 0) liveRoutines.erase(it);
}

void World::StopRoutine(RoutineHandle h) {
    for (auto& r : routines)
        if (r->id == h.id && !r->dead) {
            MarkDead(*r);
            if (!r->running && r->root) {
                DestroyChain(r->root);
                r->root = nullptr;
            }
        }
}

void World::StopRoutines(Behaviour* owner, const std::string* name) {
    // Every behaviour stops its routines when deactivated or destroyed: most have none.
    if (!liveRoutines.contains(owner)) return;
    for (auto& r : routines) {
        if (r->owner != owner || r->dead) continue;
        if (name && r->name != *name) continue;
        MarkDead(*r);
        if (!r->running && r->root) {
            DestroyChain(r->root);
            r->root = nullptr;
        }
    }
}

// True for a routine that is merely waiting too; finished, stopped and unknown ids give false.
bool World::IsRoutineRunning(RoutineHandle h) const {
    for (auto& r : routines)
        if (r->id == h.id) return !r->dead;
    return false;
}

// ---- delayed calls ----------------------------------------------------------

void World::AddInvoke(Behaviour* owner, std::string name, float delay, float repeat, std::function<void()> fn) {
    // Due on time.time, the clock RunInvokes passes on: at 12.0 a delay of 0.5 is due at 12.5, and
    // a negative delay at 12.0.
    delayedCalls.Add(owner, std::move(name), time.time + std::max(0.0f, delay), repeat, std::move(fn));
}

void World::CancelInvokes(Behaviour* owner, const std::string* name) { delayedCalls.Cancel(owner, name); }

bool World::HasInvoke(const Behaviour* owner, const std::string* name) const { return delayedCalls.Has(owner, name); }

void World::RunInvokes() { delayedCalls.RunDue(time.time); }

} // namespace eng
