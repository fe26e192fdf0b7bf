/*
 * Checks single frames of the fireworks pixel by pixel. The fixture shows the window and detaches
 * the timer handlers, so a frame appears only when a test calls SalutTimerTimer itself. Such a
 * call paints the night sky and the sparks at their current places and then moves them. The tests
 * cover the empty sky, spark colours and rounding, the status bar under the frames, and the return
 * of the table when the window system asks for a repaint.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstddef>
#include <vector>

#include "fireworks/particles.h"
#include "fireworks/vector.h"
#include "platform/qt/ellipse_cache.h"
#include "qt_native.h"
#include "screen_grab.h"
#include "victory_fixture.h"

namespace {

// A point of the table that no card or label covers.
constexpr int kTableX = 400;
// The row of three ends above y = 102, the label above y = 91, and the pile starts at x = 619.
constexpr int kTableY = 250;

class VictoryFramesTest : public VictoryTest {
protected:
    VictoryFramesTest() {
        Show();
        StopTheClock();
    }

    // A spark at `position` that moves (3, -2) a step, 4.57 across.
    void AddSpark(TVector position) {
        // Queued before Explode, which draws from these values; without them the fallback 0 would
        // give a different spark.
        random.Push({800, 300, 57, 0});
        Form1->Fireworks.Explode(1, position);
    }

    // The status bar as it shows now.
    static QImage StatusBarPicture() {
        return GrabClientArea(*Form1).copy(0, kClientHeight - TStatusBar::kHeight, kClientWidth,
                                           TStatusBar::kHeight);
    }
};

TEST_F(VictoryFramesTest, AnEmptySkyStillCoversTheWholeTableAtOnce) {
    // With nothing in flight, every pixel of the frame has to be sky, which makes the full count
    // below valid.
    ASSERT_TRUE(Form1->Fireworks.particles().empty());
    ASSERT_TRUE(Form1->Fireworks.shells().empty());
    Form1->SalutTimerTimer();
    const QImage sky = Sky(GrabClientArea(*Form1));
    EXPECT_EQ(CountPixels(sky, kNightSky), sky.width() * sky.height());
    // A point near the middle of card 0, to show that the frame covers the cards as well.
    EXPECT_EQ(sky.pixel(CardLeft(0) + 35, CardTop(0) + 48), qRgb(0, 48, 0));
}

TEST_F(VictoryFramesTest, EverySparkShowsInItsIndexColourWhereItWasBeforeTheStep) {
    // More sparks than colours, so that the colours come round again.
    for (int k = 0; k < 17; ++k) {
        // Steps of 40.5 keep sparks 4.57 wide apart, and the fractions put the rounding to the
        // test.
        AddSpark(TVector{20.0f + 40.5f * static_cast<float>(k),
                         150.25f + 30.0f * static_cast<float>(k % 3)});
    }
    // Copied before the tick, because the tick draws the sparks and then moves them.
    const std::vector<TParticle> before = Form1->Fireworks.particles();

    Form1->SalutTimerTimer();

    QImage expected(kClientWidth, kClientHeight - TStatusBar::kHeight, QImage::Format_RGB32);
    expected.fill(qRgb(0, 48, 0));
    QPainter painter(&expected);
    for (std::size_t i = 0; i < before.size(); ++i) {
        const TParticle& spark = before[i];
        // The far edge is truncated after the addition: from x = 60.5 it is 65.07, so 65, not 60 +
        // 4 = 64.
        DrawPlainEllipse(painter, static_cast<int>(spark.x), static_cast<int>(spark.y),
                         static_cast<int>(spark.x + spark.size),
                         static_cast<int>(spark.y + spark.size),
                         sparkColors[i % sparkColors.size()]);
    }
    painter.end();
    EXPECT_EQ(Sky(GrabClientArea(*Form1)), expected);
    EXPECT_EQ(Form1->Fireworks.particles()[0].x, before[0].x + 3.0f) << "then the sparks moved";
}

TEST_F(VictoryFramesTest, TheStatusBarStaysOnTopOfEveryFrame) {
    const QImage bar = StatusBarPicture();
    ASSERT_EQ(CountPixels(bar, kNightSky), 0);
    // The bar begins at y = 425. This spark starts inside it, and the next one straddles its upper
    // edge, reaching from 421 to 425.57.
    AddSpark(TVector{100.0f, 428.0f});
    AddSpark(TVector{460.0f, 421.0f});

    for (int tick = 0; tick < 3; ++tick) {
        Form1->SalutTimerTimer();
        // Compared right after the tick and again once events are handled, so a bar that is
        // overpainted and only later restored fails too.
        EXPECT_EQ(StatusBarPicture(), bar) << "tick " << tick;
        SettleEvents();
        EXPECT_EQ(StatusBarPicture(), bar) << "tick " << tick << ", events handled";
    }
}

TEST_F(VictoryFramesTest, AWindowSystemPaintShowsTheTableOnTheFadedColourTillTheNextFrame) {
    WinByClick();
    FinishTheFade();
    // Lets pending paints finish, since a late one would put the table back over the frame about
    // to be drawn.
    SettleEvents();
    Form1->ShellTimerTimer();
    Form1->SalutTimerTimer();
    ASSERT_EQ(PixelColor(GrabClientArea(*Form1), kTableX, kTableY), kNightSky);

    // As when the window comes back after being minimised.
    WindowOf(*Form1)->hide();
    Show();
    EXPECT_EQ(PixelColor(GrabClientArea(*Form1), kTableX, kTableY), kFadedTable);
    EXPECT_EQ(ScreenCardAt(CardLeft(1), CardTop(1)), CardImage(CardImageIndex(table[1])));

    Form1->SalutTimerTimer();
    EXPECT_EQ(PixelColor(GrabClientArea(*Form1), kTableX, kTableY), kNightSky);
}

}  // namespace
