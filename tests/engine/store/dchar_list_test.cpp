#include "engine/store/dchar_list.h"
#include "engine/store/operation_stop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void appendRange(DCharList& list, int count) {
  for (int i = 0; i < count; ++i) list.Append(i);
}

TEST(DCharList, NewListIsEmptyUntilAnyAppendEvenOfZero) {
  DCharList list;
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.Cursor(), -1);
  list.Append(0);
  EXPECT_FALSE(list.IsEmpty());
  list.Rewind();
  EXPECT_EQ(list.Get(), 0);
}

TEST(DCharList, SecondChunkIsAllocatedByTheAppendAtIndex15000) {
  DCharList list;
  appendRange(list, DCharList::kChunkSize);
  EXPECT_EQ(list.AllocatedChunks(), 1u);
  list.Append(-7);
  EXPECT_EQ(list.AllocatedChunks(), 2u);
  EXPECT_EQ(list.Size(), 15001);

  list.Rewind();
  list.Skip(14999);
  EXPECT_EQ(list.Get(), 14999);
  list.Next();
  EXPECT_EQ(list.Get(), -7);
  list.Back(15000);
  EXPECT_EQ(list.Get(), 0);
}

TEST(DCharList, ClearReleasesEveryChunkAndEmptiesTheList) {
  DCharList list;
  list.Clear();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.AllocatedChunks(), 0u);

  appendRange(list, 15001);
  EXPECT_EQ(list.AllocatedChunks(), 2u);
  list.Clear();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.AllocatedChunks(), 0u);
  EXPECT_EQ(list.Cursor(), -1);
  list.Append(5);  // usable again from index 0
  list.Rewind();
  EXPECT_EQ(list.Get(), 5);
}

TEST(DCharList, TruncateReleasesTheChunksBeyondAndAppendsFromTheCut) {
  DCharList list;
  appendRange(list, 30001);  // three chunks
  list.Truncate(15001);      // index 15,000 stays in the second chunk
  EXPECT_EQ(list.Size(), 15001);
  EXPECT_EQ(list.Cursor(), 15000);
  EXPECT_EQ(list.AllocatedChunks(), 2u);
  list.Truncate(15000);
  EXPECT_EQ(list.AllocatedChunks(), 1u);
  list.Append(-7);  // allocates the second chunk again
  EXPECT_EQ(list.AllocatedChunks(), 2u);
  list.Rewind();
  list.Skip(14999);
  EXPECT_EQ(list.Get(), 14999);
  list.Next();
  EXPECT_EQ(list.Get(), -7);
}

TEST(DCharList, SwapExchangesValuesAndCursorsButNotLimits) {
  DCharList small(2);
  DCharList large;
  appendRange(large, 15001);
  large.Back(1);
  small.Append(9);
  small.Swap(large);
  EXPECT_EQ(small.Size(), 15001);
  EXPECT_EQ(small.Cursor(), 14999);
  EXPECT_EQ(small.AllocatedChunks(), 2u);
  EXPECT_EQ(large.Size(), 1);
  large.Rewind();
  EXPECT_EQ(large.Get(), 9);
  large.Append(std::vector<std::int32_t>(20000, 1));  // no limit came with the values
  kv_TakeStopReason();
  EXPECT_EQ(engine::guardOperation(7, [&] {
              small.Append(1);  // the limit of 2 values stayed with the list
              return 0;
            }),
            7);
  EXPECT_EQ(kv_TakeStopReason(), engine::StopReason::outOfMemory);
}

// A list truncated to n values is the list that held n values: its chunks
// beyond them are released and appends go on at index n.
TEST(DCharList, TruncatedListIsTheListAsItWasAtThatSize) {
  struct Case {
    int filled;
    int kept;
    std::size_t chunksKept;
  };
  for (const Case c : {Case{40000, 15001, 2}, Case{40000, 15000, 1}, Case{40000, 0, 0}, Case{10, 10, 1}}) {
    SCOPED_TRACE(c.kept);
    DCharList list;
    appendRange(list, c.filled);
    list.Truncate(c.kept);
    EXPECT_EQ(list.Size(), c.kept);
    EXPECT_EQ(list.IsEmpty(), c.kept == 0);
    EXPECT_EQ(list.AllocatedChunks(), c.chunksKept);
    list.Append(-1);
    EXPECT_EQ(list.Size(), c.kept + 1);
    list.Rewind();
    list.Skip(c.kept);
    EXPECT_EQ(list.Get(), -1);
    if (c.kept > 0) {
      list.Back(1);
      EXPECT_EQ(list.Get(), c.kept - 1) << "the values kept are untouched";
    }
  }
}

