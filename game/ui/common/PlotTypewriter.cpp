/*
 * Types by a chain of delayed calls: plotJump adds one burst, schedules itself on the label with
 * the next byte position and returns. Between bursts the state lives in the label's string and in
 * what the callbacks capture, so the label's text must not be changed while typing runs.
 */
#include "game/ui/common/PlotTypewriter.h"

#include <algorithm>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/text/Label.h"

namespace {

constexpr const char* kPageMark = "plot()";
constexpr size_t kPageMarkLength = 6;

void after(engine::Label* label, float seconds, std::function<void()> then) {
  label->runAction(
      engine::Sequence::create({engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(then))}));
}

// The delay divided by the typing's pace; a pace that is not above 0 counts as 1.
float paced(float seconds, const PlotTyping& typing) {
  const float pace = typing.pace ? typing.pace() : 1.f;
  return pace > 0.f ? seconds / pace : seconds;
}

}  // namespace

size_t utf8CharLength(const std::string& text, size_t pos) {
  if (pos >= text.size()) return 0;
  const unsigned char lead = static_cast<unsigned char>(text[pos]);
  size_t length = 1;
  if ((lead & 0xE0) == 0xC0)
    length = 2;
  else if ((lead & 0xF0) == 0xE0)
    length = 3;
  else if ((lead & 0xF8) == 0xF0)
    length = 4;
  return std::min(length, text.size() - pos);
}

// pos may equal the text's size but not pass it, since compare throws std::out_of_range beyond the
// end.
void plotJump(engine::Label* label, const std::string& text, size_t pos, bool clear,
              const std::shared_ptr<const PlotTyping>& typing) {
  if (!label || !typing) return;
  std::string shown = clear ? std::string() : label->getString();
  const int burst = std::max(1, typing->burst ? typing->burst() : 1);
  for (int typed = 0;;) {
    if (text.compare(pos, kPageMarkLength, kPageMark) == 0) {
      label->setString(shown);
      // With the mark erased, pos already points at the next page: "abplot()cd" stops at 2 and
      // goes on at 2 in "abcd".
      std::string rest = text;
      rest.erase(pos, kPageMarkLength);
      after(label, paced(typing->pageDelay, *typing), [label, rest, pos, typing] { plotJump(label, rest, pos, true, typing); });
      return;
    }
    if (pos >= text.size()) {
      label->setString(shown);
      after(label, paced(typing->endDelay, *typing), [typing] {
        if (typing->onEnd) typing->onEnd();
      });
      return;
    }
    const size_t length = utf8CharLength(text, pos);
    shown.append(text, pos, length);
    pos += length;
    // A burst that reaches the end of the text loops once more into the end branch instead of
    // waiting another interval.
    if (++typed >= burst && pos < text.size()) {
      label->setString(shown);
      after(label, typing->interval, [label, text, pos, typing] { plotJump(label, text, pos, false, typing); });
      return;
    }
  }
}
