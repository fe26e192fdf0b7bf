#include "platform/web/picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace {

constexpr TColor kRed = 0x0000FF;
constexpr TColor kGreen = 0x008000;

int CountOf(const Picture& picture, TColor color) {
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.Pixel(x, y) == Picture::PixelOf(color)) ++count;
        }
    }
    return count;
}

Picture Blank(int width, int height) {
    Picture picture;
    picture.Resize(width, height);
    picture.Fill(0, 0, width, height, clWhite);
    return picture;
}

}  // namespace

// The canvas hands ImageData its pixels as they lie in memory: RGBA bytes.
TEST(Picture, LaysPixelsOutAsImageDataBytes) {
    Picture picture = Blank(1, 1);
    picture.Fill(0, 0, 1, 1, 0x00332211);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(picture.Pixels());
    EXPECT_EQ(bytes[0], 0x11);
    EXPECT_EQ(bytes[1], 0x22);
    EXPECT_EQ(bytes[2], 0x33);
    EXPECT_EQ(bytes[3], 0xFF);
}

struct FillCase {
    int left, top, right, bottom;
    int filled;
};

class PictureFill : public testing::TestWithParam<FillCase> {};

// Right and bottom are excluded; the picture's edges clip; a turned-round
// rectangle fills nothing.
TEST_P(PictureFill, FillsTheClippedRectangle) {
    Picture picture = Blank(10, 8);
    const FillCase& c = GetParam();
    picture.Fill(c.left, c.top, c.right, c.bottom, kRed);
    EXPECT_EQ(CountOf(picture, kRed), c.filled);
}

INSTANTIATE_TEST_SUITE_P(Rectangles, PictureFill,
                         testing::Values(FillCase{2, 1, 5, 3, 6}, FillCase{-5, -5, 2, 2, 4},
                                         FillCase{8, 6, 100, 100, 4},
                                         FillCase{-2147483647, 0, 2147483647, 1, 10},
                                         FillCase{5, 5, 2, 2, 0}, FillCase{10, 0, 20, 8, 0}));

// Long runs are filled in doubling copies of their start: every length
// ends exactly where it should, whatever its size against the copies.
TEST(Picture, LongRunsAreFilledExactly) {
    for (const int length : {15, 16, 17, 31, 32, 33, 100, 703, 1000}) {
        Picture picture = Blank(1010, 2);
        picture.Fill(3, 1, 3 + length, 2, kRed);
        EXPECT_EQ(CountOf(picture, kRed), length) << length;
        EXPECT_EQ(picture.Pixel(2, 1), Picture::PixelOf(clWhite)) << length;
        EXPECT_EQ(picture.Pixel(3, 1), Picture::PixelOf(kRed)) << length;
        EXPECT_EQ(picture.Pixel(2 + length, 1), Picture::PixelOf(kRed)) << length;
        EXPECT_EQ(picture.Pixel(3 + length, 1), Picture::PixelOf(clWhite)) << length;
    }
}

// A new or resized picture is opaque black throughout until drawn on.
TEST(Picture, ResizedPictureIsOpaqueBlack) {
    Picture picture;
    for (const auto& [width, height] : {std::pair{1, 1}, {7, 3}, {704, 444}, {33, 1}}) {
        picture.Resize(width, height);
        EXPECT_EQ(CountOf(picture, clBlack), width * height) << width << " x " << height;
        picture.Fill(0, 0, width, height, kGreen);
    }
}

// A spark: filled inside, outlined in black, within its square and the same
// from every side.
TEST(Picture, EllipseIsOutlinedFilledAndSymmetric) {
    Picture picture = Blank(20, 20);
    picture.Ellipse(4, 4, 14, 14, kRed, 1);
    EXPECT_EQ(picture.Pixel(9, 9), Picture::PixelOf(kRed));
    EXPECT_EQ(picture.Pixel(4, 9), Picture::PixelOf(clBlack));
    EXPECT_EQ(picture.Pixel(13, 9), Picture::PixelOf(clBlack));
    EXPECT_EQ(picture.Pixel(9, 4), Picture::PixelOf(clBlack));
    EXPECT_EQ(picture.Pixel(4, 4), Picture::PixelOf(clWhite));
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 18; ++x) {
            if (x < 4 || x >= 14 || y < 4 || y >= 14) {
                ASSERT_EQ(picture.Pixel(x, y), Picture::PixelOf(clWhite)) << x << "," << y;
            }
            ASSERT_EQ(picture.Pixel(x, y), picture.Pixel(17 - x, y)) << x << "," << y;
            ASSERT_EQ(picture.Pixel(x, y), picture.Pixel(y, x)) << x << "," << y;
        }
    }
}

// The outline is as wide as the pen, which grows with the pixel ratio.
TEST(Picture, EllipseOutlineIsAsWideAsThePen) {
    Picture thin = Blank(40, 40);
    thin.Ellipse(0, 0, 40, 40, kRed, 1);
    Picture thick = Blank(40, 40);
    thick.Ellipse(0, 0, 40, 40, kRed, 2);
    EXPECT_EQ(thin.Pixel(1, 20), Picture::PixelOf(kRed));
    EXPECT_EQ(thick.Pixel(1, 20), Picture::PixelOf(clBlack));
    EXPECT_EQ(thick.Pixel(2, 20), Picture::PixelOf(kRed));
}

// Tiny, empty and far-off ellipses: the fireworks draw all of them.
TEST(Picture, EllipseEdgeCases) {
    Picture picture = Blank(8, 8);
    picture.Ellipse(3, 3, 4, 4, kRed, 1);
    EXPECT_EQ(picture.Pixel(3, 3), Picture::PixelOf(clBlack));
    EXPECT_EQ(CountOf(picture, clBlack), 1);
    picture.Ellipse(5, 5, 5, 9, kRed, 1);
    picture.Ellipse(6, 6, 2, 2, kRed, 1);
    EXPECT_EQ(CountOf(picture, clBlack), 1);
    picture.Ellipse(-2147483647, -2147483647, 2147483647, 2147483647, kGreen, 1);
    EXPECT_EQ(picture.Pixel(0, 0), Picture::PixelOf(kGreen));
    picture.Ellipse(-50, -50, -10, -10, kRed, 1);
    picture.Ellipse(-4, -4, 4, 4, kRed, 1);
    EXPECT_EQ(picture.Pixel(0, 0), Picture::PixelOf(kRed));
}

// A card hanging over an edge of the picture is cut there.
TEST(Picture, CopyIsClippedAtTheEdges) {
    Picture source = Blank(4, 4);
    source.Fill(0, 0, 2, 2, kRed);
    source.Fill(2, 2, 4, 4, kGreen);
    Picture target = Blank(5, 5);
    target.Copy(source, 0, 0, 4, 4, -2, -2);
    EXPECT_EQ(target.Pixel(0, 0), Picture::PixelOf(kGreen));
    EXPECT_EQ(target.Pixel(2, 2), Picture::PixelOf(clWhite));
    EXPECT_EQ(CountOf(target, kGreen), 4);
    EXPECT_EQ(CountOf(target, kRed), 0);
    target.Copy(source, 2, 2, 2, 2, 4, 4);
    EXPECT_EQ(target.Pixel(4, 4), Picture::PixelOf(kGreen));
    EXPECT_EQ(CountOf(target, kGreen), 5);
    target.Copy(source, 0, 0, 4, 4, 5, 0);
    target.Copy(source, 0, 0, 4, 4, 0, -4);
    EXPECT_EQ(CountOf(target, kGreen), 5);
}
