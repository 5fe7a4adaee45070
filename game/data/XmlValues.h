#pragma once
// Readers of one value from the text of a named child element. Each returns
// false, leaving the value unchanged, when the parent has no such child, the
// child is not an element or it has no text; otherwise it converts the text
// (a text that is no number reads as 0) and returns true.

#include <map>
#include <string>
#include <vector>

class TiXmlNode;

// "x,y": digits, "." and "-" are collected; "," turns the piece before it into
// x, the last piece becomes y.
template <class T>
struct CXmlPointT {
  T x = 0;
  T y = 0;
};
typedef CXmlPointT<int> CXmlPoint;
typedef CXmlPointT<float> CXmlPointF;

// "min~max" of whole numbers; min <= max after reading.
struct CXmlScope {
  float min = 0.0f;
  float max = 0.0f;
};

// "{1,2,3},{4,5,6}": rows of integers; the column count is the first row's length.
struct CXmlMatrix {
  int rows = 0;
  int columns = 0;
  std::vector<std::vector<int>> values;
};

bool LoadXmlNode(const TiXmlNode* parent, const char* name, bool& value);
bool LoadXmlNode(const TiXmlNode* parent, const char* name, int& value);
bool LoadXmlNode(const TiXmlNode* parent, const char* name, unsigned& value);
bool LoadXmlNode(const TiXmlNode* parent, const char* name, float& value);
bool LoadXmlNode(const TiXmlNode* parent, const char* name, std::string& value);
bool LoadXmlNode(const TiXmlNode* parent, const char* name, CXmlPoint& value);
bool LoadXmlNode(const TiXmlNode* parent, const char* name, CXmlPointF& value);
bool LoadXmlNode(const TiXmlNode* parent, const char* name, CXmlScope& value);
// Appends to the list: "100,200,-5".
bool LoadXmlNode(const TiXmlNode* parent, const char* name, std::vector<int>& value);
bool LoadXmlNode(const TiXmlNode* parent, const char* name, CXmlMatrix& value);

// Every child element with text, as (element name, text); the first of a
// repeated name stays. Returns true.
bool LoadXmlNode(const TiXmlNode* parent, std::map<std::string, std::string>& texts);

// The C library's conversions as the tables use them: decimal integer (0 when
// there is no number) and float ("3.0f" reads as 3).
int xmlToInt(const char* text);
float xmlToFloat(const char* text);
// A float truncated toward zero to an int, held inside the int range (NaN gives 0).
int truncToInt(float value);
