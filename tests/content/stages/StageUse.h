#pragma once
// What a level brings into its battle, followed through the tables: every
// call its entries, scripts, AI plans, route points, enemy skills, coin sets
// and drops name, and the records it reaches. The levels' own tests read it.

#include <ostream>
#include <set>
#include <string>
#include <vector>

class CTGameCopy;

struct StageUse {
  std::set<std::string> commands;  // calls of the batch script and its time-linked scripts
  std::set<std::string> calls;     // every other call met
  std::set<unsigned> enemies, drops, ais;
  bool legLimit = false;  // a path plan that ends after a number of legs
};

StageUse stageUse(const CTGameCopy& copy);

// The packaged levels by the name the command line gives them: "0" to "15",
// "000" and "999", with their table paths.
struct StageName {
  std::string name;
  std::string path;
};
const std::vector<StageName>& packagedStages();
inline void PrintTo(const StageName& stage, std::ostream* out) { *out << stage.path; }
// The numbered stages alone, in order.
std::vector<StageName> numberedStages();
