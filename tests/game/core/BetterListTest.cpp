/*
 * Checks a growable list that exposes its buffer and its size separately, so that slots beyond the
 * size can hold leftovers. The tests follow that split: searching, iterating and sorting must stop
 * at the size, while removing, clearing, releasing and trimming each leave the buffer in a
 * different state. Growth is checked at the points where it could lose items, such as adding an
 * element of the list to itself or adding inside a loop. Sorting is compared with
 * std::stable_sort.
 */
#include "game/core/BetterList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

BetterList<int> ListOf(std::initializer_list<int> items) {
    BetterList<int> list;
    for (int i : items) list.Add(i);
    return list;
}

// Copies through the list's own iterators, so leftovers beyond the size do not appear in the
// result.
std::vector<int> Items(const BetterList<int>& list) {
    std::vector<int> out;
    for (int i : list) out.push_back(i);
    return out;
}

} // namespace

TEST(BetterList, GrowsToThirtyTwoThenDoublesKeepingItems) {
    BetterList<int> list;
    EXPECT_EQ(list.Capacity(), 0);
    list.Add(0);
    EXPECT_EQ(list.Capacity(), 32);
    for (int i = 1; i < 32; ++i) list.Add(i);
    EXPECT_EQ(list.Capacity(), 32);
    // The 33rd item no longer fits in 32 slots, so the capacity doubles to 64.
    list.Add(32);
    EXPECT_EQ(list.Capacity(), 64);
    ASSERT_EQ(list.size, 33);
    for (int i = 0; i < 33; ++i) EXPECT_EQ(list[i], i);
}

TEST(BetterList, AddingAnItemOfTheListItselfSurvivesGrowth) {
    BetterList<std::string> list;
    for (int i = 0; i < 32; ++i) list.Add("item " + std::to_string(i) + " long enough to live on the heap");
    // The value has to outlive the old buffer. A string on the heap makes a read after the move
    // show up, which a short one stored in place might hide.
    list.Add(list[0]);  // grows while the argument points into the old buffer
    ASSERT_EQ(list.size, 33);
    EXPECT_EQ(list[32], list[0]);
}

TEST(BetterList, InsertShiftsInsideAndAppendsOutside) {
    // Indexes 0 to 2 lie inside the three items and shift the rest up. Any other index, negative
    // ones included, appends.
    struct Case { int index; std::vector<int> expected; };
    const Case cases[] = {
        {0, {9, 1, 2, 3}},
        {1, {1, 9, 2, 3}},
        {2, {1, 2, 9, 3}},
        {3, {1, 2, 3, 9}},   // at size
        {-1, {1, 2, 3, 9}},
        {50, {1, 2, 3, 9}},
    };
    for (const Case& c : cases) {
        BetterList<int> list = ListOf({1, 2, 3});
        list.Insert(c.index, 9);
        EXPECT_EQ(Items(list), c.expected) << "index " << c.index;
    }
}

TEST(BetterList, InsertIntoFullBufferGrowsEvenForAnOutOfRangeIndex) {
    BetterList<int> list;
    for (int i = 0; i < 32; ++i) list.Add(i);
    // The full buffer must grow before the item is appended, whatever the index says.
    list.Insert(100, 99);
    EXPECT_EQ(list.Capacity(), 64);
    ASSERT_EQ(list.size, 33);
    EXPECT_EQ(list[32], 99);

    BetterList<int> empty;
    empty.Insert(5, 7);
    EXPECT_EQ(empty.Capacity(), 32);
    EXPECT_EQ(Items(empty), std::vector<int>{7});
}

TEST(BetterList, SearchesOnlyTheUsedSlots) {
    BetterList<int> list = ListOf({4, 5, 4});
    EXPECT_EQ(list.IndexOf(4), 0);
    EXPECT_EQ(list.IndexOf(5), 1);
    EXPECT_EQ(list.IndexOf(6), -1);

    list.Clear();  // the buffer still holds 4, 5, 4
    EXPECT_EQ(list.Capacity(), 32);
    // Clear resets the size and leaves the items, so a search over the whole buffer would still
    // find 5 in slot 1.
    EXPECT_EQ(list.buffer[1], 5);
    EXPECT_FALSE(list.Contains(5));
    EXPECT_EQ(list.IndexOf(4), -1);
    EXPECT_FALSE(list.Remove(4));

    BetterList<int> none;
    EXPECT_FALSE(none.Contains(0));
    EXPECT_EQ(none.IndexOf(0), -1);
    EXPECT_FALSE(none.Remove(0));
}

