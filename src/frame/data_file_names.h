#pragma once
// The fifteen data files the game needs beside it, in the order the start-up check tests
// them. The build reads this list too, for the files the art generator must draw, so this
// is the one place a data file is named as such.
#include <array>
#include <string_view>

namespace zomp {

inline constexpr std::array<std::string_view, 15> checkedDataFiles = {
    "mdispl.dta",  "zomp.dta",    "head.dta",   "sferes.dta", "menu.dta",
    "time.dta",    "kol_gor.dta", "kol_30.dta", "kol_60.dta", "lose.dta",
    "top_ten.dta", "quit.dta",    "help.dta",   "signs.dta",  "stages.dta",
};

}  // namespace zomp