TEST(DCharList, AppendAfterMovingBackOverwritesAndContinuesFromThere) {
  DCharList list;
  appendRange(list, 4);  // 0 1 2 3
  list.Back(2);          // cursor on index 1
  list.Append(20);       // overwrites index 2
  list.Append(30);       // overwrites index 3
  list.Append(40);       // new index 4
  const int expected[] = {0, 1, 20, 30, 40};
  list.Rewind();
  for (int value : expected) {
    EXPECT_EQ(list.Get(), value);
    list.Next();
  }
  EXPECT_EQ(list.Size(), 5);
}

TEST(DCharList, AppendingARunEqualsAppendingItsValuesOneByOne) {
  std::vector<std::int32_t> run(40000);
  for (std::size_t i = 0; i < run.size(); ++i) run[i] = static_cast<std::int32_t>(i * 7);
  DCharList single;
  DCharList bulk;
  single.Append(-1);
  bulk.Append(-1);
  for (auto value : run) single.Append(value);
  bulk.Append(std::span(run).first(14000));  // ends just before the first chunk's end
  bulk.Append(std::span(run).subspan(14000));
  ASSERT_EQ(bulk.Size(), single.Size());
  EXPECT_EQ(bulk.AllocatedChunks(), 3u);
  single.Rewind();
  bulk.Rewind();
  for (std::int32_t i = 0; i < single.Size(); ++i, single.Next(), bulk.Next()) ASSERT_EQ(bulk.Get(), single.Get()) << i;
}

// What is derived from a list's values (the store's index) tells by the count
// of changes whether they still hold: every way of changing the values grows
// it, in both lists of a swap (the count never goes back), and moving the
// cursor does not.
TEST(DCharList, EveryChangeOfTheValuesAndNothingElseGrowsTheCountOfChanges) {
  struct Case {
    const char* what;
    void (*act)(DCharList& list, DCharList& other);
    bool changes;
  };
  const Case cases[] = {
      {"append a value", [](DCharList& list, DCharList&) { list.Append(7); }, true},
      {"append a run", [](DCharList& list, DCharList&) { list.Append(std::vector<std::int32_t>{1, 2}); }, true},
      {"overwrite after moving back", [](DCharList& list, DCharList&) { list.Back(2), list.Append(7); }, true},
      {"truncate", [](DCharList& list, DCharList&) { list.Truncate(2); }, true},
      {"clear", [](DCharList& list, DCharList&) { list.Clear(); }, true},
      {"swap", [](DCharList& list, DCharList& other) { list.Swap(other); }, true},
      {"swapped with", [](DCharList& list, DCharList& other) { other.Swap(list); }, true},
      {"move the cursor", [](DCharList& list, DCharList&) { list.Rewind(), list.Skip(3), list.Next(), list.Back(1); },
       false},
      {"truncate to its size", [](DCharList& list, DCharList&) { list.Truncate(list.Size()); }, false},
  };
  for (const Case& c : cases) {
    DCharList list;
    DCharList other;
    appendRange(list, 5);
    const std::uint64_t before = list.Changes();
    c.act(list, other);
    EXPECT_EQ(list.Changes() > before, c.changes) << c.what;
  }
}

TEST(DCharList, OutgrowingTheIndexRangeStopsTheEngineOperation) {
  kv_TakeStopReason();
  for (bool bulk : {false, true}) {
    DCharList list(3);
    const int result = engine::guardOperation(7, [&] {
      if (bulk) {
        list.Append(std::vector<std::int32_t>(4, 1));
      } else {
        appendRange(list, 3);  // the limit itself is fine
        list.Append(3);
      }
      return 0;
    });
    EXPECT_EQ(result, 7) << bulk;
    EXPECT_EQ(kv_TakeStopReason(), engine::StopReason::outOfMemory) << bulk;
  }
}

}  // namespace
