#include <benchmark/benchmark.h>

#include "platform/card_sheet.h"
#include "platform/image_list.h"
#include "platform/win32/back_buffer.h"
#include "platform/win32/dpi.h"
#include "platform/win32/image_list_native.h"
#include "platform/win32/windows_api.h"

// Painting the cards of a full table (27 faces in three rows and nine
// backs) into a picture of the client area, at 100 % to 200 %. The cards
// are copied one to one from the sheet of the scale; for comparison, the
// double-size sheet shrunk with HALFTONE on every draw, as before sheets
// were drawn at every scale.

namespace {

constexpr int kClientWidth = 704;
constexpr int kClientHeight = 444;
constexpr int kFaces = 27;
constexpr int kBacks = 9;

UINT DpiOf(const benchmark::State& state) {
    return static_cast<UINT>(state.range(0) * 96 / 100);
}

// Card i of the table: its image and its logical top left corner.
struct TablePlace {
    int index;
    int x;
    int y;
};
TablePlace PlaceOf(int i) {
    return {i < kFaces ? i : 41, 76 * (i % 9) + 6, 101 * (i / 9) + 6};
}

void PrepareTarget(BackBuffer& target, UINT dpi) {
    target.Resize(DeviceFromLogical(kClientWidth, dpi), DeviceFromLogical(kClientHeight, dpi));
}

void BM_TableOneToOne(benchmark::State& state) {
    const UINT dpi = DpiOf(state);
    const double ratio = dpi / 96.0;
    const TImageList images(ratio);
    const TImageList::Native& sheet = images.GetNative();
    BackBuffer target;
    PrepareTarget(target, dpi);
    for (auto _ : state) {
        for (int i = 0; i < kFaces + kBacks; ++i) {
            const auto [index, x, y] = PlaceOf(i);
            sheet.PrepareFor(ratio);
            sheet.Draw(target.Dc(), DeviceFromLogical(x, dpi), DeviceFromLogical(y, dpi), index);
        }
        GdiFlush();
    }
}
BENCHMARK(BM_TableOneToOne)->Arg(100)->Arg(125)->Arg(150)->Arg(175)->Arg(200);

void BM_TableShrunkFromDoubleSizeEveryDraw(benchmark::State& state) {
    const UINT dpi = DpiOf(state);
    const TImageList images(2.0);
    const TImageList::Native& sheet = images.GetNative();
    // A copy of the double-size sheet to shrink from.
    BackBuffer source;
    source.Resize(sheet.SheetWidth(), sheet.SheetHeight());
    source.FinishGdiDrawing();
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            const TColor colour = sheet.SheetPixel(x, y);
            source.Row(y)[x] = (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
        }
    }
    BackBuffer target;
    PrepareTarget(target, dpi);
    for (auto _ : state) {
        for (int i = 0; i < kFaces + kBacks; ++i) {
            const auto [index, x, y] = PlaceOf(i);
            const TRect cell = SheetCell(index, 2.0);
            const int left = DeviceFromLogical(x, dpi);
            const int top = DeviceFromLogical(y, dpi);
            SetStretchBltMode(target.Dc(), HALFTONE);
            SetBrushOrgEx(target.Dc(), 0, 0, nullptr);
            StretchBlt(target.Dc(), left, top, DeviceFromLogical(x + 71, dpi) - left,
                       DeviceFromLogical(y + 96, dpi) - top, source.Dc(), cell.Left, cell.Top,
                       cell.Right - cell.Left, cell.Bottom - cell.Top, SRCCOPY);
        }
        GdiFlush();
    }
}
BENCHMARK(BM_TableShrunkFromDoubleSizeEveryDraw)->Arg(125)->Arg(150)->Arg(175);

// What a change of DPI costs once: the embedded sheet of the new scale
// decoded and made ready.
void BM_SheetForANewDpi(benchmark::State& state) {
    const double ratio = DpiOf(state) / 96.0;
    for (auto _ : state) {
        const TImageList images(ratio);
        benchmark::DoNotOptimize(&images);
    }
}
BENCHMARK(BM_SheetForANewDpi)->Arg(100)->Arg(125)->Arg(150)->Arg(175)->Arg(200)->Arg(110);

}  // namespace

BENCHMARK_MAIN();
