/*
 * Checks where the keyboard focus lands after a series of keys. Two tables of cases, one per table
 * layout, give the row's length, whether there is a pile, the starting item, the keys and the item
 * expected at the end. Each test feeds the keys one by one to ItemAfterKey and hands every result
 * back in as the next start. The focus is a plain item number held by the test, so no window is
 * needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/card.h"
#include "platform/key.h"
#include "ui/table_keys.h"

namespace {

using enum TKey;

// Items: the cards 0..n-1 of a row of n, then the pile at n. Nine cards to a
// grid row; the pile lies in the last place of grid row 3, column 8.
struct KeyCase {
    const char* what;
    // The pile's item number equals this count, so it shifts with the row: 3 cards put it at 3, 20
    // cards at 20.
    std::size_t rowCards;
    bool pile;
    int from;
    std::vector<TKey> keys;
    int to;
};

// With 32 cards the last grid row holds 27..31 in columns 0..4 and the pile in column 8. Card 24
// is in column 6, two columns from both 31 and the pile, hence the tie. The walk goes 0, 9, 10,
// 19, 20, 19, 18, 0, 20.
const KeyCase kCases[] = {
    {"Left from the pile reaches the last card", 3, true, 3, {Left}, 2},
    {"Left stops at the first card", 3, true, 3, {Left, Left, Left, Left, Left}, 0},
    {"Right from the last card reaches the pile", 3, true, 2, {Right}, 3},
    {"Right stops at the pile", 3, true, 3, {Right}, 3},
    {"Right stops at the last card without a pile", 3, false, 2, {Right}, 2},
    {"Home is the first card", 20, true, 17, {Home}, 0},
    {"End is the pile", 20, true, 4, {End}, 20},
    {"End is the last card without a pile", 20, false, 4, {End}, 19},
    {"Enter and Space stay", 20, true, 7, {Enter, Space}, 7},
    {"Down keeps the column", 20, true, 4, {Down}, 13},
    {"Down to a shorter grid row takes its nearest card", 20, true, 13, {Down}, 19},
    {"Down from the last grid row of cards reaches the pile", 20, true, 19, {Down}, 20},
    {"Down passes over empty grid rows to the pile", 3, true, 1, {Down}, 3},
    {"Down with nothing below stays", 3, false, 1, {Down}, 1},
    {"Up from the pile takes the nearest card above", 20, true, 20, {Up}, 19},
    {"Up passes over empty grid rows", 3, true, 3, {Up}, 2},
    {"Up keeps the column", 20, true, 19, {Up, Up}, 1},
    {"Up from the first grid row stays", 20, true, 1, {Up}, 1},
    {"Down beside the pile in its grid row takes the nearer", 30, true, 25, {Down}, 30},
    {"Down to the cards before the pile", 30, true, 22, {Down}, 29},
    {"A tie between a card and the pile goes left", 32, true, 24, {Down}, 31},
    {"Up from the pile beside cards in its grid row", 32, true, 32, {Up}, 26},
    {"A full row: Down into its last place", 36, false, 26, {Down}, 35},
    {"A full row: nothing below the last grid row", 36, false, 30, {Down}, 30},
    {"A walk round the table", 20, true, 0, {Down, Right, Down, Down, Up, Left, Home, End}, 20},
};

TEST(TableKeys, MoveTheFocusThroughRowGridAndPile) {
    for (const KeyCase& c : kCases) {
        const std::vector<Card> row(c.rowCards);
        int item = c.from;
        // One card in the deck is enough for a pile to exist; an empty deck takes it off the
        // table.
        for (const TKey key : c.keys) item = ItemAfterKey(key, item, {row, c.pile ? 1u : 0u});
        EXPECT_EQ(item, c.to) << c.what;
    }
}

// An upright table: six cards to a grid row, the pile in the last place of
// grid row 5, column 5. Up and Down move by its grid rows.
const KeyCase kUprightCases[] = {
    {"Down keeps the column six places on", 20, true, 4, {Down}, 10},
    {"Down to a shorter grid row takes its nearest card", 20, true, 15, {Down}, 19},
    {"Down from the last grid row of cards reaches the pile", 20, true, 19, {Down}, 20},
    {"Up from the pile takes the card above it", 30, true, 30, {Up}, 29},
    {"Up keeps the column", 20, true, 19, {Up, Up, Up}, 1},
    {"A full row: Down into its last place", 36, false, 29, {Down}, 35},
    {"Left and Right keep the row order", 20, true, 5, {Right, Right, Left}, 6},
};

TEST(TableKeys, UprightTableMovesByItsOwnGridRows) {
    for (const KeyCase& c : kUprightCases) {
        const std::vector<Card> row(c.rowCards);
        int item = c.from;
        for (const TKey key : c.keys) {
            // The geometry argument changes the vertical step from nine items to six, so Down from
            // 4 gives 10 here and 13 without it.
            item = ItemAfterKey(key, item, {row, c.pile ? 1u : 0u}, kPortraitTable);
        }
        EXPECT_EQ(item, c.to) << c.what;
    }
}

}  // namespace
