#pragma once
// Records for the tables and levels the battle tests write.

#include <string>

// "<Batch>" record tid with its plan.
inline std::string batchRecord(int tid, const std::string& plan) {
  return "<Batch><TID>" + std::to_string(tid) + "</TID><ObjectPlan>" + plan + "</ObjectPlan></Batch>";
}

// One entry of a plan.
inline std::string entryRecord(const std::string& plan, int tid, const std::string& objectExps, float positionX,
                               const std::string& showExps, const std::string& extra = "") {
  return "<" + plan + "><TID>" + std::to_string(tid) + "</TID><ObjectExps>" + objectExps +
         "</ObjectExps><BatchPositionX>" + std::to_string(positionX) + "</BatchPositionX><ShowExps>" + showExps +
         "</ShowExps>" + extra + "</" + plan + ">";
}

// A "common" bullet record: picture-less, boxed 10 x 10.
inline std::string commonRecord(int tid, float speed, float angle, int hurt, bool penetrate = false) {
  return "<common><TID>" + std::to_string(tid) + "</TID><Hurt>" + std::to_string(hurt) + "</Hurt><Speed>" +
         std::to_string(speed) + "</Speed><Atgle>" + std::to_string(angle) + "</Atgle><Penetrate>" +
         (penetrate ? "1" : "0") + "</Penetrate><CollidesExps>obb(0,0,10,10)</CollidesExps></common>";
}
