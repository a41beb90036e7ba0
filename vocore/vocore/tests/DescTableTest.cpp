// The descriptor table's one rule: the index and the kept class answers move
// with the lists, on every addition and on the clear.
#include <gtest/gtest.h>

#include "vocore/testing/IdClassDesc.h"
#include "vocore/vocore/VoDescTable.h"

namespace {

TEST(VoDescTable, IndexAndAnswersFollowEveryAddAndTheClear) {
  VoTest::IdClassDesc child(300, 301), parent(301, 33), twin(300, 36);
  VoDescTable table;
  ASSERT_EQ(table.Add(&child), VoDescTable::Kind::Item);
  // The answer kept before the parent came does not outlive its coming.
  EXPECT_EQ(table.IsSubclass(&child, 301), 0);
  table.Add(&parent);
  table.Add(&twin);
  EXPECT_EQ(table.IsSubclass(&child, 301), 1);
  const VoDescTable::Entry* entry = table.Find(300);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->first, &child);
  EXPECT_EQ(entry->count, 2);

  // After the clear nothing is found and nothing is answered from before it.
  table.Clear();
  EXPECT_TRUE(table.Empty());
  EXPECT_EQ(table.Find(300), nullptr);
  EXPECT_EQ(table.Find(301), nullptr);
  EXPECT_EQ(table.IsSubclass(&child, 301), 0);
}

}  // namespace
