#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/play/commands.h"
#include "tools/play/session.h"

namespace play {
namespace {

// Stand-ins for the game: "step" counts its runs, "due K" holds from the K-th step on, "stuck" fails.
int steps_run = 0;

void AddStandIns() {
  AddCommand({"step", 0, 0, [](Context&, const std::vector<std::string>&) -> Outcome {
                ++steps_run;
                return {};
              }});
  AddCommand({"due", 1, 1, [](Context&, const std::vector<std::string>& a) -> Outcome {
                if (steps_run >= std::stoi(a[0])) return {};
                return "expected " + a[0] + " steps, there were " + std::to_string(steps_run);
              }});
  AddCommand({"stuck", 0, 0, [](Context&, const std::vector<std::string>&) -> Outcome {
                return std::string("expected a way through, there was none");
              }});
}

TEST(RetryTest, PlaysItsStepsUntilTheCheckHoldsAndNoMore) {
  AddStandIns();
  struct Case {
    std::vector<std::string> args;
    int steps;  // runs of "step" afterwards
    bool held;
    std::string told;  // a piece of the failure, when it failed
  };
  const Case cases[] = {
      {{"5", "due 0", "step"}, 0, true, ""},
      {{"5", "due 3", "step"}, 3, true, ""},
      {{"2", "due 3", "step"}, 2, false, "after 2 rounds: expected 3 steps, there were 2"},
      // A failing step ends its round only: the next round plays again from the first step.
      {{"4", "due 2", "step", "stuck", "step"}, 2, true, ""},
      {{"1", "due 9", "step", "stuck"}, 1, false, "round 1 stopped at \"stuck\": expected a way through"},
  };
  Session session(60, 0);
  for (const Case& c : cases) {
    steps_run = 0;
    Context context{session, {}};
    Outcome outcome = FindCommand("retry")->run(context, c.args);
    EXPECT_EQ(steps_run, c.steps) << c.args[1];
    EXPECT_EQ(!outcome, c.held) << c.args[1];
    if (outcome) {
      EXPECT_NE(outcome->find(c.told), std::string::npos) << *outcome;
    }
  }
}

// One way among several: its steps play once, only while the check fails, and it never fails itself.
TEST(RetryTest, UnlessPlaysItsStepsOnceWhileTheCheckFailsAndGoesOn) {
  AddStandIns();
  struct Case {
    std::vector<std::string> args;
    int steps;
  };
  const Case cases[] = {
      {{"due 0", "step", "step"}, 0},
      {{"due 5", "step", "step"}, 2},
      {{"due 5", "step", "stuck", "step"}, 1},
  };
  Session session(60, 0);
  for (const Case& c : cases) {
    steps_run = 0;
    Context context{session, {}};
    EXPECT_FALSE(FindCommand("unless")->run(context, c.args)) << c.args[0];
    EXPECT_EQ(steps_run, c.steps) << c.args[0];
  }
}

TEST(RetryTest, BadStepsAreABadScript) {
  AddStandIns();
  Session session(60, 0);
  Context context{session, {}};
  for (auto args : {std::vector<std::string>{"0", "due 0", "step"},
                    {"2", "due 0", "nosuch"},
                    {"2", "due 0", "step 1"},
                    {"2", "due 0", "\"open"}})
    EXPECT_THROW(FindCommand("retry")->run(context, args), BadScript) << args[2];
}

}  // namespace
}  // namespace play
