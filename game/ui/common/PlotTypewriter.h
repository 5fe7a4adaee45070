#pragma once
// Types a UTF-8 text into a label, a few characters at a time, on engine
// actions run on the label (so typing follows the global time scale and stops
// with the label). A "plot()" mark in the text ends a page: the text so far
// stays up for the page delay, then the label is emptied and the rest is typed
// as a new page. When the whole text is shown, the end callback runs after the
// end delay.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Label;
}

struct PlotTyping {
  float interval = 0.1f;        // seconds between two bursts of characters
  float pageDelay = 0.f;        // seconds a page stays up at its mark
  float endDelay = 1.f;         // seconds from the last character to the end callback
  std::function<int()> burst;   // characters per burst, asked before every burst (1 when unset)
  std::function<float()> pace;  // divides the page and end delays, asked as each starts (1 when unset)
  std::function<void()> onEnd;  // the text is typed out
};

// One burst from byte position pos; clear empties the label first.
void plotJump(engine::Label* label, const std::string& text, size_t pos, bool clear,
              const std::shared_ptr<const PlotTyping>& typing);

// Bytes of the UTF-8 character starting at pos: 1 to 4 by its lead byte, 1 for
// a stray continuation or invalid byte, never running past the text's end.
size_t utf8CharLength(const std::string& text, size_t pos);
