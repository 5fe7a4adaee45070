/*
 * Converts the text of a named child element into numbers, strings, points, ranges, lists and
 * matrices. The overloads for named values fetch the text through one helper and return false
 * without touching the value when there is none, so defaults set by the caller survive. Simple
 * values go straight to the converters, while separated ones pass through a shared scanner that
 * drops unexpected bytes. Malformed text is not reported: it still counts as read and yields
 * whatever digits could be used.
 */
#include "game/data/XmlValues.h"

#include <tinyxml.h>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// The text of the named child element, or null when it has none.
const char* childText(const TiXmlNode* parent, const char* name) {
  if (!parent || !name) return nullptr;
  const TiXmlNode* child = parent->FirstChild(name);
  // An element without content counts as absent. The pointer returned below belongs to the XML
  // node, so it must be used or copied while the document lives.
  if (!child || !child->ToElement() || !child->FirstChild()) return nullptr;
  return child->FirstChild()->Value();
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Collects the bytes `keep` accepts; at every `separator` a non-empty piece
// goes to `onSeparator`, at the end a non-empty piece goes to `onEnd`.
template <class Keep, class OnSeparator, class OnEnd>
void scanPieces(const char* text, char separator, Keep keep, OnSeparator onSeparator, OnEnd onEnd) {
  // Rejected bytes are skipped without ending the piece, so "1 2,3" scanned for numbers gives "12"
  // and then "3". Empty pieces trigger no callback.
  std::string piece;
  for (const char* p = text; *p; ++p) {
    if (*p == separator) {
      if (!piece.empty()) onSeparator(piece);
      piece.clear();
    } else if (keep(*p)) {
      piece.push_back(*p);
    }
  }
  if (!piece.empty()) onEnd(piece);
}

// The piece before the comma sets x and the one left at the end sets y: "10,20" gives (10, 20),
// and "10," changes x alone.
template <class T, class Convert>
bool readPoint(const TiXmlNode* parent, const char* name, CXmlPointT<T>& value, Convert convert) {
  const char* text = childText(parent, name);
  if (!text) return false;
  scanPieces(
      text, ',', [](char c) { return isDigit(c) || c == '.' || c == '-'; },
      [&](const std::string& piece) { value.x = convert(piece.c_str()); },
      [&](const std::string& piece) { value.y = convert(piece.c_str()); });
  return true;
}

}  // namespace

// Parsing stops at the first byte that does not fit: "12px" gives 12, and text with no leading
// number gives 0. The text must not be null.
int xmlToInt(const char* text) { return static_cast<int>(std::strtol(text, nullptr, 10)); }

float xmlToFloat(const char* text) { return std::strtof(text, nullptr); }

int truncToInt(float value) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // As a float this constant rounds up to 2147483648, so every value too large for an int is
  // caught before the cast. Inside the range the fraction is cut: 3.9 gives 3 and -3.9 gives -3.
  if (value >= 2147483647.0f) return 2147483647;
  if (value <= -2147483648.0f) return -2147483647 - 1;
  return static_cast<int>(value);
}

bool LoadXmlNode(const TiXmlNode* parent, const char* name, bool& value) {
  const char* text = childText(parent, name);
  if (!text) return false;
  // Only a nonzero number is true; the word "true" converts to 0 and so reads as false.
  value = xmlToInt(text) != 0;
  return true;
}

bool LoadXmlNode(const TiXmlNode* parent, const char* name, int& value) {
  const char* text = childText(parent, name);
  if (!text) return false;
  value = xmlToInt(text);
  return true;
}

bool LoadXmlNode(const TiXmlNode* parent, const char* name, unsigned& value) {
  const char* text = childText(parent, name);
  if (!text) return false;
  // A negative text wraps around: "-1" becomes the largest unsigned value.
  value = static_cast<unsigned>(xmlToInt(text));
  return true;
}

bool LoadXmlNode(const TiXmlNode* parent, const char* name, float& value) {
  const char* text = childText(parent, name);
  if (!text) return false;
  value = xmlToFloat(text);
  return true;
}

bool LoadXmlNode(const TiXmlNode* parent, const char* name, std::string& value) {
  const char* text = childText(parent, name);
  if (!text) return false;
  value = text;
  return true;
}

bool LoadXmlNode(const TiXmlNode* parent, const char* name, CXmlPoint& value) {
  return readPoint(parent, name, value, xmlToInt);
}

bool LoadXmlNode(const TiXmlNode* parent, const char* name, CXmlPointF& value) {
  return readPoint(parent, name, value, xmlToFloat);
}

bool LoadXmlNode(const TiXmlNode* parent, const char* name, CXmlScope& value) {
  const char* text = childText(parent, name);
  if (!text) return false;
  scanPieces(
      text, '~', [](char c) { return isDigit(c) || c == '-'; },
      [&](const std::string& piece) { value.min = xmlToFloat(piece.c_str()); },
      [&](const std::string& piece) { value.max = xmlToFloat(piece.c_str()); });
  // Keeps min no greater than max whichever order the text uses: "8~3" is stored as 3 to 8.
  if (value.min > value.max) std::swap(value.min, value.max);
  return true;
}

bool LoadXmlNode(const TiXmlNode* parent, const char* name, std::vector<int>& value) {
  const char* text = childText(parent, name);
  if (!text) return false;
  // Adds to what the vector already holds. Empty places are not kept, so "1,,2" appends 1 and 2.
  auto append = [&](const std::string& piece) { value.push_back(xmlToInt(piece.c_str())); };
  scanPieces(text, ',', [](char c) { return isDigit(c) || c == '-'; }, append, append);
  return true;
}

bool LoadXmlNode(const TiXmlNode* parent, const char* name, CXmlMatrix& value) {
  const char* text = childText(parent, name);
  if (!text) return false;
  // Each opening brace starts a row, and digits count only while this flag is set. "{1,2},{3,4}"
  // gives the rows {1, 2} and {3, 4}; the comma between them finds no pending number and adds
  // nothing.
  bool insideBraces = false;
  std::string number;
  // A number outside every row has nowhere to go and is dropped.
  auto endNumber = [&]() {
    if (!number.empty() && !value.values.empty()) value.values.back().push_back(xmlToInt(number.c_str()));
    number.clear();
  };
  for (const char* p = text; *p; ++p) {
    const char c = *p;
    if (c == '{') {
      value.values.emplace_back();
      insideBraces = !insideBraces;
    } else if (c == '}') {
      endNumber();
      insideBraces = !insideBraces;
    } else if (c == ',') {
      endNumber();
    } else if (insideBraces && (isDigit(c) || c == '-')) {
      number.push_back(c);
    }
  }
  if (!value.values.empty()) {
    value.rows = static_cast<int>(value.values.size());
    // Taken from the first row alone; "{1,2},{3}" reports 2 columns though its second row holds
    // one value.
    value.columns = static_cast<int>(value.values.front().size());
  }
  return true;
}

bool LoadXmlNode(const TiXmlNode* parent, std::map<std::string, std::string>& texts) {
  if (!parent) return true;
  for (const TiXmlNode* child = parent->FirstChild(); child; child = child->NextSibling()) {
    // The first element of a repeated name wins, as emplace leaves a taken key alone. Elements
    // without content get no entry.
    if (child->ToElement() && child->FirstChild()) texts.emplace(child->Value(), child->FirstChild()->Value());
  }
  return true;
}
