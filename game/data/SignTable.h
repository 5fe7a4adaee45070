#pragma once
// "xml/sign.xml": the sign-in calendar: reward packages, one record per year
// naming its month tables and package groups, and the day records of each month.

#include <map>
#include <string>
#include <vector>

#include "game/data/Singleton.h"
#include "game/data/XmlTable.h"

class CTSignManager;

class CTSignPackage : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  int m_price = 0;
  std::string m_backTexture;
  std::string m_boxTexture;
  int m_dayGet = 0;
  std::string m_expsGetList;
};

class CTSignDay : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;
  int m_day = 0;
  std::string m_expsGet;  // the reward of that day
};

// Orders day records by "day" ascending.
bool _user_sign_day_sort(const CTSignDay* a, const CTSignDay* b);

class CTSign : public CXmlTable {
 public:
  bool load(const TiXmlNode* node) override;

  // The day of that TID in the month at the index (an index beyond the year's
  // months uses the first); null when missing.
  const CTSignDay* findDay(int month, unsigned dayTID) const;
  // Appends every day of that month in TID order; returns the vector's size
  // (0 when the year names no month).
  size_t getDay(int month, std::vector<const CTSignDay*>& out) const;
  // Appends the packages of the group at the index (beyond the groups: group
  // 0), skipping TIDs that name no package; 0 when there is no such group.
  size_t getPackage(int group, std::vector<const CTSignPackage*>& out) const;

  int m_year = 0;
  std::vector<std::string> m_months;            // from "expsYearLinked"
  std::vector<std::vector<unsigned>> m_packages;  // setPackage(...) groups of "expsPackageLinked"

 private:
  friend class CTSignManager;
  const std::string* monthName(int month) const;
  const CTSignManager* m_owner = nullptr;  // the table that holds the month tables and packages
};

class CTSignManager : public CXmlTableManager, public CSingleton<CTSignManager> {
 public:
  bool load(const TiXmlNode* document) override;

  // The first sign record (by TID) of that year; null if none.
  const CTSign* yearToSign(int year) const;
  bool canByDay(const std::string& month) const { return m_monthTables.count(month) != 0; }
  const CTSignDay* findDay(const std::string& month, unsigned dayTID) const;
  size_t getDay(const std::string& month, std::vector<const CTSignDay*>& out) const;

  CXmlTableMap<CTSignPackage> m_packageMap;
  CXmlTableMap<CTSign> m_signMap;
  int m_mon_repair_count = 0;
  int m_retroactive_crystal = 0;
  // Day records by month table name; years may share month tables.
  std::map<std::string, CXmlTableMap<CTSignDay>> m_monthTables;
};
