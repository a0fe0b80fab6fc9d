/*
 * Checks mae_kit::Run with steps that count their calls and each append one message, so a test can
 * see which steps ran and what survives after a stop.
 */
#include "src/srv/mae_kit/run.hpp"

#include <gtest/gtest.h>

#include <string>

#include "src/dat/maes/display_weather_forecast_mae_out.hpp"
#include "src/lib/error/error.hpp"

namespace {

using Out = maes::DisplayWeatherForecastMaeOut;
using In = maes::DisplayWeatherForecastMaeIn;
using RunStep = maestro::Step<In, Out>;

RunStep runWriting(std::string title, bool goOn, bool fail, int& calls) {
  return [title, goOn, fail, &calls](const ctx::Context&, In&, Out& out) -> maestro::StepAnswer {
    ++calls;
    out.Extra.Messages.push_back(std::make_shared<message::Message>(message::Message{title, "", ""}));
    // goOn decides whether the run continues, and fail attaches an error named after the step.
    return {goOn, fail ? erro::N("failed at " + title) : nullptr};
  };
}

TEST(RunTest, TheFirstErrorEndsTheRunAndKeepsWhatEarlierStepsWrote) {
  int calls = 0;
  auto in = std::make_shared<In>();
  auto [out, err] = mae_kit::Run<Out>(
      ctx::Background(), in,
      {runWriting("a", true, false, calls), runWriting("b", true, true, calls),
       runWriting("c", true, false, calls)});
  ASSERT_NE(err, nullptr);
  EXPECT_EQ(erro::As(err)->Text, "failed at b");
  // Step c never ran: the error at b ends the run after two calls, yet both messages written so
  // far remain.
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(out->Success);
  EXPECT_EQ(out->In, in);
  EXPECT_EQ(out->Ctx, &ctx::Background());
  ASSERT_EQ(out->Extra.Messages.size(), 2u);
}

TEST(RunTest, AStepThatStopsWithoutErrorStillSucceeds) {
  int calls = 0;
  auto [out, err] = mae_kit::Run<Out>(
      ctx::Background(), std::make_shared<In>(),
      {runWriting("a", false, false, calls), runWriting("b", true, false, calls)});
  EXPECT_EQ(err, nullptr);
  // A step that answers false without an error stops the run, and the run still counts as a
  // success.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(out->Success);
}

}  // namespace
