#include "platform/win32/ellipse_stamps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/win32/back_buffer.h"
#include "win32_native.h"

namespace {

constexpr TColor kNightSky = 0x003000;

struct Oval {
    RECT area;
    TColor fill;
};

// Empty when both pictures hold the same pixels; else where they first differ.
std::string Difference(const BackBuffer& actual, const BackBuffer& expected) {
    actual.FinishGdiDrawing();
    for (int y = 0; y < expected.Height(); ++y) {
        for (int x = 0; x < expected.Width(); ++x) {
            if (actual.Row(y)[x] != expected.Row(y)[x]) {
                return "first difference at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return {};
}

// Stamps and GDI itself draw the same ovals on equal pictures.
void ExpectSamePixels(const std::vector<Oval>& ovals, int penWidth, int width, int height) {
    BackBuffer byGdi;
    BackBuffer byStamps;
    // Pictures like the form's, filled with the night sky.
    ResizeAndFill(byGdi, width, height, kNightSky);
    ResizeAndFill(byStamps, width, height, kNightSky);
    EllipseStamps stamps;
    for (const Oval& oval : ovals) {
        DrawGdiEllipse(byGdi.Dc(), oval.area, oval.fill, penWidth);
        stamps.Draw(byStamps, oval.area, oval.fill, penWidth);
    }
    EXPECT_EQ(Difference(byStamps, byGdi), "") << "pen " << penWidth;
}

TEST(EllipseStamps, GiveGdisPixelsWhereverTheyLandAndAtEveryPenWidth) {
    // The fireworks' sizes and colours, at random places that cross every
    // edge of the picture, over each other; flat and large ones as well.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(-20, 220);
    std::uniform_int_distribution<int> y(-20, 140);
    std::uniform_int_distribution<int> size(1, 12);
    const TColor colours[] = {0x0000FF, 0x00FFFF, 0xFFFFFF, 0x00FF00, 0xFF00FF, 0x000000};
    std::vector<Oval> ovals;
    for (int i = 0; i < 2000; ++i) {
        const int left = x(random);
        const int top = y(random);
        ovals.push_back(Oval{RECT{left, top, left + size(random), top + size(random)},
                             colours[static_cast<std::size_t>(i) % std::size(colours)]});
    }
    ovals.push_back(Oval{RECT{10, 60, 110, 64}, 0x0000FF});
    ovals.push_back(Oval{RECT{150, 10, 154, 110}, 0x00FFFF});
    ovals.push_back(Oval{RECT{20, 20, 84, 84}, 0xFFFFFF});
    ovals.push_back(Oval{RECT{-50, -50, 250, 150}, 0x00FF00});  // drawn by GDI
    for (const int penWidth : {1, 2, 3}) ExpectSamePixels(ovals, penWidth, 200, 120);
}

TEST(EllipseStamps, DrawNothingForAnEmptyAreaAndGdisPixelsForFarOffCorners) {
    ExpectSamePixels({{RECT{30, 30, 30, 40}, 0x0000FF},
                      {RECT{30, 30, 40, 29}, 0x0000FF},
                      {RECT{-(1 << 26), 10, -(1 << 26) + 5, 15}, 0x0000FF},
                      {RECT{(1 << 26), 10, (1 << 26) + 5, 15}, 0x0000FF}},
                     1, 64, 64);
}

TEST(EllipseStamps, KeepTheirMemoryWithinTheBudget) {
    BackBuffer picture;
    ResizeAndFill(picture, 64, 64, kNightSky);
    EllipseStamps stamps;
    std::size_t most = 0;
    // Every colour is a stamp of its own.
    for (TColor colour = 0; colour < 600; ++colour) {
        stamps.Draw(picture, RECT{0, 0, 64, 64}, colour * 4099, 1);
        most = std::max(most, stamps.StampBytes());
    }
    EXPECT_GT(most, EllipseStamps::kStampBudget / 2) << "the budget was reached";
    EXPECT_LE(most, EllipseStamps::kStampBudget);
}

}  // namespace
