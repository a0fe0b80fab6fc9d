/*
 * Checks ActOnActs, which runs steps in order over one input record and one output record. It
 * returns the given output pointer together with the first error. Each step answers with a
 * StepAnswer of a go-on flag and an error. Mark builds steps that append "name:mark" to the output
 * trail, so the order of runs can be read back.
 */
#include "src/lib/maestro/act_on_acts.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/fault/plain_error.hpp"
#include "base/fault/raised.hpp"
#include "src/lib/error/error.hpp"

namespace {

struct In {
  std::string Name;
};
struct Out {
  std::vector<std::string> Trail;
};
using Steps = std::vector<maestro::Step<In, Out>>;

// A step that leaves its mark and answers as told.
maestro::Step<In, Out> Mark(std::string mark, bool goOn = true, fault::ErrorPtr err = nullptr) {
  // The lambda captures copies of mark, goOn and err, so each step answers the same way every time
  // it runs.
  return [=](const ctx::Context&, In& in, Out& out) {
    out.Trail.push_back(in.Name + ":" + mark);
    return maestro::StepAnswer{goOn, err};
  };
}

struct Outcome {
  std::shared_ptr<Out> given = std::make_shared<Out>();
  std::shared_ptr<Out> out;
  fault::ErrorPtr err;
  Outcome(const Steps& steps) {  // NOLINT: the table reads better without the type name
    auto in = std::make_shared<In>(In{"g"});
    // The input is named "g", so a step marked "a" leaves "g:a".
    std::tie(out, err) = maestro::ActOnActs(ctx::Background(), in, given, steps);
  }
};

TEST(ActOnActsTest, RunsEveryStepInOrder) {
  Outcome run({Mark("a"), Mark("b"), Mark("c")});
  EXPECT_EQ(run.out, run.given);
  EXPECT_EQ(run.err, nullptr);
  EXPECT_EQ(run.out->Trail, (std::vector<std::string>{"g:a", "g:b", "g:c"}));

  Outcome empty(Steps{});
  EXPECT_EQ(empty.out, empty.given);
  EXPECT_EQ(empty.err, nullptr);
}

TEST(ActOnActsTest, FirstErrorEndsTheRunUnchanged) {
  fault::ErrorPtr own = erro::N("cannot save");
  fault::ErrorPtr plain = fault::NewPlain("disk full");
  // The error is checked before the continue flag.
  for (bool goOn : {true, false}) {
    // Whether b says go on or stop, its error ends the run before c, and the output pointer is
    // still the one given.
    Outcome run({Mark("a"), Mark("b", goOn, own), Mark("c", true, plain)});
    EXPECT_EQ(run.err, own);
    EXPECT_EQ(run.out, run.given);
    EXPECT_EQ(run.out->Trail, (std::vector<std::string>{"g:a", "g:b"}));
  }
}

TEST(ActOnActsTest, StepSayingStopEndsTheRunWithoutError) {
  Outcome run({Mark("a", false), Mark("b")});
  EXPECT_EQ(run.err, nullptr);
  EXPECT_EQ(run.out->Trail, (std::vector<std::string>{"g:a"}));
}

struct CountStep {
  maestro::StepAnswer Act(const ctx::Context&, In& in, Out& out) const {
    out.Trail.push_back("counted " + in.Name);
    return {true, nullptr};
  }
};

TEST(ActOnActsTest, StepObjectsAreBoundByTheirAct) {
  // Bind wraps an object so that its Act method runs as a step, in line with the plain steps
  // around it.
  Outcome run({maestro::Bind(std::make_shared<CountStep>()), Mark("z")});
  EXPECT_EQ(run.out->Trail, (std::vector<std::string>{"counted g", "g:z"}));
}

TEST(ActOnActsTest, MissingRecordRaises) {
  EXPECT_THROW(maestro::ActOnActs(ctx::Background(), std::shared_ptr<In>(), std::make_shared<Out>(),
                                  Steps{}),
               fault::Raised);
}

}  // namespace
