/*
 * Checks the Russian texts made for screen readers and the item list and layout they go with. Card
 * names and counts are tested first, then the items that combine them with places, roles and
 * rectangles, on the landscape and the upright table. The last tests cover the sentence spoken
 * after an action and the clean-up of spaced-out captions. All of it works on rows and deck sizes
 * passed in as values, without a window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/card.h"
#include "ui/accessible_text.h"
#include "ui/announcements.h"
#include "ui/card_names.h"
#include "ui/table_items.h"

namespace {

TEST(CardNames, RankAndSuitAsARussianPlayerSaysThem) {
    // The constructor takes the suit first, then the rank. Suits 0..3 are clubs, spades, diamonds
    // and hearts; ranks run downwards from 0, the ace, to 8, the six.
    const std::pair<Card, const char*> names[] = {
        {Card(1, 0), "туз пик"},         {Card(0, 1), "король треф"},
        {Card(2, 2), "дама бубён"},      {Card(3, 3), "валет червей"},
        {Card(1, 4), "десятка пик"},     {Card(0, 5), "девятка треф"},
        {Card(1, 6), "восьмёрка пик"},   {Card(2, 7), "семёрка бубён"},
        {Card(3, 8), "шестёрка червей"},
    };
    for (const auto& [card, name] : names) EXPECT_EQ(CardName(card), name);
}

// The noun follows the last digit, except that 11 to 14 take the form for many: 1, 21 and 31 share
// one form, 11 does not. 111 shows that the exception looks at the last two digits, not at the
// whole number.
TEST(CardNames, EveryCountOfCardsTakesItsPluralForm) {
    const char* const nouns[] = {
        "карт", "карта", "карты", "карты", "карты", "карт", "карт", "карт", "карт", "карт",
        "карт", "карт",  "карт",  "карт",  "карт",  "карт", "карт", "карт", "карт", "карт",
        "карт", "карта", "карты", "карты", "карты", "карт", "карт", "карт", "карт", "карт",
        "карт", "карта", "карты", "карты", "карты", "карт", "карт"};
    for (std::size_t n = 0; n <= 36; ++n) {
        EXPECT_EQ(CardCount(n), std::to_string(n) + " " + nouns[n]);
    }
    EXPECT_EQ(CardCount(111), "111 карт");
}

TEST(TableItems, NameTheCardsWithTheirPlacesAndThePileWithItsCount) {
    std::vector<Card> row;
    // Suit and rank both follow the index, so card 6 is suit 2, rank 6, the eight of diamonds
    // expected below.
    for (int i = 0; i < 20; ++i) row.emplace_back(i % kSuitCount, i % kRankCount);
    const std::vector<TAccessibleItem> items = AccessibleItems({row, 15});
    // Fatal on failure, because the checks below index up to items[20], the pile after the twenty
    // cards.
    ASSERT_EQ(items.size(), 21u);
    // Places are spoken counting from one, so item 6 is the seventh card.
    EXPECT_EQ(items[6].name, "восьмёрка бубён, 7 из 20");
    EXPECT_EQ(items[6].role, TAccessibleRole::ListItem);
    // The id is tied to the card's image and not to its place in the row.
    EXPECT_EQ(items[6].id, CardImageIndex(row[6]));
    EXPECT_EQ(items[6].bounds, (TRect{462, 6, 533, 102}));
    // Grid rows and columns count from zero: 19 is 2 * 9 + 1.
    EXPECT_EQ(items[19].gridRow, 2);
    EXPECT_EQ(items[19].gridColumn, 1);
    EXPECT_EQ(items[20].name, "колода, 15 карт");
    EXPECT_EQ(items[20].role, TAccessibleRole::Button);
    EXPECT_EQ(items[20].id, kPileItemId);
    EXPECT_EQ(items[20].gridRow, 3);
    EXPECT_EQ(items[20].gridColumn, 8);
    EXPECT_EQ(AccessibleItems({row, 1}).back().name, "колода, 1 карта");
    EXPECT_EQ(AccessibleItems({row, 0}).size(), 20u) << "no pile without a deck";
}

// An upright table lays the same row out six cards to a grid row: every
// card and a whole pile lie inside its client area above the status bar,
// and clicks, screen readers and the pile's rectangle follow the layout.
TEST(TableItems, UprightTableLaysTheRowOutInSixColumns) {
    const TableGeometry& upright = kPortraitTable;
    EXPECT_EQ(GeometryOf(TableLayoutFor(true)).layout, TableLayout::Portrait);
    EXPECT_EQ(GeometryOf(TableLayoutFor(false)).clientWidth, kClientWidth);
    constexpr int kStatusBarHeight = 19;
    // Right and bottom edges belong to a rectangle here, so the last pixel inside is one less than
    // the size.
    const TRect inside{0, 0, upright.clientWidth - 1, upright.clientHeight - kStatusBarHeight - 1};
    const auto within = [&](const TRect& r) {
        return PointInRect(inside, r.Left, r.Top) && PointInRect(inside, r.Right, r.Bottom);
    };
    for (int i = 0; i < kCardCount; ++i) EXPECT_TRUE(within(CardRect(i, upright))) << "card " << i;
    std::vector<Card> row;
    for (int i = 0; i < 20; ++i) row.emplace_back(i % kSuitCount, i % kRankCount);
    // With three cards in the row the pile is item 3, and 33 cards are what a set of 36 leaves for
    // it.
    const std::vector<Card> three(3);
    const std::vector<Card> full(36);
    EXPECT_TRUE(within(ItemBounds(3, {three, 33}, upright))) << "a pile of 33";
    EXPECT_EQ(CardLeft(6, upright), 6);
    EXPECT_EQ(CardTop(6, upright), 107);
    // Place 35 is grid row 5, column 5. Cards are 76 pixels apart across and 101 down, starting at
    // 6, which gives 6 + 5 * 76 = 386 and 6 + 5 * 101 = 511.
    EXPECT_EQ(ItemBounds(35, {full, 0}, upright), (TRect{386, 511, 457, 607}));

    // Hits as on the landscape table: the deck rectangle first, its corner
    // included, then the first card whose rectangle holds the point.
    const ClientPoint pile = ItemCentre(20, {row, 13}, upright);
    EXPECT_EQ(ItemAt(pile.x, pile.y, {row, 13}, upright), 20);
    EXPECT_EQ(ItemAt(upright.deckRect.Left, upright.deckRect.Top, {row, 13}, upright), 20);
    // The same corner hits nothing once the deck is empty, as a row of 20 does not reach that
    // place.
    EXPECT_EQ(ItemAt(upright.deckRect.Left, upright.deckRect.Top, {row, 0}, upright), -1);
    // The bottom right pixel of card 0 still counts as the card: 6 + 71 = 77 and 6 + 96 = 102.
    EXPECT_EQ(ItemAt(77, 102, {row, 13}, upright), 0);
    // One pixel further right is the gap before card 1, which starts at 82.
    EXPECT_EQ(ItemAt(78, 50, {row, 13}, upright), -1);
    EXPECT_EQ(ItemAt(CardLeft(13, upright) + 1, CardTop(13, upright) + 1, {row, 13}, upright), 13);

    const std::vector<TAccessibleItem> items = AccessibleItems({row, 13}, upright);
    EXPECT_EQ(items[19].gridRow, 3);
    EXPECT_EQ(items[19].gridColumn, 1);
    EXPECT_EQ(items[20].gridRow, 5);
    EXPECT_EQ(items[20].gridColumn, 5);
    EXPECT_EQ(items[20].bounds, ItemBounds(20, {row, 13}, upright));
}

TEST(Announcements, SayWhatAnActionDid) {
    using Kind = TableEvent::Kind;
    const std::vector<Card> three = {Card(0, 0), Card(1, 6), Card(0, 3)};
    const std::vector<Card> four = {Card(0, 0), Card(1, 6), Card(0, 3), Card(1, 2)};
    // Two cards left in the row with an empty deck make a win. The event in that case is an
    // ordinary removal, so the win has to be told from the position.
    const std::vector<Card> twoAfterQueen = {Card(2, 2), Card(1, 4)};
    const std::vector<Card> threeAfterAce = {Card(1, 6), Card(0, 3), Card(1, 2)};
    const struct {
        const char* what;
        std::vector<TableEvent> events;
        // A reference, so the rows must be declared before the cases and outlive them.
        const std::vector<Card>& row;
        std::size_t deckCards;
        // Decides between "Ход невозможен." and silence when there are no events; a removal is
        // announced even when this is false.
        bool onItem;
        std::string said;
    } cases[] = {
        {"a removal names the card that left",
         {{Kind::CardRemoved, Card(0, 0)}},
         threeAfterAce,
         5,
         true,
         "Снят туз треф. В ряду 3 карты."},
        {"a removal agrees with a feminine name",
         {{Kind::CardRemoved, Card(2, 6)}},
         threeAfterAce,
         4,
         true,
         "Снята восьмёрка бубён. В ряду 3 карты."},
        {"a removal by mouse is said too",
         {{Kind::CardRemoved, Card(1, 6)}},
         threeAfterAce,
         5,
         false,
         "Снята восьмёрка пик. В ряду 3 карты."},
        {"a deal names the card and the deck",
         {{Kind::CardDealt, Card(1, 2)}},
         four,
         15,
         true,
         "Сдана дама пик. В колоде 15 карт."},
        {"the last deal empties the deck",
         {{Kind::CardDealt, Card(1, 2)}},
         four,
         0,
         true,
         "Сдана дама пик. Колода пуста."},
        {"a masculine card is dealt",
         {{Kind::CardDealt, Card(3, 1)}},
         four,
         1,
         true,
         "Сдан король червей. В колоде 1 карта."},
        {"a win",
         {{Kind::CardRemoved, Card(0, 0)}},
         twoAfterQueen,
         0,
         true,
         "Победа! Пасьянс сошёлся."},
        {"an action on an item that changes nothing", {}, three, 5, true, "Ход невозможен."},
        {"a release elsewhere that changes nothing", {}, three, 5, false, ""},
        {"a new deal after a deal that lost",
         {{Kind::CardDealt, Card(1, 2)}, {Kind::NewGameDealt}},
         three,
         33,
         true,
         ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Announcement(c.events, {c.row, c.deckCards}, c.onItem), c.said) << c.what;
}

// Seven or four single letters in a line are joined, while the two in "и в" stay apart. The
// leading space goes only where a word was joined.
TEST(AccessibleText, ReadsASpacedOutWordAsTheWord) {
    EXPECT_EQ(AccessibleText(" П о б е д а !!!"), "Победа !!!");
    EXPECT_EQ(AccessibleText(" Карт в колоде: 33"), "Карт в колоде: 33");
    EXPECT_EQ(AccessibleText(" Ход возможен..."), "Ход возможен...");
    EXPECT_EQ(AccessibleText("в ряду и в колоде"), "в ряду и в колоде") << "single letters apart";
    EXPECT_EQ(AccessibleText("a b c d"), "abcd");
}

}  // namespace
