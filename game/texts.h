/*
 * Holds the wording and panel numbers that the rules pass to the window's status bar and message
 * box.
 */
#pragma once

#include <string>
#include <string_view>

// Texts the rules show the player, in UTF-8.

inline constexpr std::string_view kNewGameText = " Новая игра.";
// FinishMove also shows this after a refused removal, before it checks for a lost game.
inline constexpr std::string_view kMovePossibleText = " Ход возможен...";
inline constexpr std::string_view kNoMovesText = " Возможных ходов нет.";
inline constexpr std::string_view kVictoryText = " П о б е д а !!!";

inline constexpr std::string_view kLostCaption = "Пасьянс не сошёлся !";
// EndLostGame picks this for rows of five or more cards.
inline constexpr std::string_view kLostLongRowText =
    "К сожалению, возможных ходов нет. Игра окончена.";
// In practice for rows of three or four, as NoMovesLeft is false for shorter ones.
inline constexpr std::string_view kLostShortRowText =
    "Как жаль... У меня почти получилось...\n\n\t\t\t\t Orlena Vey...";

// Status panels: 0 deck count, 1 row count, 2 chain count, 3 state message.
inline constexpr int kDeckPanel = 0;
inline constexpr int kTablePanel = 1;
inline constexpr int kChainPanel = 2;
inline constexpr int kStatePanel = 3;

std::string DeckCountText(std::size_t cards);
std::string TableCountText(std::size_t cards);
std::string ChainCountText(int chains);
