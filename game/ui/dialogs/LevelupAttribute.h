#pragma once
// The five attributes of a dragon that the upgrade dialog raises, each with its
// pictures and the profile dragon's operations for it, and the texts the
// dialog writes for their values.

#include <string>

class CHero;

enum class LevelupAttribute { ATTACK, SKILL, LIFE, RAGE, AWAKE };
constexpr int kLevelupAttributeCount = 5;

struct LevelupAttributeInfo {
  const char* icon;
  const char* titleWord;
  const char* successPicture;
  int (CHero::*level)() const;
  bool (CHero::*isTopLevel)() const;
  int (CHero::*oneLevelPrice)();  // the price of the next level
  int (CHero::*toTopPrice)() const;  // the summed prices of the levels up to the top
  void (CHero::*levelUpToNext)(bool save);
  void (CHero::*levelUpToTop)();
  std::string (CHero::*levelInfo)();
  // The attribute's value at its level, or at the next one.
  double (*value)(CHero& hero, bool next);
};

const LevelupAttributeInfo& levelupAttribute(LevelupAttribute attribute);

// The value as its panel writes it: attack and life whole, skill power as a
// percent (x 100 in single precision, truncated), rage and awake with one
// decimal, truncated.
std::string levelupValueText(LevelupAttribute attribute, double value);
// The text of a float with one decimal, truncated: 5.25 "5.2", 12 "12.0".
std::string oneDecimalText(float value);
// The to-top price at its 20 % discount, in single precision, truncated.
int discountedToTopPrice(int price);
