#include <gtest/gtest.h>

#include "card_scale_check.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/image_list.h"
#include "window_test_support.h"

namespace {

// At the screen's device pixel ratio: 100 % in most runs; the test command
// also runs it on screens of 125 %, 150 %, 175 % and 200 %.
TEST(CardScaleTest, TheCardsAreTheSheetOfTheScreensRatioOneToOneWithCleanBorders) {
    TForm form{*Application};
    form.SetClientWidth(300);
    form.SetClientHeight(150);
    ASSERT_TRUE(ShowAndWait(form));
    const TImageList images(form.PixelRatio());
    ExpectCardsOneToOneWithCleanBorders(form, images, 0x008000);
}

}  // namespace
