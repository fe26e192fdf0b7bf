/*
 * Paints the table and turns clicks into moves. Painting and hit testing both take their positions
 * from Geometry(), so a click finds what was drawn there. Mouse releases go to Keyboard first,
 * while HandleClick picks the rule to run.
 */
#include <cstdint>

#include "game/card.h"
#include "game/game_state.h"
#include "game/rules.h"
#include "ui/form1.h"
#include "ui/table_geometry.h"

void TForm1::FormPaint() {
    PaintTable();
    Victory.TablePainted();
}

void TForm1::PaintTable() {
    const int rowCount = static_cast<int>(table.size());
    for (int i = 0; i < rowCount; ++i) {
        Canvas().Draw(CardLeft(i, Geometry()), CardTop(i, Geometry()), ImageList,
                      CardImageIndex(table[i]));
    }
    const int pileCount = static_cast<int>(deck.size());
    for (int j = 0; j < pileCount; ++j)
        Canvas().Draw(PileLeft(j, Geometry()), PileTop(j, Geometry()), ImageList, backImage);
    // Comes last so that the cue lies over the cards and the pile.
    Keyboard.PaintFocusCue();
}

void TForm1::FormMouseUp(TMouseButton Button, int X, int Y) {
    Keyboard.MouseUp(Button, X, Y);
}

void TForm1::HandleClick(TMouseButton button, std::int32_t x, std::int32_t y) {
    if (button != TMouseButton::mbLeft) {
        FinishMove(*this);
        return;
    }
    // The deck rectangle wins over any card that reaches into it.
    if (PointInRect(Geometry().deckRect, x, y)) {
        DrawFromDeck(*this);
        return;
    }
    const std::int32_t rowCount = static_cast<std::int32_t>(table.size());
    std::int32_t selectedIndex = -1;
    for (std::int32_t i = 0; i < rowCount; ++i) {
        if (PointInRect(CardRect(i, Geometry()), x, y)) {
            selectedIndex = i;
            // Where card rectangles overlap, the lowest index wins.
            break;
        }
    }
    // The first and the last card of the row are never removable.
    if (selectedIndex <= 0 || selectedIndex == rowCount - 1) return;
    TryRemove(*this, selectedIndex);
}
