#include "frame/language.h"

namespace zomp {

Language gameLanguage = Language::russian;

}  // namespace zomp
