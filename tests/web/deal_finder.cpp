// Tells the browser tests which deal the program makes for a start time and
// how to play it, with the game's own rules: the first deal of a seed, a
// seed whose deal can be won with the clicks that win it, and a seed whose
// deal a plain way of playing loses, with those clicks.
// Usage: web_deal_finder deal SECONDS
//        web_deal_finder winnable|losing FROM_SECONDS
//        web_deal_finder losing-at PLACE FROM_SECONDS
// Prints one JSON object. A click is "D" (the pile) or the index of the
// card of the row that is clicked. `losing-at` finds a deal that is lost
// by a click on the card at PLACE of the row.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/game_state.h"
#include "game/game_window.h"
#include "game/random.h"
#include "game/rules.h"

namespace {

// A window that draws nothing and remembers whether a lost-game box was asked
// for: the rules deal anew after it, so the caller must not read on.
class SilentWindow final : public GameWindow {
public:
    bool lost = false;
    bool won = false;

    void DisableSalutTimer() override {}
    void DisableShellTimer() override {}
    void SetColor(TColor) override {}
    void RepaintNow() override {}
    void SetStatusText(int, const std::string&) override {}
    void ShowMessageBox(const std::string&, const std::string&) override { lost = true; }
    void StartVictory() override { won = true; }
};

struct Position {
    std::vector<Card> deck;
    std::vector<Card> table;
    std::int32_t chains;
};

Position Save() {
    return {deck, table, chainCount};
}

void Restore(const Position& position) {
    deck = position.deck;
    table = position.table;
    chainCount = position.chains;
}

// The deal the program makes on a start at `seconds`.
void Deal(std::uint32_t seconds) {
    SilentWindow window;
    SeedRandom(seconds);
    NewGame(window);
}

std::string Key() {
    std::string key(1, static_cast<char>(deck.size()));
    for (const Card& card : table) key += static_cast<char>(card.suit * 16 + card.rank);
    return key;
}

// Depth-first search over the player's choices from the current position,
// remembering positions already found hopeless. `budget` bounds the work per
// deal, so that a search through many seeds stays short.
class Solver {
public:
    explicit Solver(long budget) : budget_(budget) {}

    bool Solve(std::vector<std::string>& clicks) {
        if (--budget_ < 0) return false;
        const std::string key = Key();
        if (hopeless_.count(key) != 0) return false;
        const Position here = Save();
        for (int index = 1; index + 1 < static_cast<int>(table.size()); ++index) {
            if (TryMove(std::to_string(index), clicks, [&](SilentWindow& w) {
                    TryRemove(w, index);
                    return chainCount != here.chains;
                })) {
                return true;
            }
            Restore(here);
        }
        if (!deck.empty() && TryMove("D", clicks, [](SilentWindow& w) {
                DrawFromDeck(w);
                return true;
            })) {
            return true;
        }
        Restore(here);
        hopeless_.insert(key);
        return false;
    }

private:
    template <typename Move>
    bool TryMove(const std::string& click, std::vector<std::string>& clicks, Move move) {
        SilentWindow window;
        if (!move(window) || window.lost) return false;
        clicks.push_back(click);
        if (window.won || Solve(clicks)) return true;
        clicks.pop_back();
        return false;
    }

    long budget_;
    std::unordered_set<std::string> hopeless_;
};

// Depth-first search for a line of play whose last click, on the card at
// `place` of the row, loses the deal; the pile first, so that the row stays
// long. `budget` bounds the work per deal.
class LossFinder {
public:
    LossFinder(int place, long budget) : place_(place), budget_(budget) {}

