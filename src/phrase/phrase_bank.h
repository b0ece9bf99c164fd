#pragma once

#include <QString>

// The built-in bank of themes, in the order of the phrase window's theme chooser.
namespace phrase_bank {

constexpr int kThemeCount = 10;
constexpr int kPhrasesPerTheme = 20;

// The name of theme 1 to kThemeCount as the chooser shows it; empty for any other number.
QString themeName(int indiceTema);

// Phrase 0 to kPhrasesPerTheme - 1 of theme 1 to kThemeCount; empty for any other pair.
QString phrase(int indiceTema, int indiceAzar);

}  // namespace phrase_bank
