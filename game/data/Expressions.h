#pragma once
// Expression strings: the notation of the tables and level scripts, a sequence
// of calls "name(arg,arg,...)" such as "bullet_common(29,0.0f,0.0f)". Arguments
// stay text; callers convert them. Calls do not nest; an argument may be
// double-quoted to hold ",", "(" or ")".

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

typedef std::vector<std::string> ExpArgs;
// One call: its name and its arguments.
typedef std::pair<std::string, ExpArgs> ExpItem;
// Calls in the order of the text.
typedef std::vector<ExpItem> ExpItemList;
// Calls ordered by name (byte-wise); equal names keep the order of the text.
typedef std::multimap<std::string, ExpArgs> ExpItemMap;

// Appends every call of the text; returns the list's size afterwards (0 for
// a null or empty text).
size_t _expressions(const char* text, ExpItemList& items);
// The first call of the text; false (item untouched) when there is none.
bool _expressions(const char* text, ExpItem& item);
// Inserts every call of the text; returns the map's size afterwards (0 for a
// null or empty text).
size_t _expressions(const char* text, ExpItemMap& items);

// Writes the call back as "name(a,b)" (arguments as they are, unquoted).
std::string& _jointexps(std::string& out, const ExpItem& item);

// Splits the text at every separator, appending the non-empty pieces; returns
// the vector's size afterwards (0 for a null or empty text).
size_t _splitString(const char* text, char separator, std::vector<std::string>& pieces);
