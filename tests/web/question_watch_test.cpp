// What the web host reads from the game's questions, for the screens as the game asks them:
// m a look at the mouse, k "no key" to a key question, K a key there, p a pause, s and h the
// cursor shown and hidden. A tap is judged at the game's next question: at a look at the mouse
// it is always a click; the table gives what it is at a key question.
#include "host/web/question_watch.h"

#include <gtest/gtest.h>

#include <string_view>

namespace zomp::web {
namespace {

using Tap = QuestionWatch::Tap;

QuestionWatch asked(std::string_view questions) {
  QuestionWatch watch;
  for (const char question : questions) {
    switch (question) {
      case 'm': watch.mouseRead(); break;
      case 'k': watch.keyAnswered(false); break;
      case 'K': watch.keyAnswered(true); break;
      case 'p': watch.paused(); break;
      case 's': watch.cursorShown(true); break;
      case 'h': watch.cursorShown(false); break;
      default: ADD_FAILURE() << "no question " << question;
    }
  }
  return watch;
}

struct Scene {
  const char* what;
  const char* questions;
  Tap tap;
  bool waitsForKey;
  bool typesName;
};

TEST(QuestionWatch, EachScreenGetsWhatItAsksFor) {
  const Scene scenes[] = {
      {"the title", "smmm", Tap::click, false, false},
      {"the menu over the board", "smkhppsmm", Tap::click, false, false},
      {"the board, before its key question", "smkmkm", Tap::click, false, false},
      {"the board, a key typed and read", "smKK", Tap::later, false, false},
      {"the lose screen unrolling", "smkhkpppp", Tap::later, false, false},
      {"the lose screen, unrolled", "smkhkppppsk", Tap::later, false, false},
      {"the lose screen, waiting", "smkhkppppskk", Tap::key, true, false},
      {"the top ten", "smhppppsk", Tap::later, false, false},
      {"the top ten, waiting", "smhppppskk", Tap::key, true, false},
      {"the name entry's table drawn", "skhppppk", Tap::later, false, false},
      {"the name entry, blinking", "skhppppkpk", Tap::name, false, true},
      {"the name entry, a letter typed", "skhppppkpkpKKpk", Tap::name, false, true},
      {"the name ended", "skhppppkpkpkKKs", Tap::later, false, false},
      {"the board after the name", "skhppppkpkpkKKsm", Tap::click, false, false},
  };
  for (const Scene& scene : scenes) {
    const QuestionWatch watch = asked(scene.questions);
    EXPECT_EQ(watch.tap(), scene.tap) << scene.what;
    EXPECT_EQ(watch.waitsForKey(), scene.waitsForKey) << scene.what;
    EXPECT_EQ(watch.typesName(), scene.typesName) << scene.what;
  }
}

}  // namespace
}  // namespace zomp::web
