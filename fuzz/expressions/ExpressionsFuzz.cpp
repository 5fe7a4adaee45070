// Arbitrary bytes through every reader and the writer of expression strings.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/Expressions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ExpItemList list;
  _expressions(text.c_str(), list);
  ExpItemMap map;
  _expressions(text.c_str(), map);
  ExpItem first;
  const bool found = _expressions(text.c_str(), first);
  if (found != !list.empty() || list.size() != map.size()) __builtin_trap();
  std::string joined;
  for (const ExpItem& item : list) {
    _jointexps(joined, item);
    // An item without quotes or separators in its arguments reads back as itself.
    bool plain = item.first.find_first_of("(,\"") == std::string::npos;
    for (const std::string& arg : item.second) plain = plain && !arg.empty() && arg.find_first_of(",()\"") == std::string::npos;
    ExpItem back;
    if (plain && (!_expressions(joined.c_str(), back) || back != item)) __builtin_trap();
  }
  std::vector<std::string> pieces;
  _splitString(text.c_str(), size ? static_cast<char>(data[0]) : ',', pieces);
  for (const std::string& piece : pieces)
    if (piece.empty()) __builtin_trap();
  return 0;
}
