#pragma once
// The language the game speaks: that of its pictures with words (game_files.h) and of its
// console lines (console_texts.h). The host chooses it before the program runs; the game's
// name, Russian, is the language where none is chosen.
namespace zomp {

enum class Language { russian, english };

extern Language gameLanguage;

}  // namespace zomp
