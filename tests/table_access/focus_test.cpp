/*
 * Checks that the keyboard focus on the card table stays on a sensible item while the rules change
 * the row and the deck, that mouse points map to the same items, and that the focus cue fits
 * around its item. The fixture puts cards straight into the global deck and table, sets the focus
 * and activates the focused item through the real rules. Each look at the focus passes the row and
 * deck size as they are then, so a test sees where the focus lands after a move without telling it
 * of the move.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/card.h"
#include "game/game_state.h"
#include "game/rules.h"
#include "recording_game_window.h"
#include "scripted_random.h"
#include "ui/announcements.h"
#include "ui/table_focus.h"
#include "ui/table_geometry.h"
#include "ui/table_items.h"

namespace {

// Gives distinct cards, suit by suit with ranks rising from 0: index i has suit i / kRankCount and
// rank i % kRankCount.
std::vector<Card> Cards(int count) {
    std::vector<Card> cards;
    for (int i = 0; i < count; ++i) cards.emplace_back(i / kRankCount, i % kRankCount);
    return cards;
}

// Keeps what the rules report of each move, as the main window does.
class MoveRecordingWindow : public RecordingGameWindow {
public:
    // Grows in the order of the reports and is kept apart from the base class's `calls`, which
    // these overrides leave alone.
    std::vector<TableEvent> events;

    void CardRemoved(Card card) override {
        events.push_back({TableEvent::Kind::CardRemoved, card});
    }
    void CardDealt(Card card) override { events.push_back({TableEvent::Kind::CardDealt, card}); }
    void NewGameDealt() override { events.push_back({TableEvent::Kind::NewGameDealt}); }
};

// The game's globals, set for one test and cleared after it.
class TableFocusTest : public ::testing::Test {
protected:
    // The deck, table and chain count outlive the fixture, so cards left here would be met by the
    // next test in the same program. The focus and window are members, made afresh for each test.
    ~TableFocusTest() override {
        deck.clear();
        table.clear();
        chainCount = 0;
    }

    // Builds the items from the current globals on every call, so a result kept from before a move
    // may name another card after it.
    int FocusedItem() const { return focus.Item({table, deck.size()}); }

    // Acts on the focused item as Enter does: the rules' operation for a left
    // release at the item's middle.
    void Activate() {
        // Read before the move, since the move changes both the row and the deck size that the
        // index depends on.
        const int item = FocusedItem();
        if (TableItems{table, deck.size()}.IsPile(item)) {
            DrawFromDeck(window);
        } else {
            TryRemove(window, item);
        }
    }

    TableFocus focus;
    MoveRecordingWindow window;
};

TEST_F(TableFocusTest, TheMiddleOfEveryItemIsWhereALeftReleaseActsOnIt) {
    for (const auto& [rowCards, deckCards] : {std::pair{3, 33}, {20, 15}, {35, 1}, {36, 0}}) {
        const std::vector<Card> row = Cards(rowCards);
        const TableItems items{row, static_cast<std::size_t>(deckCards)};
        for (int item = 0; item < items.Count(); ++item) {
            const ClientPoint centre = ItemCentre(item, items);
            const bool onPile = items.IsPile(item);
            // The table view draws from the deck for a release in the deck
            // rectangle, and looks for a card only elsewhere.
            EXPECT_EQ(PointInRect(kDeckRect, centre.x, centre.y), onPile || item == 35)
                << rowCards << " cards, item " << item;
            if (onPile) continue;
            EXPECT_TRUE(PointInRect(CardRect(item), centre.x, centre.y)) << item;
            // Item 35 gets this far only in the row of 36, where the last card lies at the deck
            // rectangle; its hit is left out here.
            if (item != 35) {
                EXPECT_EQ(ItemAt(centre.x, centre.y, items), item);
            }
        }
    }
}

TEST_F(TableFocusTest, AReleaseFindsTheItemUnderIt) {
    const std::vector<Card> three = Cards(3);
    // The pile's index is the number of cards in the row: after cards 0 to 2 it is item 3. A point
    // on no item gives -1.
    EXPECT_EQ(ItemAt(613, 308, {three, 33}), 3) << "the deck rectangle's corner is the pile";
    EXPECT_EQ(ItemAt(613, 308, {three, 0}), -1) << "no pile once the deck is empty";
    EXPECT_EQ(ItemAt(77, 102, {three, 33}), 0) << "the hit area is one pixel wider than the image";
    EXPECT_EQ(ItemAt(78, 50, {three, 33}), -1) << "the gap between cards";
    EXPECT_EQ(ItemAt(400, 300, {three, 33}), -1) << "empty table";
}

TEST_F(TableFocusTest, ARemovalKeepsTheFocusOnTheActivatedCardOnePlaceLeft) {
    deck = Cards(2);
    // Card 1 can be activated because its neighbours share suit 0. The left one goes, so the row
    // becomes (1,5), (0,3), (2,2) and the focused card moves from index 1 to 0.
    table = {Card(0, 0), Card(1, 5), Card(0, 3), Card(2, 2)};
    focus.SetItem(1, {table, deck.size()});
    Activate();
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(FocusedItem(), 0);
    EXPECT_EQ(table[0], Card(1, 5));
}

TEST_F(TableFocusTest, ADealKeepsTheFocusOnThePileUntilTheDeckRunsOut) {
    // Two draws empty this deck. The first makes the row four cards long and moves the pile from
    // item 3 to 4; the second makes it five, with its last card at 4.
    deck = Cards(2);
    table = {Card(3, 0), Card(2, 1), Card(1, 2)};
    focus.ToPile();
    Activate();
    EXPECT_EQ(FocusedItem(), 4) << "the pile after a row of four";
    Activate();
    EXPECT_TRUE(deck.empty());
    EXPECT_EQ(FocusedItem(), 4) << "the last card of a row of five, the pile gone";
    focus.Settle({table, deck.size()});
    // Inserting at the front shifts every card one place right, so the focused card goes from
    // index 4 to 5.
    table.insert(table.begin(), Card(3, 8));
    EXPECT_EQ(FocusedItem(), 5) << "settled on the card that was last, wherever it goes";
}

TEST_F(TableFocusTest, AFocusOutsideTheTableChangesNothing) {
    deck = Cards(5);
    table = Cards(3);
    focus.SetItem(1, {table, deck.size()});
    // Three cards and a pile make items 0 to 3, so 7 is refused and the earlier focus stays.
    focus.SetItem(7, {table, deck.size()});
    EXPECT_EQ(FocusedItem(), 1);
    deck.clear();
    focus.SetItem(3, {table, deck.size()});
    EXPECT_EQ(FocusedItem(), 1) << "no pile to focus";
}

TEST_F(TableFocusTest, ALostGameDealsANewGameWhoseFocusGoesToThePile) {
    ScriptedRandom random;
    // The new deal draws random numbers; without a fallback, each draw from the empty queue would
    // fail the test.
    random.SetFallback(0);
    deck.clear();
    // With the deck empty, no inner card has neighbours that share a suit or rank, so no move is
    // left.
    table = {Card(0, 0), Card(1, 1), Card(2, 2), Card(3, 3), Card(0, 4)};
    focus.SetItem(2, {table, deck.size()});
    Activate();
    ASSERT_TRUE(IsNewDeal(window.events));
    focus.ToPile();
    EXPECT_EQ(FocusedItem(), 3);
    EXPECT_EQ(Announcement(window.events, {table, deck.size()}, true), "")
        << "the lost-game box speaks for itself";
}

TEST_F(TableFocusTest, TheCueIsKeyboardMode) {
    EXPECT_FALSE(focus.CueShown());
    // ShowCue and HideCue return whether they changed anything, so a repeated call gives false.
    EXPECT_TRUE(focus.ShowCue());
    EXPECT_FALSE(focus.ShowCue()) << "shown already";
    EXPECT_TRUE(focus.CueShown());
    EXPECT_TRUE(focus.HideCue());
    EXPECT_FALSE(focus.HideCue());
}

TEST_F(TableFocusTest, TheCueLiesInTheGapAroundItsItem) {
    // Card 10 with all its neighbours: the rings cover no card, the light
    // one lies against the card's edge, the dark one around it.
    const std::vector<Card> full = Cards(36);
    const TRect card = ItemBounds(10, {full, 0});
    const auto rings = FocusCueRings(card);
    for (const FocusCueRing& ring : rings) {
        for (const TRect& bar : ring.bars) {
            for (int other = 0; other < 36; ++other) {
                const TRect image = ItemBounds(other, {full, 0});
                // Edges that only touch do not count as overlap, as Right and Bottom lie just
                // outside a rectangle. Card 10 itself is among the cards tested, so the rings must
                // be hollow.
                const bool overlaps = bar.Left < image.Right && image.Left < bar.Right &&
                                      bar.Top < image.Bottom && image.Top < bar.Bottom;
                EXPECT_FALSE(overlaps) << "card " << other;
            }
        }
    }
    EXPECT_EQ(rings[0].color, clWhite);
    // Bars 0 and 3 are the top and right ones. The top bar takes the corners and the side bar
    // spans just the card's height, so the two do not overlap.
    EXPECT_EQ(rings[0].bars[0], (TRect{card.Left - 2, card.Top - 2, card.Right + 2, card.Top}));
    EXPECT_EQ(rings[0].bars[3], (TRect{card.Right, card.Top, card.Right + 2, card.Bottom}));
    EXPECT_EQ(rings[1].color, clBlack);
    EXPECT_EQ(rings[1].bars[0], (TRect{card.Left - 4, card.Top - 4, card.Right + 4, card.Top - 2}));
    EXPECT_EQ(rings[1].bars[2],
              (TRect{card.Left - 4, card.Top - 2, card.Left - 2, card.Bottom + 2}));
    // A pile of 33 reaches from (619, 314) to its top card at (629, 324),
    // which the cue goes around, above the status bar and inside the client
    // area.
    const std::vector<Card> three = Cards(3);
    EXPECT_EQ(ItemBounds(3, {three, 33}), (TRect{619, 314, 700, 420}));
    const TRect top = CueCardBounds(3, {three, 33});
    EXPECT_EQ(top, (TRect{629, 324, 700, 420}));
    EXPECT_EQ(CueCardBounds(1, {three, 33}), ItemBounds(1, {three, 33}));
    for (const FocusCueRing& ring : FocusCueRings(top)) {
        // The dark ring reaches 4 pixels beyond the card, so around this one its bars end at 704
        // on the right and 424 at the bottom.
        for (const TRect& bar : ring.bars) {
            EXPECT_LE(bar.Right, kClientWidth);
            EXPECT_LE(bar.Bottom, kClientHeight - 19);
        }
    }
}

}  // namespace
