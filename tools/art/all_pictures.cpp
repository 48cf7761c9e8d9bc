#include "pictures.h"

namespace zomp::art {

std::vector<NamedPicture> makeAllPictures() {
  std::vector<NamedPicture> all;
  all.push_back({"mdispl.dta", makeBoard(), 0});
  all.push_back({"zomp.dta", makeLogo(), -1});
  all.push_back({"head.dta", makeHead(), -1});
  all.push_back({"sferes.dta", makeBalls(), -1});
  all.push_back({"menu.dta", makeMenu(), 0});
  all.push_back({"time.dta", makeLamp(), -1});
  all.push_back({"kol_gor.dta", makeWheels(0), -1});
  all.push_back({"kol_30.dta", makeWheels(1), -1});
  all.push_back({"kol_60.dta", makeWheels(2), -1});
  all.push_back({"lose.dta", makeLose(), 14});
  all.push_back({"top_ten.dta", makeTopTen(), -1});
  all.push_back({"quit.dta", makeQuit(), -1});
  all.push_back({"help.dta", makeHelp(), 0});
  all.push_back({"signs.dta", makeDigits(), -1});
  all.push_back({"stages.dta", makeStages(), -1});
  return all;
}

}  // namespace zomp::art
