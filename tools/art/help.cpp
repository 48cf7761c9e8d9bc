// The help page: the rules and the controls on black; the Russian set's in Russian and then
// in short in English, the English set's in English.
#include <cmath>
#include <numbers>
#include <sstream>

#include "canvas.h"
#include "frame/host.h"
#include "geometry.h"
#include "pictures.h"

namespace zomp::art {
namespace {

// Paragraphs of the page, wrapped to its width; '#' starts a heading.
const char* const russian[] = {
    "#Как играть",
    "Сверху по трём колоннам падают шары и встают в очередь над колесом. Нижний шар очереди "
    "входит в верхнее гнездо колеса.",
    "Левая кнопка мыши поворачивает колесо на четверть оборота против часовой стрелки, "
    "правая - по часовой.",
    "Шар внизу колеса своего цвета уходит в жёлоб: +1 очко. Гладкие синие шары - левому "
    "колесу, зелёные с кольцом - среднему, красные с точкой - правому; тот же знак стоит "
    "в середине колеса. Белый шар со звездой - джокер: его принимает любое колесо.",
    "Шары из боковых гнёзд переходят в соседнее колесо, а с краёв - на склад. Щелчок по складу "
    "возвращает его шар в боковое гнездо колеса.",
    "#Клавиши",
    "Пробел - очистить все колёса за 25 очков (только на уровнях 1-7).",
    "Esc или кнопка МЕНЮ - меню: новая игра, лучшие, помощь, выход.",
    "#Конец игры",
    "Каждые 100 очков - новый уровень, и шары падают чаще. Игра проиграна, когда в колонне "
    "восемь шаров, а сверху приходят новые.",
};

// The Russian set's note for whoever reads no Russian.
const char* const englishNote[] = {
    "#How to play",
    "Balls fall down three columns into the wheels. The left mouse button turns a wheel a "
    "quarter turn anticlockwise, the right button clockwise. A ball at the bottom of its own "
    "wheel drops out for a point: plain blue left, ringed green middle, dotted red right, as "
    "each hub shows; the white joker with a star fits every wheel. Side balls pass to the "
    "next wheel or into the stores at the edges; click a store to put its ball back. Space "
    "clears all wheels for 25 points (below level 8); Esc or the MENU button opens the menu. "
    "Every 100 points the level rises. The game is lost when a column holds eight balls and "
    "new ones arrive.",
};

// The English set's page, with the headings of the Russian one.
const char* const english[] = {
    "#How to play",
    "Balls fall down three columns and queue up above the wheels. The lowest ball of a queue "
    "enters the top slot of its wheel.",
    "The left mouse button turns a wheel a quarter turn anticlockwise, the right button "
    "clockwise.",
    "A ball that reaches the bottom of the wheel of its colour drops into the chute: 1 point. "
    "Plain blue balls go to the left wheel, ringed green ones to the middle, dotted red ones "
    "to the right; each hub bears the same mark. The white joker with a star suits any wheel.",
    "Balls in the side slots pass to the next wheel, or at the edges into the stores. Click a "
    "store to send its ball back into the side slot of its wheel.",
    "#Keys",
    "Space - clear all the wheels for 25 points (on levels 1-7 only).",
    "Esc or the MENU button - the menu: new game, the best, help, quit.",
    "#Game over",
    "Every 100 points bring a new level, and the balls fall faster. The game is lost when a "
    "column holds eight balls and new ones arrive from above.",
};

// The font is 8 pixels wide, so a 640-pixel screen less two margins of 24 gives 592 / 8 = 74
// characters a line.
constexpr int margin = 24, columns = (screenWidth - 2 * margin) / 8;

// Fills each line greedily and counts bytes as characters, which holds for single-byte text, so
// the caller converts with cp() first. Runs of spaces shrink to one, and empty text gives no
// lines. A word longer than a line is not cut: it gets a line of its own and runs past the margin.
std::vector<std::string> wrap(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  // A dash stays at the end of the line with the word before it.
  std::vector<std::string> pieces;
  for (std::string word; words >> word;) {
    // A dash that opens the text has no word to join and stays a piece of its own.
    if (word == "-" && !pieces.empty()) {
      pieces.back() += " -";
    } else {
      pieces.push_back(word);
    }
  }
  std::string line;
  for (const std::string& word : pieces) {
    // The 1 is the joining space: at 74 columns a line of 70 still takes a word of 3, while a word
    // of 4 makes 75 and starts a new line. The test for an empty line keeps an overlong first word
    // from pushing a blank one.
    if (!line.empty() && line.size() + 1 + word.size() > columns)
      lines.push_back(line), line.clear();
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Works down from y and returns the row where the next block may start, which lets makeHelp put
// the English note right under the Russian text. Added lines move everything after them down,
// towards the pictures at the foot. The colour is for body text; headings have their own.
int writeParagraphs(Canvas& page, int y, const char* const* paragraphs, std::size_t count,
                    std::uint8_t colour) {
  for (std::size_t i = 0; i < count; ++i) {
    const char* paragraph = paragraphs[i];
    if (paragraph[0] == '#') {
      // A heading is not wrapped, so it has to fit on one line.
      const std::string heading = cp(paragraph + 1);
      y += 5;
      page.shadowText(margin, y, heading, 14, 6);
      page.fillRect(margin, y + 9, margin + textWidth(heading), y + 9, 6);
      y += 14;
      continue;
    }
    for (const std::string& line : wrap(cp(paragraph))) {
      page.text(margin, y, line, colour);
      // Eight rows of glyph and two of gap; with the 2 after the paragraph, three lines take 32
      // rows.
      y += 10;
    }
    y += 2;
  }
  return y;
}

// A mouse with one button lit, and a curved arrow showing the way the wheel turns.
void mouseTurn(Canvas& page, int x, int y, bool right) {
  page.fillRect(x + 2, y, x + 25, y + 37, 8);
  page.fillRect(x + 3, y + 1, x + 24, y + 36, 7);
  page.fillRect(x + 3, y + 1, x + 24, y + 14, 7);
  page.fillRect(x + 13, y + 1, x + 14, y + 14, 8);
  page.fillRect(x + 3, y + 15, x + 24, y + 15, 8);
  if (right) {
    // The divider takes columns x + 13 and x + 14, which leaves ten for each button. The lit one
    // is painted after the body, which would otherwise cover it.
    page.fillRect(x + 15, y + 1, x + 24, y + 14, 14);
  } else {
    page.fillRect(x + 3, y + 1, x + 12, y + 14, 14);
  }
  page.thickLine(x + 14, y - 1, x + 14, y - 6, 1.5, 8);
  // The arrow: three quarters of a circle round a small wheel, its head showing the turn.
  const double cx = x + 56, cy = y + 19, r = 13;
  // Rows grow downwards, so a growing angle runs clockwise on the screen.
  const double sign = right ? 1 : -1;
  // A step of 0.02 at radius 13 moves about 0.26 pixels, so the discs overlap into an unbroken
  // curve.
  for (double a = 0; a <= 1.5 * std::numbers::pi; a += 0.02) {
    const double angle = -std::numbers::pi / 2 + sign * a;
    page.disc(cx + r * std::cos(angle), cy + r * std::sin(angle), 1.3, 11);
  }
  // From the top, three quarters clockwise end at pi, left of the small wheel; anticlockwise they
  // end at -2 pi, right of it.
  const double end = -std::numbers::pi / 2 + sign * 1.5 * std::numbers::pi;
  const double px = cx + r * std::cos(end), py = cy + r * std::sin(end);
  // The derivative of the position along the arc; both ends give (0, -1), so both heads point up.
  const double dx = -sign * std::sin(end), dy = sign * std::cos(end);  // the way of travel
  const double nx = std::cos(end), ny = std::sin(end);
  // The tip lies 6 pixels ahead and the base reaches 5 to either side along the radius. For the
  // right button, drawn at (190, 378), the arc ends at (233, 397), the tip is at (233, 391) and
  // the base runs from x = 228 to 238.
  page.polygon({{px + 6 * dx, py + 6 * dy}, {px + 5 * nx, py + 5 * ny}, {px - 5 * nx, py - 5 * ny}},
               11);
  page.disc(cx, cy, 5, 8);
  page.disc(cx, cy, 4, 7);
}

}  // namespace

Canvas makeHelp(Language set) {
  Canvas page(helpPicture.width, helpPicture.height);  // the whole screen
  page.bevel(4, 4, 635, 475, 9, 1, 2);
  page.fillRect(8, 8, 631, 37, 1);
  page.bevel(8, 8, 631, 37, 9, 0, 1);
  // The title's room lies between the two rows of balls: the last left one starts at 84 and the
  // first right one at 532.
  page.textRoom({12 + 24 * 4, 10, 532 - 3, 35});
  const std::string title = words(set, "Сортировщик ZOMP: правила", "ZOMP Sorter: the rules");
  // The shadow goes first, one doubled font pixel down and right, so that the white title covers
  // it.
  page.text(320 - textWidth(title, 2) / 2 + 2, 17, title, 0, 2);
  page.text(320 - textWidth(title, 2) / 2, 15, title, 15, 2);
  for (int colour = 1; colour <= 4; ++colour) {
    drawBall(page, 12 + 24 * (colour - 1), 12, colour);
    drawBall(page, 532 + 24 * (colour - 1), 12, colour);
  }
  // Pictures of the controls and of sorting along the foot of the page, under the text.
  const int band = 378;
  // The room ends at row 365, just above the wheels, which start at band - 12 = 366.
  page.textRoom({margin, 40, screenWidth - margin, band - 13});
  if (set == Language::russian) {
    const int y = writeParagraphs(page, 42, russian, std::size(russian), 15);
    page.fillRect(margin, y + 4, screenWidth - margin, y + 4, 1);
    writeParagraphs(page, y + 6, englishNote, std::size(englishNote), 7);
  } else {
    writeParagraphs(page, 42, english, std::size(english), 15);
  }
  mouseTurn(page, 40, band, false);
  page.textRoom({28, band + 42, 183, band + 56});
  page.text(36, band + 46, words(set, "против часовой", "anticlockwise"), 11);
  mouseTurn(page, 190, band, true);
  page.textRoom({184, band + 42, 325, band + 56});
  page.text(186, band + 46, words(set, "по часовой", "clockwise"), 11);
  // Upright wheels as on the board: a ball of the wheel's colour in the bottom slot, sorted,
  // and a joker in the middle wheel's right slot.
  Canvas wheels = makeWheels(uprightPose);
  const Point bottom = slotCorner(uprightPose, 2), right = slotCorner(uprightPose, 3);
  for (int column = 0; column < 3; ++column) {
    const int x = 330 + 76 * column, y = band - 12;
    // makeWheels stacks the three wheels in one picture, so wheel `column` starts at row wheelSize
    // * column.
    for (int r = 0; r < wheelSize; ++r) {
      for (int c = 0; c < wheelSize; ++c) {
        page.set(x + c, y + r, wheels.at(c, wheelSize * column + r));
      }
    }
    // Drawn on a scratch canvas of colour 0 and copied without that colour, the ball leaves the
    // wheel visible around it.
    Canvas ball(ballSize, ballSize);
    drawBall(ball, 0, 0, column + 1);
    page.blit(ball, x + bottom.x, y + bottom.y, 0);
    if (column == 1) drawBall(page, x + right.x, y + right.y, 4);
    // Rooms 76 pixels wide at steps of 76 touch but do not overlap.
    page.textRoom({x, y + 72, x + 75, y + 84});
    page.text(x + 32, y + 74, std::string(1, '\x19'), 14);
    page.text(x + 42, y + 74, "+1", 14);
  }
  const std::string click = words(set, "Щёлкните мышью, чтобы вернуться  -  click to go back",
                                  "Click the mouse to go back");
  page.textRoom({16, 452, 623, 467});
  // The same rectangle as the text room above; the two have to change together.
  page.fillRect(16, 452, 623, 467, 1);
  page.text(320 - textWidth(click) / 2, 456, click, 11);
  return page;
}

}  // namespace zomp::art
