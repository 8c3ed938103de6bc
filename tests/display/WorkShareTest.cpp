// Sharing a job's parts between threads: every part of every job runs
// exactly once and its results are there when Run returns, however many
// helpers there are and however the jobs follow one another.

#include "display/WorkShare.h"

#include <gtest/gtest.h>

#include <vector>

namespace life {
namespace {

TEST(WorkShare, EveryPartOfEveryJobRunsOnceBeforeRunReturns) {
  for (int helpers : {0, 1, 3}) {
    WorkShare share(helpers);
    // Jobs of many sizes back to back, so helpers still busy with or waking
    // for one job meet the next.
    for (int job = 0; job < 300; ++job) {
      const int parts = 1 + job * 37 % 120;
      std::vector<int> runs(static_cast<std::size_t>(parts), 0);
      share.Run(parts, [&runs, job](int part) { runs[static_cast<std::size_t>(part)] += 1 + job; });
      for (int part = 0; part < parts; ++part) {
        ASSERT_EQ(runs[static_cast<std::size_t>(part)], 1 + job)
            << helpers << " helpers, job " << job << ", part " << part << " of " << parts;
      }
    }
  }
}

TEST(WorkShare, NoPartsAndNoJobsAreHarmless) {
  WorkShare share(2);
  bool ran = false;
  share.Run(0, [&ran](int) { ran = true; });
  EXPECT_FALSE(ran);
  WorkShare unused(2);  // stops its helpers without ever giving them work
}

}  // namespace
}  // namespace life
