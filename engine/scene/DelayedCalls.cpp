#include "engine/scene/DelayedCalls.h"

#include <algorithm>

namespace eng {

namespace {
constexpr double kDueSlack = 1e-6;  // a call due "now" despite rounding of the clock
}

void DelayedCalls::Add(const Behaviour* owner, std::string name, double due, float repeat, std::function<void()> fn) {
    uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = (uint32_t)calls.size();
        calls.emplace_back();
    }
    Call& c = calls[index];
    c.owner = owner;
    c.name = std::move(name);
    c.due = due;
    c.repeat = repeat;
    c.seq = nextSeq++;
    c.fn = std::move(fn);
    std::vector<uint32_t>& mine = byOwner[owner];
    c.ownerPos = (uint32_t)mine.size();
    mine.push_back(index);
    ++live;
    Push(index);
}

void DelayedCalls::Push(uint32_t index) {
    // Entries of cancelled calls stay in the heap until popped; rebuild it before
    // they outnumber the live ones.
    if (heap.size() > 64 && heap.size() > 2 * live + 64) {
        std::erase_if(heap, [this](const HeapEntry& e) { return !Current(e); });
        std::make_heap(heap.begin(), heap.end(), Later);
    }
    heap.push_back({calls[index].due, calls[index].seq, index});
    std::push_heap(heap.begin(), heap.end(), Later);
}

void DelayedCalls::Free(uint32_t index, std::vector<uint32_t>* mine) {
    Call& c = calls[index];
    if (!mine) {
        auto it = byOwner.find(c.owner);
        if (it != byOwner.end()) mine = &it->second;
    }
    if (mine) {
        const uint32_t last = mine->back();
        (*mine)[c.ownerPos] = last;
        calls[last].ownerPos = c.ownerPos;
        mine->pop_back();
    }
    c.owner = nullptr;
    c.name.clear();
    c.seq = 0;
    c.fn = nullptr;
    freeList.push_back(index);
    --live;
}

void DelayedCalls::Cancel(const Behaviour* owner, const std::string* name) {
    auto it = byOwner.find(owner);
    if (it == byOwner.end()) return;
    // Free swaps the list's last entry (one already looked at) into the freed place:
    // walk it from the back.
    std::vector<uint32_t>& mine = it->second;
    for (size_t i = mine.size(); i-- > 0;) {
        const uint32_t index = mine[i];
        if (!name || calls[index].name == *name) Free(index, &mine);
    }
    // An owner's list outlives its calls (it is filled again soon, as a rule) until
    // all of them are cancelled, which its destruction does.
    if (!name) byOwner.erase(it);
}

bool DelayedCalls::Has(const Behaviour* owner, const std::string* name) const {
    auto it = byOwner.find(owner);
    if (it == byOwner.end()) return false;
    if (!name) return !it->second.empty();
    for (uint32_t i : it->second)
        if (calls[i].name == *name) return true;
    return false;
}

void DelayedCalls::RunDue(double now) {
    // Take every due call first: calls filed or re-filed while these run wait for the next frame.
    std::vector<HeapEntry> due;
    while (!heap.empty() && heap.front().due <= now + kDueSlack) {
        std::pop_heap(heap.begin(), heap.end(), Later);
        if (Current(heap.back())) due.push_back(heap.back());
        heap.pop_back();
    }
    for (const HeapEntry& e : due) {
        if (!Current(e)) continue;  // cancelled by an earlier call of this frame
        Call& c = calls[e.index];
        std::function<void()> fn;
        if (c.repeat > 0) {
            fn = c.fn;  // the record stays filed; the call may cancel it
            c.due += c.repeat;
            heap.push_back({c.due, c.seq, e.index});
            std::push_heap(heap.begin(), heap.end(), Later);
        } else {
            fn = std::move(c.fn);
            Free(e.index);
        }
        if (fn) fn();
    }
}

void DelayedCalls::Clear() {
    calls.clear();
    freeList.clear();
    heap.clear();
    byOwner.clear();
    live = 0;
}

} // namespace eng