    bool Find(std::vector<std::string>& clicks) {
        if (--budget_ < 0) return false;
        const std::string key = Key();
        if (hopeless_.count(key) != 0) return false;
        const Position here = Save();
        if (!deck.empty()) {
            SilentWindow window;
            DrawFromDeck(window);
            clicks.emplace_back("D");
            if (!window.lost && !window.won && Find(clicks)) return true;
            clicks.pop_back();
            Restore(here);
        }
        for (int index = 1; index + 1 < static_cast<int>(table.size()); ++index) {
            SilentWindow window;
            TryRemove(window, index);
            if (chainCount != here.chains && !window.won) {
                clicks.push_back(std::to_string(index));
                if (window.lost ? index == place_ : Find(clicks)) return true;
                clicks.pop_back();
            }
            Restore(here);
        }
        hopeless_.insert(key);
        return false;
    }

private:
    int place_;
    long budget_;
    std::unordered_set<std::string> hopeless_;
};

// Plays the plain way: the leftmost removal while there is one, else the
// pile. Returns true when that loses the deal, with the clicks up to the box.
bool LosesPlainly(std::vector<std::string>& clicks) {
    for (;;) {
        SilentWindow window;
        const std::int32_t chains = chainCount;
        bool removed = false;
        for (int index = 1; index + 1 < static_cast<int>(table.size()); ++index) {
            const Position here = Save();
            TryRemove(window, index);
            if (window.lost) {
                clicks.push_back(std::to_string(index));
                return true;
            }
            if (window.won) return false;
            if (chainCount != chains) {
                clicks.push_back(std::to_string(index));
                removed = true;
                break;
            }
            Restore(here);
        }
        if (removed) continue;
        if (deck.empty()) return false;
        DrawFromDeck(window);
        clicks.emplace_back("D");
        if (window.lost) return true;
    }
}

void PrintCards(const char* name, const std::vector<Card>& cards) {
    std::printf("\"%s\":[", name);
    for (std::size_t i = 0; i < cards.size(); ++i)
        std::printf("%s[%d,%d]", i == 0 ? "" : ",", cards[i].suit, cards[i].rank);
    std::printf("]");
}

void PrintFound(std::uint32_t seconds, const std::vector<std::string>& clicks) {
    std::printf("{\"seconds\":%u,\"clicks\":[", seconds);
    for (std::size_t i = 0; i < clicks.size(); ++i)
        std::printf("%s\"%s\"", i == 0 ? "" : ",", clicks[i].c_str());
    std::printf("]}\n");
}

constexpr long kSolverBudget = 200000;
constexpr long kLossFinderBudget = 20000;
constexpr std::uint32_t kSeedsTried = 100000;

}  // namespace

// A whole number in 0..UINT32_MAX, or false.
bool ParseNumber(const char* text, std::uint32_t& number) {
    char* end = nullptr;
    const unsigned long long parsed = std::strtoull(text, &end, 10);
    if (end == text || *end != '\0' || parsed > UINT32_MAX) return false;
    number = static_cast<std::uint32_t>(parsed);
    return true;
}

int main(int argc, char* argv[]) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const int expected = mode == "losing-at" ? 4 : 3;
    if (argc != expected) {
        std::fprintf(stderr, "usage: %s deal|winnable|losing SECONDS, or losing-at PLACE SECONDS\n",
                     argv[0]);
        return 2;
    }
    std::uint32_t from = 0;
    if (!ParseNumber(argv[argc - 1], from)) {
        std::fprintf(stderr, "error: %s is not a time in seconds\n", argv[argc - 1]);
        return 2;
    }
    std::uint32_t place = 0;
    if (mode == "losing-at" && (!ParseNumber(argv[2], place) || place < 1 || place >= kCardCount)) {
        std::fprintf(stderr, "error: %s is no place of the row a click can lose at\n", argv[2]);
        return 2;
    }
    if (mode == "deal") {
        Deal(from);
        std::printf("{");
        PrintCards("table", table);
        std::printf(",");
        PrintCards("deck", deck);
        std::printf("}\n");
        return 0;
    }
    if (mode != "winnable" && mode != "losing" && mode != "losing-at") {
        std::fprintf(stderr, "error: unknown mode %s\n", mode.c_str());
        return 2;
    }
    for (std::uint32_t seconds = from; seconds - from < kSeedsTried; ++seconds) {
        Deal(seconds);
        std::vector<std::string> clicks;
        const bool found =
            mode == "winnable" ? Solver(kSolverBudget).Solve(clicks)
            : mode == "losing"
                ? LosesPlainly(clicks)
                : LossFinder(static_cast<int>(place), kLossFinderBudget).Find(clicks);
        if (found) {
            PrintFound(seconds, clicks);
            return 0;
        }
    }
    std::fprintf(stderr, "error: no such deal in %u seeds from %u\n", kSeedsTried, from);
    return 1;
}
