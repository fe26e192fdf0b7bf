#pragma once

// Gives the process a UTF-8 character type where the environment's locale
// has another one (C, POSIX, or a locale this machine has not generated).
// Every text of the game is Russian in UTF-8. Qt takes C.UTF-8 for itself
// in such a locale, but only once X11 has settled on the old one, which then
// labels the window's title (WM_NAME) as Latin-1 and garbles it for every
// program that reads that title; and the help viewer the game starts would
// inherit a locale in which it cannot read a file name with Cyrillic letters.
// Call it before the application object is made.
void UseUtf8CharacterType();
