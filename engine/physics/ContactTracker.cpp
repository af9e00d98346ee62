/*
 * Turns the touching pairs of each step into enter, stay and exit notices by merging two sorted
 * lists. Add and AddKey collect pairs; Finish sorts them, drops duplicates, compares them with the
 * previous step's and keeps them for the next comparison and for IsTouching. When no notices are
 * wanted and only keys came in, the pairs are held as bare keys in previousKeys with keysOnly set,
 * and TakeKeys turns them back into previous when that is needed. Forget puts a leaving collider's
 * pairs into leftovers, which the next Finish sends out first, or drops if it wants no notices.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <tuple>

namespace eng {
namespace {

// The trigger flag is part of the key, so a pair that changes kind between steps exits as the old
// kind and enters as the new one.
auto Key(const TouchInfo& t) { return std::make_tuple(t.serialA, t.serialB, t.trigger); }
bool Less(const TouchInfo& x, const TouchInfo& y) { return Key(x) < Key(y); }

} // namespace

void ContactTracker::Add(TouchInfo t) {
    // Side a must hold the lower serial. Velocity and normals run from a to b, so they change sign
    // when the sides swap.
    if (t.serialA > t.serialB) {
        std::swap(t.serialA, t.serialB);
        std::swap(t.a, t.b);
        std::swap(t.objectA, t.objectB);
        std::swap(t.bodyObjectA, t.bodyObjectB);
        std::swap(t.rigidbodyA, t.rigidbodyB);
        t.relativeVelocity = -t.relativeVelocity;
        for (int i = 0; i < t.pointCount; ++i) t.points[i].normal = -t.points[i].normal;
    }
    current.push_back(std::move(t));
}

void ContactTracker::AddKey(uint32_t a, uint32_t b, bool trigger) {
    if (a > b) std::swap(a, b);
    // The lower serial fills the high half, so plain integer order is order by a, then b. Serials
    // 5 and 2 become 2 << 32 | 5.
    keys.push_back({(uint64_t)a << 32 | b, trigger, 0});
}

namespace {

// Only the serials and the kind are known here; the Refs stay empty, so a notice made from this
// pair carries no objects.
TouchInfo FromKey(uint64_t pair, bool trigger) {
    TouchInfo t;
    t.serialA = (uint32_t)(pair >> 32);
    t.serialB = (uint32_t)pair;
    t.trigger = trigger;
    return t;
}

} // namespace

void ContactTracker::TakeKeys() {
    lastKeys.clear();
    if (!keysOnly) return;
    previous.clear();
    for (const SortKey& k : previousKeys) previous.push_back(FromKey(k.pair, k.trigger));
    previousKeys.clear();
    // From here previous alone holds the pairs, and the shortcut in Finish stays off until a new
    // key list has been stored.
    keysOnly = false;
}

void ContactTracker::Finish(std::vector<Notice>& out, bool notices) {
    auto keyOrder = [](const SortKey& x, const SortKey& y) { return x.pair != y.pair ? x.pair < y.pair : x.trigger < y.trigger; };
    if (!notices && current.empty()) {
        // nobody listens: the pairs as sorted keys, nothing else
        auto same = [](const SortKey& x, const SortKey& y) { return x.pair == y.pair && x.trigger == y.trigger; };
        if (keysOnly && keys.size() == lastKeys.size() && std::equal(keys.begin(), keys.end(), lastKeys.begin(), same)) {
            keys.clear();  // Box2D listed the same contacts in the same order: the same pairs
            leftovers.clear();
            return;
        }
        // Copied before the sort, because the check above compares listings in the order they came
        // in. The same pairs in another order just take this longer path.
        lastKeys = keys;
        std::sort(keys.begin(), keys.end(), keyOrder);
        keys.erase(std::unique(keys.begin(), keys.end(), same), keys.end());
        previousKeys.swap(keys);
        keys.clear();
        previous.clear();
        leftovers.clear();
        keysOnly = true;
        return;
    }
    TakeKeys();
    for (const SortKey& k : keys) current.push_back(FromKey(k.pair, k.trigger));
    keys.clear();
    // sort small keys, then move the (large) pairs into that order once
    order.clear();
    order.reserve(current.size());
    for (uint32_t i = 0; i < current.size(); ++i)
        order.push_back({(uint64_t)current[i].serialA << 32 | current[i].serialB, current[i].trigger, i});
    std::sort(order.begin(), order.end(), keyOrder);
    sorted.clear();
    sorted.reserve(order.size());
    for (size_t k = 0; k < order.size(); ++k) {
        // Equal keys are neighbours after the sort. std::sort is not stable, so the one kept need
        // not be the first added.
        if (k > 0 && order[k].pair == order[k - 1].pair && order[k].trigger == order[k - 1].trigger) continue;
        sorted.push_back(std::move(current[order[k].index]));
    }
    current.swap(sorted);
    if (!notices) {
        leftovers.clear();
        previous.swap(current);
        current.clear();
        return;
    }
    out.reserve(out.size() + leftovers.size() + current.size() + previous.size() / 4);
    for (auto& n : leftovers) out.push_back(std::move(n));
    leftovers.clear();
    size_t i = 0, j = 0;
    // Both lists are sorted by the same key. With previous 1-2, 1-3 and current 1-3, 2-4, this
    // gives exit 1-2, stay 1-3, enter 2-4. Enter and Stay copy the pair because current becomes
    // previous below; an exiting pair can be moved out.
    while (i < previous.size() || j < current.size()) {
        if (j == current.size() || (i < previous.size() && Less(previous[i], current[j]))) {
            out.push_back({Phase::Exit, std::move(previous[i++])});
        } else if (i == previous.size() || Less(current[j], previous[i])) {
            out.push_back({Phase::Enter, current[j++]});
        } else {
            ++i;
            out.push_back({Phase::Stay, current[j++]});
        }
    }
    previous.swap(current);
    current.clear();
}

void ContactTracker::Forget(uint32_t serial) {
    TakeKeys();
    auto gone = [serial](const TouchInfo& t) { return t.serialA == serial || t.serialB == serial; };
    for (auto& t : previous)
        if (gone(t)) leftovers.push_back({Phase::Exit, t});
    // Removed here so that the next Finish does not report the same exits a second time.
    previous.erase(std::remove_if(previous.begin(), previous.end(), gone), previous.end());
}

// The serials may come in either order, and the trigger flag is not compared, so either kind of
// contact counts. Pairs still being collected are not seen until Finish.
bool ContactTracker::IsTouching(uint32_t a, uint32_t b) const {
    if (a > b) std::swap(a, b);
    if (keysOnly) {
        const uint64_t pair = (uint64_t)a << 32 | b;
        auto it = std::lower_bound(previousKeys.begin(), previousKeys.end(), pair,
                                   [](const SortKey& k, uint64_t p) { return k.pair < p; });
        return it != previousKeys.end() && it->pair == pair;
    }
    auto it = std::lower_bound(previous.begin(), previous.end(), std::make_pair(a, b),
                               [](const TouchInfo& t, const std::pair<uint32_t, uint32_t>& k) {
                                   return std::make_pair(t.serialA, t.serialB) < k;
                               });
    return it != previous.end() && it->serialA == a && it->serialB == b;
}

void ContactTracker::Clear() {
    keys.clear();
    lastKeys.clear();
    previousKeys.clear();
    keysOnly = false;
    previous.clear();
    current.clear();
    leftovers.clear();
}

} // namespace eng
