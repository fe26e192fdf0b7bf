#include "platform/paint_cycle.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A paint fills first and then runs OnPaint; a paint asked for from inside
// OnPaint runs nothing, and the window counts as dormant only outside a
// paint.
TEST(PaintCycle, APaintFillsRunsOnPaintOnceAndStaysAwakeWhileItRuns) {
    PaintCycle cycle;
    std::vector<std::string> steps;
    bool nestedRan = true;
    bool dormantInside = true;
    const bool ran = cycle.Paint([&] { steps.push_back(cycle.Painting() ? "fill" : "fill idle"); },
                                 [&] {
                                     steps.push_back("OnPaint");
                                     nestedRan = cycle.Paint([&] { steps.push_back("fill again"); },
                                                             [&] { steps.push_back("again"); });
                                     dormantInside = cycle.Dormant(true);
                                 });
    EXPECT_TRUE(ran);
    EXPECT_EQ(steps, (std::vector<std::string>{"fill", "OnPaint"}));
    EXPECT_FALSE(nestedRan);
    EXPECT_FALSE(dormantInside) << "a paint of a minimised window still draws";
    EXPECT_FALSE(cycle.Painting());
    EXPECT_TRUE(cycle.Dormant(true));
    EXPECT_FALSE(cycle.Dormant(false));
}

// A paint pays the paint owed; one asked for from inside OnPaint is owed
// again, and a paint refused there pays nothing.
TEST(PaintCycle, APaintPaysWhatIsOwedAndWhatOnPaintAsksForIsOwedAgain) {
    PaintCycle cycle;
    EXPECT_TRUE(cycle.PaintOwed()) << "a new client area owes its first paint";
    cycle.Paint([] {}, nullptr);
    EXPECT_FALSE(cycle.PaintOwed());
    cycle.OwePaint();
    cycle.Paint([] {},
                [&] {
                    cycle.OwePaint();
                    cycle.Paint([] {}, nullptr);
                });
    EXPECT_TRUE(cycle.PaintOwed());
}

// An error that no handler guard takes still ends the paint, so that the
// next one runs; with no OnPaint a paint only fills.
TEST(PaintCycle, EndsHoweverOnPaintEnds) {
    PaintCycle cycle;
    EXPECT_THROW(cycle.Paint([] {}, [] { throw std::logic_error("broken OnPaint"); }),
                 std::logic_error);
    EXPECT_FALSE(cycle.Painting());
    int fills = 0;
    EXPECT_TRUE(cycle.Paint([&] { ++fills; }, nullptr));
    EXPECT_EQ(fills, 1);
}

}  // namespace
