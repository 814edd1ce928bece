/*
 * Checks that fingers, keyed by device and finger number, receive small ids starting at 1, and
 * that a lifted finger's id can be reused. -1 is the answer for a finger that has no id.
 */
#include "app/PointerIdMap.h"

#include <gtest/gtest.h>

using gorvo::app::PointerIdMap;

namespace {

TEST(PointerIdMap, FingersGetTheLowestFreeIdFromOne) {
  PointerIdMap map;
  EXPECT_EQ(map.Acquire(7, 0), 1);
  EXPECT_EQ(map.Acquire(7, 1), 2);
  EXPECT_EQ(map.Acquire(9, 0), 3) << "the same finger number on another device is another finger";
  EXPECT_EQ(map.Acquire(7, 1), 2) << "a finger already down keeps its id";
  EXPECT_EQ(map.Release(7, 0), 1);
  EXPECT_EQ(map.Find(7, 0), -1);
  EXPECT_EQ(map.Find(7, 1), 2);
  EXPECT_EQ(map.Acquire(7, 5), 1) << "a freed id is given again";
  EXPECT_EQ(map.Release(3, 3), -1) << "a finger that is not down";
}

TEST(PointerIdMap, ExtraFingersBeyondTheTableAreRefusedUntilOneLifts) {
  PointerIdMap map;
  for (int i = 0; i < PointerIdMap::kMaxFingers; ++i) EXPECT_EQ(map.Acquire(1, 100 + i), i + 1);
  EXPECT_EQ(map.Acquire(1, 999), -1);
  EXPECT_EQ(map.Find(1, 999), -1);
  map.Release(1, 104);
  // Finger 104 was the fifth to go down and held id 5, so the newcomer takes that gap.
  EXPECT_EQ(map.Acquire(1, 999), 5);
  map.Clear();
  EXPECT_EQ(map.Find(1, 100), -1);
  EXPECT_EQ(map.Acquire(1, 999), 1);
}

}  // namespace
