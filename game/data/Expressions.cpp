/*
 * Parses expression text into calls and offers the result as a list, a single call or a map
 * ordered by name. The three _expressions overloads share one scanner, which walks the text once
 * and hands each finished call to a callback; the callback decides where the call goes and whether
 * the scan continues. The scanner switches between reading a name, an argument and a quoted
 * argument. Two helpers work without it: one writes a call back as text, the other splits text at
 * a separator.
 */
#include "game/data/Expressions.h"

#include <cstring>

namespace {

// One pass over the text. `store(name, args)` receives every call with a
// non-empty name and returns false to stop the scan.
template <class Store>
void scanExpressions(const char* text, Store store) {
  if (!text) return;
  const size_t length = std::strlen(text);
  enum class Mode { Outside, Arguments, Quoted };
  Mode mode = Mode::Outside;
  std::string name, arg;
  ExpArgs args;
  // Quotes seen in the current quoted argument, counting the opening one. A quote can end the
  // argument only when the count is even and "," or ")" follows; otherwise it is kept as text.
  int quotes = 0;

  // ")" in an argument list: the last argument counts only when non-empty.
  auto close = [&]() {
    // Hence "f()" and "f(1,)" yield zero and one argument, while "f(,1)" yields two, the first
    // empty.
    if (!arg.empty()) args.push_back(std::move(arg));
    bool goOn = true;
    if (!name.empty()) goOn = store(std::move(name), std::move(args));
    // A moved-from string or vector has unspecified content, and a nameless call is not moved at
    // all, so all three are emptied before the next call.
    name.clear();
    arg.clear();
    args.clear();
    mode = Mode::Outside;
    return goOn;
  };
  // "," in an argument list: the argument counts even when empty.
  auto endArgument = [&]() {
    args.push_back(std::move(arg));
    arg.clear();
  };

  // Ordinary bytes are appended in runs up to the next byte that matters.
  auto run = [&](size_t i, std::string& to, auto isSpecial) {
    // Callers have already checked that the byte at i is not special, so a run consumes at least
    // one byte and the main loop can continue without its own increment.
    size_t j = i;
    while (j < length && !isSpecial(text[j])) ++j;
    to.append(text + i, j - i);
    return j;
  };
  size_t i = 0;
  while (i < length) {
    const char c = text[i];
    switch (mode) {
      case Mode::Outside:
        // Commas out here are dropped, but other bytes, spaces included, join the name: "a(1),
        // b(2)" names the second call " b". A name that never reaches "(" is discarded at the end
        // of the text.
        if (c == '(') {
          mode = Mode::Arguments;
        } else if (c != ',') {
          i = run(i, name, [](char b) { return b == '(' || b == ','; });
          continue;
        }
        break;
      case Mode::Arguments:
        if (c == ',') {
          endArgument();
        } else if (c == ')') {
          if (!close()) return;
        } else if (c == '"') {
          mode = Mode::Quoted;
          quotes = 1;
        } else {
          i = run(i, arg, [](char b) { return b == ',' || b == ')' || b == '"'; });
          continue;
        }
        break;
      case Mode::Quoted:
        if (c != '"') {
          i = run(i, arg, [](char b) { return b == '"'; });
          continue;
        }
        ++quotes;
        if (quotes % 2 == 1) {
          arg.push_back(c);
        } else if (i + 1 < length && text[i + 1] == ',') {
          // Steps over the quote, and the shared increment below steps over the comma; otherwise
          // Arguments mode would see that comma again and add an empty argument.
          ++i;
          endArgument();
          mode = Mode::Arguments;
        } else if (i + 1 < length && text[i + 1] == ')') {
          ++i;
          if (!close()) return;
        } else {
          arg.push_back(c);
        }
        break;
    }
    ++i;
  }
}

}  // namespace

size_t _expressions(const char* text, ExpItemList& items) {
  if (!text || !*text) return 0;
  scanExpressions(text, [&](std::string&& name, ExpArgs&& args) {
    items.emplace_back(std::move(name), std::move(args));
    return true;
  });
  return items.size();
}

bool _expressions(const char* text, ExpItem& item) {
  bool found = false;
  scanExpressions(text, [&](std::string&& name, ExpArgs&& args) {
    item.first = std::move(name);
    item.second = std::move(args);
    found = true;
    // Stops the scan, so later calls cannot overwrite the first.
    return false;
  });
  return found;
}

size_t _expressions(const char* text, ExpItemMap& items) {
  if (!text || !*text) return 0;
  scanExpressions(text, [&](std::string&& name, ExpArgs&& args) {
    items.emplace(std::move(name), std::move(args));
    return true;
  });
  return items.size();
}

// Quotes are not restored, so an argument holding a comma, such as "1,2", reads back as two
// arguments. A call without arguments becomes "name()".
std::string& _jointexps(std::string& out, const ExpItem& item) {
  out = item.first;
  out.push_back('(');
  for (size_t i = 0; i < item.second.size(); ++i) {
    if (i) out.push_back(',');
    out += item.second[i];
  }
  out.push_back(')');
  return out;
}

// Runs of separators collapse: "a,,b" split at ',' adds just "a" and "b". Pieces already in the
// vector stay and count in the result.
size_t _splitString(const char* text, char separator, std::vector<std::string>& pieces) {
  if (!text || !*text) return 0;
  std::string piece;
  for (const char* p = text; *p; ++p) {
    if (*p != separator) {
      piece.push_back(*p);
    } else if (!piece.empty()) {
      pieces.push_back(std::move(piece));
      piece.clear();
    }
  }
  if (!piece.empty()) pieces.push_back(std::move(piece));
  return pieces.size();
}
