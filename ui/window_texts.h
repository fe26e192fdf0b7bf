#pragma once

#include <string>
#include <string_view>

// Texts the window shows the player, in UTF-8.

// The application title and the window caption.
inline constexpr std::string_view kTitle = "Пасьянс \"Орлены Вей\"";

inline constexpr std::string_view kAboutCaption = "About...";
// Three lines joined by single line feeds, blanks and tabs as they stand.
inline const std::string kAboutText =
    std::string(kTitle) + " Ver. 2.0 release \n" + "Автор: Орлена Вей \n" + "\t\t2008г.";

inline constexpr std::string_view kHelpFileName = "Orlena.chm";
inline constexpr std::string_view kHelpMissingText =
    "Файл справки \"Orlena.chm\" в папке с исполняемым файлом не найден. "
    "Использование справки невозможно.";

// The rules as web pages, beside the help file, for a desktop with a
// browser but no viewer of help files.
inline constexpr std::string_view kHelpPagesIndex = "rules/index.html";
// What the player learns when neither the help file nor the pages opened.
inline constexpr std::string_view kHelpNotOpenedText =
    "Не удалось открыть справку: на компьютере не нашлось программы для просмотра "
    "файла справки \"Orlena.chm\", или она не запустилась. Установите программу для "
    "просмотра справки CHM (например, xCHM) или браузер и снова выберите "
    "«Справка» — «Правила игры». Игра продолжается.";

// Menu captions; the letter after an ampersand is the item's accelerator.
inline constexpr std::string_view kGameMenuCaption = "&Игра";
inline constexpr std::string_view kNewGameCaption = "&Новая игра";
inline constexpr std::string_view kExitCaption = "&Выход";
inline constexpr std::string_view kSettingsMenuCaption = "На&стройки";
inline constexpr std::string_view kCardBacksMenuCaption = "Смена рубашки";
// "Рубашка № n" for card back n.
inline constexpr std::string_view kCardBackCaptionPrefix = "Рубашка № ";
inline constexpr std::string_view kHelpMenuCaption = "&Справка";
inline constexpr std::string_view kRulesCaption = "&Правила игры";
inline constexpr std::string_view kAboutItemCaption = "О &программе";

inline constexpr std::string_view kWinLabelCaption = "ПОБЕДА !!!";
