#include "platform/card_sheet.h"

#include "game/card.h"
#include "platform/exception.h"
#include "platform/image_list.h"

namespace {

int SheetWidth(int scale) {
    return TImageList::kImageWidth * TImageList::kSheetColumns * scale;
}

int SheetHeight(int scale) {
    return TImageList::kImageHeight * TImageList::kSheetRows * scale;
}

std::string SizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

int SheetScaleFor(double devicePixelRatio) {
    return devicePixelRatio > 1.0 ? 2 : 1;
}

TRect SheetCell(int index, int scale) {
    if (index < 0 || index >= kImageCount) {
        throw Exception("Card image index " + std::to_string(index) +
                        " is out of range; valid indexes are 0.." +
                        std::to_string(kImageCount - 1) + ".");
    }
    const int width = TImageList::kImageWidth * scale;
    const int height = TImageList::kImageHeight * scale;
    const int left = (index % TImageList::kSheetColumns) * width;
    const int top = (index / TImageList::kSheetColumns) * height;
    return TRect{left, top, left + width, top + height};
}

void CheckSheetSize(int width, int height, int scale, const std::string& source) {
    if (width == SheetWidth(scale) && height == SheetHeight(scale)) return;
    throw Exception("The card images in \"" + source + "\" are " + SizeText(width, height) +
                    " pixels; expected " + SizeText(SheetWidth(scale), SheetHeight(scale)) +
                    " pixels.");
}

std::string UnreadableSheetMessage(const std::string& source, const std::string& reason,
                                   int scale) {
    return "Cannot read the card images from \"" + source + "\" (" + reason +
           "); expected a picture of " + SizeText(SheetWidth(scale), SheetHeight(scale)) +
           " pixels.";
}
