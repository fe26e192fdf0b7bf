/*
 * Checks that EllipseCache draws the same pixels as plain QPainter ellipses. Each test paints the
 * same ovals on equal surfaces, once through the cache and once through DrawReference, and
 * Difference names the first pixel that departs. The parameterised tests vary the pixel ratio, the
 * painter's state and the oval's size; the last test watches the memory held by stamps while many
 * colours go by.
 */
#include "platform/qt/ellipse_cache.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QSize>
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fireworks/victory_sequence.h"
#include "game/color.h"

namespace {

constexpr TColor kNightSky = 0x003000;

// Right and bottom lie one past the last pixel: left 10 and right 11 make an oval one pixel wide,
// left 10 and right 10 an empty one.
struct Oval {
    int left;
    int top;
    int right;
    int bottom;
    TColor fill;
};

// The client surface's picture: RGB32 at the given pixel ratio.
QImage Surface(QSize size, qreal ratio) {
    // The image is sized in device pixels while painters use logical ones: 90 x 70 at ratio 2
    // gives 180 x 140.
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(RedOf(kNightSky), GreenOf(kNightSky), BlueOf(kNightSky)));
    return image;
}

// The ellipse as QPainter draws it for the canvas, stamps aside.
void DrawReference(QPainter& painter, const Oval& oval) {
    if (oval.right <= oval.left || oval.bottom <= oval.top) return;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(RedOf(oval.fill), GreenOf(oval.fill), BlueOf(oval.fill)));
    // The one-pixel outline reaches one pixel beyond the QRect's width and height, hence the extra
    // 1: left 10 and right 20 give a width of 9, and the outline ends on pixel 19.
    painter.drawEllipse(
        QRect(oval.left, oval.top, oval.right - oval.left - 1, oval.bottom - oval.top - 1));
}

using PainterSetup = std::function<void(QPainter&)>;

// The surface comes by value and QImage copies on write, so a caller can pass the same blank
// picture to both drawings.
QImage DrawnByReference(QImage surface, const std::vector<Oval>& ovals,
                        const PainterSetup& setup = {}) {
    QPainter painter(&surface);
    if (setup) setup(painter);
    for (const Oval& oval : ovals) DrawReference(painter, oval);
    return surface;
}

// The cache belongs to the caller, so its stamps can carry over from one call to the next.
QImage DrawnByCache(QImage surface, const std::vector<Oval>& ovals, EllipseCache& cache,
                    const PainterSetup& setup = {}) {
    QPainter painter(&surface);
    if (setup) setup(painter);
    for (const Oval& oval : ovals) {
        cache.Draw(painter, oval.left, oval.top, oval.right, oval.bottom, oval.fill);
    }
    return surface;
}

// Empty when both pictures hold the same bytes; else where they first differ.
std::string Difference(const QImage& actual, const QImage& expected) {
    // Must come first: the loops below use the size of one picture to read both.
    if (actual.size() != expected.size() || actual.format() != expected.format()) {
        return "the pictures differ in size or format";
    }
    for (int y = 0; y < actual.height(); ++y) {
        const auto* got = reinterpret_cast<const std::uint32_t*>(actual.constScanLine(y));
        const auto* want = reinterpret_cast<const std::uint32_t*>(expected.constScanLine(y));
        // Whole rows are compared first; only a row that differs is searched pixel by pixel.
        if (std::memcmp(got, want, sizeof(std::uint32_t) * actual.width()) == 0) continue;
        for (int x = 0; x < actual.width(); ++x) {
            if (got[x] != want[x]) {
                std::ostringstream out;
                out << std::hex << "device pixel (" << std::dec << x << ", " << y << ") is 0x"
                    << std::hex << got[x] << ", plain drawing gives 0x" << want[x];
                return out.str();
            }
        }
    }
    return {};
}

// Thousands of overlapping ellipses of the fireworks' colours and more: most
// of sizes 0..10, some around the largest stamp, some empty or inverted,
// strewn past every edge of a `surface`-sized picture, plus a few far off.
std::vector<Oval> BusyFrame(QSize surface) {
    std::vector<TColor> colours(sparkColors.begin(), sparkColors.end());
    colours.push_back(clWhite);
    colours.push_back(clBlack);
    // The fixed seed repeats the same frame on each run, so a failure can be reproduced.
    std::mt19937 random(20240607);
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // On average, one side in ten is empty or inverted, one lies around the largest stamp, one
    // runs from 11 to just below that, and seven are 1 to 10.
    const auto side = [&] {
        switch (between(0, 9)) {
            case 0:
                return between(-3, 0);
            case 1:
                return between(EllipseCache::kLargestStamp - 2, EllipseCache::kLargestStamp + 6);
            case 2:
                return between(11, EllipseCache::kLargestStamp - 3);
            default:
                return between(1, 10);
        }
    };
    std::vector<Oval> ovals;
    for (int i = 0; i < 4000; ++i) {
        const int left = between(-80, surface.width() + 10);
        const int top = between(-80, surface.height() + 10);
        ovals.push_back({left, top, left + side(), top + side(), colours[i % colours.size()]});
    }
    // The margin of 8 keeps the far edge within int: INT_MAX - 8 + 5 is still INT_MAX - 3.
    for (const int far : {-(1 << 20), (1 << 20), INT_MIN + 8, INT_MAX - 8}) {
        ovals.push_back({far, 10, far + 5, 15, clWhite});
        ovals.push_back({10, far, 15, far + 5, clWhite});
    }
    return ovals;
}

// The setup is applied to both painters before they draw; an empty one leaves them as they are.
struct FrameCase {
    const char* name;
    qreal ratio;
    PainterSetup setup;
    // Whether stamps are drawn here or the cache draws everything plainly.
    bool stamped;
};

