#include "platform/form.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "event_wait.h"
#include "platform/application.h"
#include "platform/card_sheet.h"
#include "platform/exception.h"
#include "platform/image_list.h"
#include "platform/menu.h"
#include "platform/web/form_native.h"
#include "platform/web/image_list_native.h"

namespace {

constexpr TColor kTable = 0x008000;
constexpr TColor kRed = 0x0000FF;

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
}

// A PNG's own pixels as RGBA rows, decoded apart from the layer.
struct PngPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgba;
};
PngPixels DecodedPng(const std::string& path) {
    const std::vector<std::uint8_t> png = ReadFile(path);
    PngPixels decoded;
    int channels = 0;
    stbi_uc* rgba = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &decoded.width,
                                          &decoded.height, &channels, 4);
    decoded.rgba.resize(static_cast<std::size_t>(decoded.width) * decoded.height);
    std::memcpy(decoded.rgba.data(), rgba, decoded.rgba.size() * 4);
    stbi_image_free(rgba);
    return decoded;
}

Picture DecodedSheet(const std::string& path) {
    PngPixels decoded = DecodedPng(path);
    Picture sheet;
    sheet.Adopt(std::move(decoded.rgba), decoded.width, decoded.height);
    return sheet;
}

std::uint32_t Shown(const TForm& form, int x, int y) {
    return form.GetNative().Shown().Pixel(x, y);
}

class WebForm : public testing::Test {
protected:
    WebForm() {
        form.SetClientWidth(100);
        form.SetClientHeight(80);
        form.SetColor(kTable);
    }

    TForm form{*Application};
};

}  // namespace

// The picture is composed at the device ratio the page reports (1 under
// node), at the size the form has when it is shown: a paint fills it with
// the form colour and runs OnPaint.
TEST_F(WebForm, ShowPaintsColourAndOnPaint) {
    int paints = 0;
    form.OnPaint = [&] {
        ++paints;
        form.Canvas().SetBrushColor(kRed);
        form.Canvas().FillRect(TRect{10, 10, 20, 20});
    };
    form.Show();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(form.GetNative().Shown().Width(), 100);
    EXPECT_EQ(form.GetNative().Shown().Height(), 80);
    EXPECT_EQ(Shown(form, 0, 0), Picture::PixelOf(kTable));
    EXPECT_EQ(Shown(form, 15, 15), Picture::PixelOf(kRed));
    form.Repaint();
    EXPECT_EQ(paints, 2);
    // A shown form's picture follows its size at once.
    form.SetClientHeight(30);
    EXPECT_EQ(form.GetNative().Shown().Height(), 30);
}

// Drawing outside a paint stays in the picture until a paint is asked for; a
// new colour asks for one once the current event has been handled.
TEST_F(WebForm, ColourChangeRepaintsAfterTheEvent) {
    int paints = 0;
    form.OnPaint = [&] { ++paints; };
    form.Show();
    form.Canvas().SetBrushColor(kRed);
    form.Canvas().FillRect(TRect{0, 0, 5, 5});
    EXPECT_EQ(Shown(form, 2, 2), Picture::PixelOf(kRed));
    form.SetColor(clBlack);
    EXPECT_EQ(paints, 1);
    ASSERT_TRUE(WaitForEvents([&] { return paints == 2; }));
    EXPECT_EQ(Shown(form, 2, 2), Picture::PixelOf(clBlack));
}

// A hidden form paints nothing; Repaint while shown paints at once.
TEST_F(WebForm, HiddenFormDoesNotPaint) {
    int paints = 0;
    form.OnPaint = [&] { ++paints; };
    form.Repaint();
    form.SetColor(kRed);
    WaitForEvents([] { return false; }, 20);
    EXPECT_EQ(paints, 0);
    EXPECT_FALSE(form.Visible());
}

// While the page is hidden nothing is composed: a paint asked for, a new
// colour and drawing outside a paint all wait or are dropped; back in view
// the window is painted as it is then.
TEST_F(WebForm, HiddenPageComposesNothingAndIsPaintedWhenBack) {
    int paints = 0;
    form.OnPaint = [&] { ++paints; };
    form.Show();
    ASSERT_EQ(paints, 1);
    form.GetNative().PageVisibilityChanged(false);
    form.Repaint();
    form.SetColor(kRed);
    form.Canvas().SetBrushColor(clBlack);
    form.Canvas().FillRect(TRect{0, 0, 5, 5});
    WaitForEvents([] { return false; }, 20);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(Shown(form, 2, 2), Picture::PixelOf(kTable));
    form.GetNative().PageVisibilityChanged(true);
    ASSERT_TRUE(WaitForEvents([&] { return paints == 2; }));
    EXPECT_EQ(Shown(form, 2, 2), Picture::PixelOf(kRed));
}

// The outer size counts the page's frame, caption bar and, once the form
// has one, the menu bar: the fireworks start their shells below it.
TEST_F(WebForm, OuterSizeCountsTheShell) {
    using Shell = TForm::Native;
    EXPECT_EQ(form.Width(), 100 + 2 * Shell::kBorder);
    EXPECT_EQ(form.Height(), 80 + 2 * Shell::kBorder + Shell::kCaptionHeight);
    TMainMenu menu(form);
    EXPECT_EQ(form.Height(),
              80 + 2 * Shell::kBorder + Shell::kCaptionHeight + Shell::kMenuBarHeight);
}

// A card lands on the picture as the sheet's cell, pixel for pixel, and
// cut at the client area's edge.
TEST_F(WebForm, CardsAreTheSheetsCells) {
    const double scale = SheetScaleFor(form.PixelRatio());
    const std::string name = "/" + SheetFileName(scale);
    PngPixels drawn = DecodedPng(std::string(ORLENA_RESOURCES_DIR) + name);
    TImageList images(std::make_unique<TImageList::Native>(std::move(drawn.rgba), drawn.width,
                                                           drawn.height, scale, name));
    form.OnPaint = [&] {
        form.Canvas().Draw(3, 2, images, 41);
        form.Canvas().Draw(60, 40, images, 0);
    };
    form.Show();
    const Picture sheet = DecodedSheet(std::string(ORLENA_RESOURCES_DIR) + name);
    const TRect back = SheetCell(41, scale);
    // The back at (3, 2) lies under the ace at (60, 40), and both are cut
    // at the client area's edges.
    const TRect ace = SheetCell(0, scale);
    for (int y = 2; y < 80; ++y) {
        for (int x = 3; x < 74; ++x) {
            const bool onAce = x >= 60 && y >= 40;
            const std::uint32_t expected = onAce ? sheet.Pixel(ace.Left + x - 60, ace.Top + y - 40)
                                                 : sheet.Pixel(back.Left + x - 3, back.Top + y - 2);
            ASSERT_EQ(Shown(form, x, y), expected) << x << "," << y;
        }
    }
    EXPECT_EQ(Shown(form, 99, 79), sheet.Pixel(ace.Left + 39, ace.Top + 39));
    EXPECT_EQ(Shown(form, 2, 1), Picture::PixelOf(kTable));
}

// A sheet of the wrong size is a clear error that names it.
TEST(WebImageList, SheetOfTheWrongSizeIsAnException) {
    PngPixels small = DecodedPng(std::string(ORLENA_RESOURCES_DIR) + "/cards.png");
    try {
        TImageList::Native sheet(std::move(small.rgba), small.width, small.height, 2,
                                 "cards@2x.webp");
        FAIL() << "a 1x sheet served as the 2x one";
    } catch (const Exception& error) {
        EXPECT_NE(std::string(error.what()).find("cards@2x.webp"), std::string::npos);
    }
}
