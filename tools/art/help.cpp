// The help page: the rules and the controls, in Russian and then in English, on black.
#include <sstream>

#include "canvas.h"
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
    "Шар, оказавшийся внизу колеса своего цвета, уходит в жёлоб: +1 очко. Синие шары - левому "
    "колесу, зелёные - среднему, красные - правому. Белый шар со звездой - джокер: его "
    "принимает любое колесо.",
    "Шары из боковых гнёзд переходят в соседнее колесо, а с краёв - на склад. Щелчок по складу "
    "возвращает его шар в боковое гнездо колеса.",
    "#Клавиши",
    "Пробел - очистить все колёса за 25 очков (только до 8-го уровня).",
    "Esc или кнопка МЕНЮ - меню: новая игра, лучшие, помощь, выход.",
    "#Конец игры",
    "Каждые 100 очков - новый уровень, и шары падают чаще. Игра проиграна, когда в колонне "
    "восемь шаров, а сверху приходят новые.",
};

const char* const english[] = {
    "#How to play",
    "Balls fall down three columns and queue above the wheels; the bottom ball enters the "
    "wheel's top arm. The left mouse button turns a wheel a quarter turn anticlockwise, the "
    "right button clockwise. A ball at the bottom of the wheel of its own colour drops out for "
    "a point: blue left, green middle, red right; the white joker with a star fits every "
    "wheel. Side balls pass to the next wheel or into the stores at the edges; click a store "
    "to put its ball back. Space clears all wheels for 25 points (below level 8); Esc or the "
    "MENU button opens the menu. Every 100 points the level rises. The game is lost when a "
    "column holds eight balls and new ones arrive.",
};

constexpr int margin = 24, columns = (640 - 2 * margin) / 8;

std::vector<std::string> wrap(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word, line;
  while (words >> word) {
    if (!line.empty() && line.size() + 1 + word.size() > columns)
      lines.push_back(line), line.clear();
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

int writeParagraphs(Canvas& page, int y, const char* const* paragraphs, std::size_t count,
                    std::uint8_t colour) {
  for (std::size_t i = 0; i < count; ++i) {
    const char* paragraph = paragraphs[i];
    if (paragraph[0] == '#') {
      const std::string heading = cp(paragraph + 1);
      y += 5;
      page.shadowText(margin, y, heading, 14, 6);
      page.fillRect(margin, y + 9, margin + textWidth(heading), y + 9, 6);
      y += 14;
      continue;
    }
    for (const std::string& line : wrap(cp(paragraph))) {
      page.text(margin, y, line, colour);
      y += 10;
    }
    y += 2;
  }
  return y;
}

}  // namespace

Canvas makeHelp() {
  Canvas page(640, 480);
  page.bevel(4, 4, 635, 475, 9, 1, 2);
  page.fillRect(8, 8, 631, 37, 1);
  page.bevel(8, 8, 631, 37, 9, 0, 1);
  const std::string title = cp("Сортировщик ZOMP: правила");
  page.text(320 - textWidth(title, 2) / 2 + 2, 17, title, 0, 2);
  page.text(320 - textWidth(title, 2) / 2, 15, title, 15, 2);
  for (int colour = 1; colour <= 4; ++colour) {
    drawBall(page, 12 + 24 * (colour - 1), 12, colour);
    drawBall(page, 532 + 24 * (colour - 1), 12, colour);
  }
  const int y = writeParagraphs(page, 42, russian, std::size(russian), 15);
  page.fillRect(margin, y + 4, 640 - margin, y + 4, 1);
  writeParagraphs(page, y + 6, english, std::size(english), 7);
  const std::string click = cp("Щёлкните мышью, чтобы вернуться  -  click to go back");
  page.fillRect(16, 452, 623, 467, 1);
  page.text(320 - textWidth(click) / 2, 456, click, 11);
  return page;
}

}  // namespace zomp::art