// GoogleTest finds this by argument-dependent lookup and shows the name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const FrameCase& frame, std::ostream* out) {
    *out << frame.name;
}

class BusyFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(BusyFrameTest, CachedFrameEqualsPlainFrameByteForByte) {
    const FrameCase& frame = GetParam();
    const QSize size(90, 70);
    const std::vector<Oval> ovals = BusyFrame(size);
    EllipseCache cache;

    const QImage cached = DrawnByCache(Surface(size, frame.ratio), ovals, cache, frame.setup);
    const QImage plain = DrawnByReference(Surface(size, frame.ratio), ovals, frame.setup);

    EXPECT_EQ(Difference(cached, plain), "");
    // Equal pictures alone would not tell whether stamps were used at all. The memory they take
    // does: it must be above 0 at ratios 1, 2 and 3 and stay 0 at 1.5 or with a changed painter.
    EXPECT_EQ(cache.StampBytes() > 0, frame.stamped);
}

// The last argument turns each case's name into part of the test's name, so the names must be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    PixelRatiosAndPainterStates, BusyFrameTest,
    ::testing::Values(
        FrameCase{"Ratio1", 1.0, {}, true}, FrameCase{"Ratio2", 2.0, {}, true},
        FrameCase{"Ratio3", 3.0, {}, true}, FrameCase{"FractionalRatio", 1.5, {}, false},
        FrameCase{"Antialiased", 1.0,
                  [](QPainter& painter) { painter.setRenderHint(QPainter::Antialiasing); }, false},
        FrameCase{"Translated", 1.0, [](QPainter& painter) { painter.translate(0.5, 0.25); },
                  false},
        FrameCase{"HalfOpaque", 1.0, [](QPainter& painter) { painter.setOpacity(0.5); }, false},
        FrameCase{"Xor", 1.0,
                  [](QPainter& painter) {
                      // The result of this mode depends on the pixels already there, so copying
                      // finished pixels over them would give another picture.
                      painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
                  },
                  false}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

// The outline of a flat ellipse reaches well past its rectangle, so a stamp
// cropped too tightly loses pixels; every stamped size is checked alone.
class StampSizeTest : public ::testing::TestWithParam<qreal> {};

TEST_P(StampSizeTest, EveryStampedSizeMatchesPlainDrawing) {
    const QSize size(100, 100);
    const QImage blank = Surface(size, GetParam());
    // One cache serves all the sizes, so a stamp returned for the wrong width or height would show
    // up as a difference too.
    EllipseCache cache;
    for (int width = 1; width <= EllipseCache::kLargestStamp; ++width) {
        for (int height = 1; height <= EllipseCache::kLargestStamp; ++height) {
            // Starting at 16 leaves blank pixels to the left and above, where an outline reaching
            // past its rectangle can be seen.
            const std::vector<Oval> oval{{16, 16, 16 + width, 16 + height, 0x00FFFF}};
            const std::string difference =
                Difference(DrawnByCache(blank, oval, cache), DrawnByReference(blank, oval));
            ASSERT_EQ(difference, "") << width << " x " << height;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, StampSizeTest, ::testing::Values(1.0, 2.0));

TEST(EllipseCacheTest, EmptyRectanglesDrawNothingAndAThinOneDrawsAsPlain) {
    const struct {
        Oval oval;
        bool draws;
    } cases[] = {
        {{10, 10, 10, 20, clWhite}, false},  // no width
        {{10, 10, 4, 20, clWhite}, false},   // right left of left
        {{10, 10, 20, 10, clWhite}, false},  // no height
        {{10, 10, 20, 3, clWhite}, false},   // bottom above top
        {{10, 10, 11, 20, clWhite}, true},   // one pixel wide
        {{10, 10, 20, 11, clWhite}, true},   // one pixel high
    };
    for (const auto& [oval, draws] : cases) {
        SCOPED_TRACE(::testing::Message()
                     << oval.left << ", " << oval.top << ", " << oval.right << ", " << oval.bottom);
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage blank = Surface(QSize(32, 32), ratio);
            EllipseCache cache;
            const QImage cached = DrawnByCache(blank, {oval}, cache);
            EXPECT_EQ(Difference(cached, DrawnByReference(blank, {oval})), "");
            // Two drawings that both wrongly drew nothing would still match, so the picture is
            // also compared with the blank one.
            EXPECT_EQ(cached != blank, draws);
        }
    }
}

TEST(EllipseCacheTest, ManyColoursStayWithinTheBudgetAndStillMatch) {
    const QSize size(80, 80);
    std::vector<Oval> ovals;
    // Each oval gets a colour of its own: 1 gives 0x010203, 2 gives 0x020406. The offset runs from
    // 0 to 7 and starts over, so the ovals overlap without all lying on the same spot.
    for (TColor colour = 0; colour < 300; ++colour) {
        const int shift = static_cast<int>(colour % 8);
        ovals.push_back({shift, shift, shift + EllipseCache::kLargestStamp,
                         shift + EllipseCache::kLargestStamp, colour * 0x010203u});
    }
    EllipseCache cache;
    QImage cached = Surface(size, 2.0);
    {
        // The inner block ends this painter before the picture is compared.
        QPainter painter(&cached);
        for (const Oval& oval : ovals) {
            cache.Draw(painter, oval.left, oval.top, oval.right, oval.bottom, oval.fill);
            // Checked after each oval, since an excess midway might be gone again by the end.
            ASSERT_LE(cache.StampBytes(), EllipseCache::kStampBudget);
        }
    }
    EXPECT_EQ(Difference(cached, DrawnByReference(Surface(size, 2.0), ovals)), "");
}

}  // namespace
