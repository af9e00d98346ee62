#pragma once
// BetterList<T>: a growable array whose buffer and fill count are public, for
// code that collects many small items quickly (the table reader returns its
// cells in one). Clear keeps the buffer, so a list reused for every record
// stops allocating once it has grown.
//
// Every slot of `buffer` holds a constructed T; buffer.size() is the capacity
// and slots from `size` up to it hold whatever was left there (the empty value
// after Remove, RemoveAt and Pop). T must be default-constructible and
// movable; Contains, IndexOf and Remove also need operator==.

#include <cassert>
#include <functional>
#include <utility>
#include <vector>

template <class T>
class BetterList {
public:
    // Callers may read and write buffer[0 .. size-1] directly.
    std::vector<T> buffer;  // storage; its length is the capacity; empty when there is none
    int size = 0;           // used slots, counted from 0

    // Positive when left belongs after right. Sort takes any callable of this shape.
    using CompareFunc = std::function<int(const T& left, const T& right)>;

    // Range-for yields buffer[0 .. size-1] in order. The end test re-reads
    // `size` at every step and every step reads `buffer` anew, so items added
    // while iterating are visited and growth does not invalidate the loop.
    struct End {};
    template <class List, class Item>
    class Iterator {
    public:
        Iterator(List* l, int i) : list(l), index(i) {}
        Item& operator*() const { return list->buffer[index]; }
        Item* operator->() const { return &list->buffer[index]; }
        Iterator& operator++() { ++index; return *this; }
        bool operator==(End) const { return index >= list->size; }
    private:
        List* list;
        int index;
    };

    Iterator<BetterList, T> begin() { return {this, 0}; }
    Iterator<const BetterList, const T> begin() const { return {this, 0}; }
    End end() const { return {}; }

    // Direct buffer access: indexes from `size` up to the capacity are allowed;
    // outside the buffer is a programmer error.
    T& operator[](int i) { assert(i >= 0 && i < Capacity()); return buffer[i]; }
    const T& operator[](int i) const { assert(i >= 0 && i < Capacity()); return buffer[i]; }

    int Capacity() const { return static_cast<int>(buffer.size()); }

    // size := 0; the buffer and its contents stay for reuse.
    void Clear() { size = 0; }
    // size := 0 and the buffer is freed.
    void Release() { size = 0; std::vector<T>().swap(buffer); }

    // Appends; grows (twice the capacity, at least 32) when full. The item is
    // taken by value so that adding an item of this very list stays safe.
    void Add(T item) {
        if (size == Capacity()) AllocateMore();
        buffer[size] = std::move(item);
        ++size;
    }

    // Grows first when full, whatever the index. 0 <= index < size inserts
    // there and moves the later items up; any other index appends.
    void Insert(int index, T item) {
        if (size == Capacity()) AllocateMore();
        if (index >= 0 && index < size) {
            for (int i = size; i > index; --i) buffer[i] = std::move(buffer[i - 1]);
            buffer[index] = std::move(item);
            ++size;
        } else {
            Add(std::move(item));
        }
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    // First used slot equal to item; -1 when none.
    int IndexOf(const T& item) const {
        for (int i = 0; i < size; ++i)
            if (buffer[i] == item) return i;
        return -1;
    }

    // Removes the first used slot equal to item; false when none matched.
    bool Remove(const T& item) {
        const int i = IndexOf(item);
        if (i < 0) return false;
        RemoveAt(i);
        return true;
    }

    // Removes slot index, moving later items down and resetting the freed slot
    // to the empty value. Ignored outside 0 .. size-1.
    void RemoveAt(int index) {
        if (index < 0 || index >= size) return;
        --size;
        for (int i = index; i < size; ++i) buffer[i] = std::move(buffer[i + 1]);
        buffer[size] = T{};
    }

    // The last item, taken out (its slot reset to the empty value); the empty
    // value when the list is empty.
    T Pop() {
        if (size <= 0) return T{};
        --size;
        T item = std::move(buffer[size]);
        buffer[size] = T{};
        return item;
    }

    // Shrinks the buffer to exactly `size` slots (freeing it when empty) and
    // returns a copy of the items. A copy rather than the buffer itself, so
    // that growing the list later cannot leave the caller holding freed memory.
    std::vector<T> ToArray() {
        Trim();
        return buffer;
    }

    // Stable in-place sort of the used slots. comparer(left, right) returns an
    // int, positive when left belongs after right; equal items keep their order.
    template <class Compare>
    void Sort(Compare&& comparer) {
        const int count = size;
        int start = 0;
        bool changed = true;
        while (changed) {
            changed = false;
            for (int i = start; i < count - 1; ++i) {
                if (comparer(buffer[i], buffer[i + 1]) > 0) {
                    std::swap(buffer[i], buffer[i + 1]);
                    changed = true;
                } else if (!changed) {
                    // Everything before here is in order: the next pass can start
                    // one step before the first exchange.
                    start = i == 0 ? 0 : i - 1;
                }
            }
        }
    }

private:
    void AllocateMore() {
        const int capacity = Capacity();
        const int grown = capacity * 2 < 32 ? 32 : capacity * 2;
        std::vector<T> next(static_cast<std::size_t>(grown));
        if (size > 0)
            for (int i = 0; i < capacity; ++i) next[i] = std::move(buffer[i]);
        buffer.swap(next);
    }

    void Trim() {
        if (size <= 0) {
            Release();
        } else if (size < Capacity()) {
            std::vector<T> exact(static_cast<std::size_t>(size));
            for (int i = 0; i < size; ++i) exact[i] = std::move(buffer[i]);
            buffer.swap(exact);
        }
    }
};
