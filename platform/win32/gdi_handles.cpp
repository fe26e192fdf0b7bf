/*
 * Makes memory device contexts, throwing on failure, and fills rectangles with the stock DC brush,
 * leaving nothing to delete.
 */
#include "platform/win32/gdi_handles.h"

#include "platform/win32/windows_error.h"

MemoryDc NewMemoryDc() {
    MemoryDc dc(CreateCompatibleDC(nullptr));
    if (!dc) ThrowWindowsError("Cannot make a memory device context");
    return dc;
}

void FillSolid(HDC dc, const RECT& area, COLORREF color) {
    SetDCBrushColor(dc, color);
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}
