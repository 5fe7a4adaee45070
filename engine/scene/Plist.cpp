/*
 * Parses property list XML into nested values and picks numbers out of point and rectangle
 * strings. readPlistDictionary loads the text and hands it to parsePlistDictionary, which finds
 * the root dict; from there readDict and readValue call each other down the tree.
 */
#include "engine/scene/Plist.h"

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/XmlText.h"

namespace engine {

namespace {

// GetText gives null for an element without text, which neither std::string nor strtol accepts, so
// that case becomes an empty string.
const char* textOf(const TiXmlElement* e) {
  const char* t = e->GetText();
  return t ? t : "";
}

Value readValue(const TiXmlElement* e, int depth);

ValueMap readDict(const TiXmlElement* dict, int depth) {
  ValueMap map;
  for (const TiXmlElement* key = dict->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
    const TiXmlElement* value = key->NextSiblingElement();
    // A key with no value is skipped: in key a, key b, integer 1, only b is stored. A repeated key
    // keeps its last value.
    if (!value || std::strcmp(value->Value(), "key") == 0) continue;
    map[textOf(key)] = readValue(value, depth + 1);
  }
  return map;
}

Value readValue(const TiXmlElement* e, int depth) {
  if (depth > 64) return Value();  // deeper than any real file: refuse instead of recursing on
  const char* tag = e->Value();
  if (!std::strcmp(tag, "dict")) return Value(readDict(e, depth));
  if (!std::strcmp(tag, "array")) {
    ValueVector items;
    for (const TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
      items.push_back(readValue(c, depth + 1));
    return Value(std::move(items));
  }
  if (!std::strcmp(tag, "true")) return Value(true);
  if (!std::strcmp(tag, "false")) return Value(false);
  if (!std::strcmp(tag, "integer")) return Value(static_cast<int>(std::strtol(textOf(e), nullptr, 10)));
  if (!std::strcmp(tag, "real")) return Value(std::strtod(textOf(e), nullptr));
  return Value(std::string(textOf(e)));  // string, date, data
}

}  // namespace

std::optional<ValueMap> parsePlistDictionary(const std::string& xml) {
  TiXmlDocument doc;
  doc.Parse(xmlParseText(xml).c_str());
  if (doc.Error()) return std::nullopt;
  const TiXmlElement* root = doc.RootElement();
  // The plist wrapper is optional, so a bare dict is accepted as the root too.
  if (root && !std::strcmp(root->Value(), "plist")) root = root->FirstChildElement();
  if (!root || std::strcmp(root->Value(), "dict") != 0) return std::nullopt;
  return readDict(root, 0);
}

std::optional<ValueMap> readPlistDictionary(const std::string& file) {
  auto text = FileUtils::instance().getStringFromFile(file);
  if (!text) return std::nullopt;  // the file utilities have logged it
  auto dict = parsePlistDictionary(*text);
  if (!dict) log("RENDER", "property list %s is malformed", file.c_str());
  return dict;
}

// Skips everything that cannot start a number: "{{2,3},{32,48}}" with count 4 gives 2, 3, 32, 48.
// Numbers beyond count are ignored. With too few, or a lone sign, the result is false and out may
// be partly written.
bool parsePlistNumbers(const std::string& text, float* out, int count) {
  int found = 0;
  const char* p = text.c_str();
  while (*p && found < count) {
    if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
      char* end = nullptr;
      out[found++] = std::strtof(p, &end);
      if (end == p) return false;
      p = end;
    } else {
      ++p;
    }
  }
  return found == count;
}

}  // namespace engine
