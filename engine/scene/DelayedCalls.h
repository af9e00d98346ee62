#pragma once
// DelayedCalls: the world's pending delayed calls (Behaviour::Invoke), indexed by
// owner so that cancelling or asking by name touches only that owner's calls, and
// ordered by a heap on (due time, filing order) so that a frame looks only at the
// calls that are due.
//
// Rules kept: duplicates are allowed; a call due now runs at the next RunDue, never
// during the Add that filed it; calls filed while RunDue runs wait for the next one;
// a repeating call runs at most once per RunDue; a call cancelled while RunDue runs
// and not yet reached does not run. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Behaviour;

class DelayedCalls {
public:
    // Files fn under (owner, name), due at `due` (scaled seconds); repeat > 0 files
    // it again `repeat` seconds after each run.
    void Add(const Behaviour* owner, std::string name, double due, float repeat, std::function<void()> fn);
    // The owner's calls under that name (every call of the owner when name is null).
    void Cancel(const Behaviour* owner, const std::string* name);
    bool Has(const Behaviour* owner, const std::string* name) const;
    // Runs the calls due at `now` in order of due time, then filing order.
    void RunDue(double now);
    void Clear();
    size_t Pending() const { return live; }

private:
    struct Call {
        const Behaviour* owner = nullptr;
        std::string name;
        double due = 0;
        float repeat = -1;
        uint64_t seq = 0;         // filing order; 0 while the record is free
        uint32_t ownerPos = 0;    // position in its owner's list
        std::function<void()> fn;
    };
    struct HeapEntry {
        double due;
        uint64_t seq;
        uint32_t index;
    };
    static bool Later(const HeapEntry& a, const HeapEntry& b) {
        return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
    void Free(uint32_t index, std::vector<uint32_t>* ownerList = nullptr);  // the owner's list when known
    void Push(uint32_t index);
    bool Current(const HeapEntry& e) const { return calls[e.index].seq == e.seq; }

    std::vector<Call> calls;          // records; free ones have seq 0
    std::vector<uint32_t> freeList;
    std::vector<HeapEntry> heap;      // may hold entries of freed or re-filed records
    std::unordered_map<const Behaviour*, std::vector<uint32_t>> byOwner;
    uint64_t nextSeq = 1;
    size_t live = 0;
};

} // namespace eng