TEST(BetterList, RemovingResetsTheFreedSlot) {
    BetterList<std::string> list;
    for (const char* s : {"a", "b", "a", "c"}) list.Add(s);

    EXPECT_TRUE(list.Remove("a"));  // only the first match
    ASSERT_EQ(list.size, 3);
    EXPECT_EQ(list[0], "b");
    EXPECT_EQ(list[1], "a");
    EXPECT_EQ(list[2], "c");
    // The last item moved down from slot 3, which must be emptied or it would keep a second "c"
    // alive.
    EXPECT_EQ(list.buffer[3], "");

    list.RemoveAt(1);
    ASSERT_EQ(list.size, 2);
    EXPECT_EQ(list[1], "c");
    EXPECT_EQ(list.buffer[2], "");

    list.RemoveAt(list.size);  // ignored
    list.RemoveAt(-1);
    EXPECT_EQ(list.size, 2);

    EXPECT_EQ(list.Pop(), "c");
    EXPECT_EQ(list.size, 1);
    EXPECT_EQ(list.buffer[1], "");
    EXPECT_EQ(list.Pop(), "b");
    EXPECT_EQ(list.Pop(), "");  // empty: the empty value
    EXPECT_EQ(list.size, 0);

    BetterList<int> none;
    none.RemoveAt(0);
    EXPECT_EQ(none.Pop(), 0);
}

TEST(BetterList, ClearKeepsTheBufferReleaseDropsIt) {
    BetterList<int> list = ListOf({1, 2});
    list.Clear();
    EXPECT_EQ(list.size, 0);
    EXPECT_EQ(list.Capacity(), 32);
    list.Release();
    EXPECT_EQ(list.size, 0);
    EXPECT_EQ(list.Capacity(), 0);
    list.Add(3);  // usable again
    EXPECT_EQ(Items(list), std::vector<int>{3});
}

TEST(BetterList, ToArrayTrimsTheBufferToTheItems) {
    BetterList<int> list = ListOf({1, 2, 3});
    EXPECT_EQ(list.ToArray(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.Capacity(), 3);
    EXPECT_EQ(list.buffer, (std::vector<int>{1, 2, 3}));

    // Growth has a floor of 32: doubling the trimmed 3 would give only 6.
    list.Add(4);  // grows from the trimmed buffer
    EXPECT_EQ(list.Capacity(), 32);
    EXPECT_EQ(Items(list), (std::vector<int>{1, 2, 3, 4}));

    BetterList<int> cleared = ListOf({1});
    cleared.Clear();
    EXPECT_TRUE(cleared.ToArray().empty());
    EXPECT_EQ(cleared.Capacity(), 0);

    BetterList<int> none;
    EXPECT_TRUE(none.ToArray().empty());
}

TEST(BetterList, IterationRereadsTheSizeAtEachStep) {
    BetterList<int> list = ListOf({1});
    std::vector<int> seen;
    for (int v : list) {
        seen.push_back(v);
        // Starting from 1, each step appends the next number until 40 is in the list. The step at
        // 32 fills slot 33 and moves the buffer, so an iterator that kept a pointer or the old end
        // would fail here.
        if (v < 40) list.Add(v + 1);  // runs the list past 32: it grows mid-loop
    }
    ASSERT_EQ(seen.size(), 40u);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(seen[i], i + 1);

    const BetterList<int>& view = list;
    int sum = 0;
    for (const int& v : view) sum += v;
    EXPECT_GT(sum, 0);

    BetterList<int> none;
    for ([[maybe_unused]] int v : none) ADD_FAILURE();
}

TEST(BetterList, SortIsStable) {
    using Item = std::pair<int, int>;  // key, position in the input
    // Subtracting is enough as a comparison because the keys run from 0 to 5 and cannot overflow.
    const BetterList<Item>::CompareFunc byKey = [](const Item& l, const Item& r) { return l.first - r.first; };

    // Equal items keep their order; a comparer that finds everything equal moves nothing.
    BetterList<Item> same;
    for (int i = 0; i < 5; ++i) same.Add({0, i});
    same.Sort([](const Item&, const Item&) { return 0; });
    for (int i = 0; i < 5; ++i) EXPECT_EQ(same[i].second, i);

    // Against std::stable_sort on lists with many ties and on tiny lists.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        // 200 rounds over the counts 0 to 39 try each length five times, the empty and one-item
        // lists among them.
        const int count = round % 40;
        BetterList<Item> list;
        std::vector<Item> expected;
        for (int i = 0; i < count; ++i) {
            // Six keys for up to 39 items force ties, and the stored position makes a swap of two
            // equal keys visible.
            Item item{static_cast<int>(random() % 6), i};
            list.Add(item);
            expected.push_back(item);
        }
        list.Sort(byKey);
        std::stable_sort(expected.begin(), expected.end(),
                         [](const Item& l, const Item& r) { return l.first < r.first; });
        ASSERT_EQ(list.size, count);
        for (int i = 0; i < count; ++i) ASSERT_EQ(list[i], expected[i]) << "round " << round << " slot " << i;
    }
}

TEST(BetterList, SortLeavesSlotsBeyondTheSizeAlone) {
    BetterList<int> list = ListOf({3, 1, 2, 0});
    list.RemoveAt(3);  // slot 3 now holds the empty value 0
    // A marker smaller than the sorted items: if the sort took in slot 3, -5 would move to the
    // front.
    list.buffer[3] = -5;
    list.Sort([](int l, int r) { return l - r; });
    EXPECT_EQ(Items(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.buffer[3], -5);
}
