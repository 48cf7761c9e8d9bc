#pragma once
// What the game's questions tell the web host of the screen it shows, so that a finger's tap
// does there what the screen asks of it. Where the game waits for a key (the lose screen, the
// top ten: the cursor shown, and the answer "no key" again and again without a look at the
// mouse) a tap goes on as a key would; at name entry (the cursor hidden, and "no key" between
// the pauses of its blinking) the phone's keyboard types; where the game reads the mouse a tap
// is a click. No key is sent anywhere else: a key left waiting would close the next screen.
namespace zomp::web {

class QuestionWatch {
 public:
  enum class Tap {
    click,  // a press of the button at the tap's point
    key,    // a key for the screen that waits for one
    name,   // the name field's: the game types a name
    later,  // not yet known: the game's next question tells
  };

  void mouseRead();
  void keyAnswered(bool keyWaits);  // a key question, and whether a key was there
  void paused();                    // a pause of the program (a delay, a picture drawn slowly)
  void cursorShown(bool shown);     // a new screen, or a drawing on this one, begins or ends

  bool waitsForKey() const { return cursorShown_ && unanswered_ >= 2; }
  bool typesName() const { return !cursorShown_ && pacedUnanswered_ >= 2; }
  Tap tap() const;  // what a tap is at the next key question (at a mouse read: a click)

 private:
  void forget();  // what the key questions so far told

  bool cursorShown_ = false;
  bool mouseLast_ = false;   // the last question was a look at the mouse
  int unanswered_ = 0;       // "no key" answers since the mouse was last read
  int pacedUnanswered_ = 0;  // those of them that followed a pause
  bool pausedSinceKey_ = false;
};

}  // namespace zomp::web
