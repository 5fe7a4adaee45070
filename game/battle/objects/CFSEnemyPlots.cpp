// The enemy's HP plots: at fractions of its hit points it shows a plot dialog
// and may transform, refill its hit points or change plan, each entry once;
// "plot_flash" makes it leave the battle in a flash.

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/CFSEnemy.h"
#include "game/data/ExpressionArgs.h"

namespace {

constexpr float kRefillDelay = 0.1f;
// Longer than kRefillDelay, so the invincibility asked for is still running when hpToMax is called
// 0.1 seconds later.
constexpr float kRefillInvincible = 0.5f;

// The arguments are the plot's number, the fraction of hit points at which it fires and, for the
// "_ai" kinds, the plan to change to.
CFSEnemy::_SPlotHP plotOf(const ExpArgs& args, bool withAI) {
  CFSEnemy::_SPlotHP plot;
  plot.m_plot = unsigned(argInt(args, 0));
  plot.m_threshold = argFloat(args, 1);
  if (withAI) plot.m_ai = unsigned(argInt(args, 2));
  return plot;
}

}  // namespace

// Sorts the entries into six lists by name. Their order here matters little, but plotUpdate
// numbers the same lists 1 to 6, and that number decides what an entry does.
void CFSEnemy::_readPlots() {
  // Once: entries read again at a later plan change would fire again.
  m_plotsRead = true;
  ExpItemList items;
  _expressions(m_effectExps.c_str(), items);
  unsigned flashPlot = 0;
  float flashDelay = 0.3f;
  for (const ExpItem& item : items) {
    const std::string& name = item.first;
    std::vector<_SPlotHP>* into = name == "plot_hp"                ? &m_plotHP
                                  : name == "plot_hp_transform"    ? &m_plotHPTransform
                                  : name == "plot_hp_max"          ? &m_plotHPMax
                                  : name == "plot_hp_ai"           ? &m_plotHPAI
                                  : name == "plot_hp_max_ai"       ? &m_plotHPMaxAI
                                  : name == "plot_hp_transform_ai" ? &m_plotHPTransformAI
                                                                   : nullptr;
    if (into) {
      into->push_back(plotOf(item.second, name.size() > 3 && name.compare(name.size() - 3, 3, "_ai") == 0));
      // A threshold of 0 is reached only when no hit points are left, so such an entry marks a
      // plot for the enemy's death.
      if (into->back().m_threshold == 0.f) m_hasDeathPlot = true;
    } else if (name == "plot_flash") {
      flashPlot = unsigned(argInt(item.second, 0));
      flashDelay = argFloat(item.second, 1);
    }
  }
  // plotUpdate takes the first entry that fits, so this order decides which one fires when several
  // thresholds have been passed at once.
  for (auto* plots : {&m_plotHP, &m_plotHPTransform, &m_plotHPMax, &m_plotHPAI, &m_plotHPMaxAI, &m_plotHPTransformAI})
    std::sort(plots->begin(), plots->end(), tai_plot_sort);
  // Plot number 0 counts as no flash. The flash is timed from the moment the entries are read and
  // doesn't depend on hit points.
  if (flashPlot != 0)
    runAction(engine::Sequence::create({engine::DelayTime::create(flashDelay),
                                        engine::CallFunc::create([this, flashPlot] { FSToEnter(flashPlot); })}));
}

void CFSEnemy::_fireRefill(float delay) {
  runAction(engine::Sequence::create({engine::DelayTime::create(delay), engine::CallFunc::create([this] { hpToMax(); })}));
  timeInvincible(kRefillInvincible);
}

// Fires at most one entry per call. kind tells which list it came from, 0 for none, and the result
// is the delay until the refill, 0 without one. If a hit takes the enemy from 0.8 to 0.2 past
// entries at 0.5 and 0.3 of "plot_hp", one fires now and the other on the next call.
float CFSEnemy::plotUpdate(float, int& kind) {
  kind = 0;
  const float f = getHPPer();
  std::vector<_SPlotHP>* const lists[] = {&m_plotHP,   &m_plotHPTransform, &m_plotHPMax,
                                          &m_plotHPAI, &m_plotHPMaxAI,     &m_plotHPTransformAI};
  for (int i = 0; i < 6; ++i) {
    auto it = std::find_if(lists[i]->begin(), lists[i]->end(),
                           [f](const _SPlotHP& p) { return p.m_pending && p.m_threshold >= f; });
    if (it == lists[i]->end()) continue;
    it->m_pending = false;
    const _SPlotHP plot = *it;  // the plan change below may read the plots again
    kind = i + 1;
    CFSBattleField* field = CFSBattleField::of(this);
    // The order differs by kind: 6 transforms before the plan changes and the dialog shows, 2
    // transforms after its dialog. Kinds 4 to 6 carry a plan.
    if (kind == 6) transformTo(true);
    if (kind >= 4) _setAI(plot.m_ai);
    if (field) field->usePlot(plot.m_plot);
    if (kind == 2) transformTo(true);
    // Kinds 1 and 4 just show the plot, or the plot and a new plan. Kinds 2, 3, 5 and 6 go on to
    // refill the hit points.
    if (kind == 1 || kind == 4) return 0.f;
    _fireRefill(kRefillDelay);
    return kRefillDelay;
  }
  return 0.f;
}

// Both ways of flying are stopped, the path and the move between route points, so that the enemy
// stands still for the 0.3 seconds before it vanishes.
void CFSEnemy::FSToEnter(unsigned plot) {
  if (CFSBattleField* field = CFSBattleField::of(this)) field->usePlot(plot);
  _AIPointRemove();
  stopActionByTag(kRouteMoveTag);
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(0.3f), engine::CallFunc::create([this] { FSToEnter2(); })}));
}

void CFSEnemy::FSToEnter2() {
  using namespace engine;
  hideAll();
  addStatus(FS_NIHILITY);
  // The picture is decoration. The enemy leaves through its own action below, whose 0.2 seconds
  // match the picture's 0.1 + 0.1, so a missing picture delays nothing.
  if (Sprite* blink = Sprite::create("blink.png")) {
    addChild(blink, m_skeleton ? m_skeleton->getLocalZOrder() + 1 : 1);
    blink->runAction(
        Sequence::create({ScaleTo::create(0.1f, 0.3f, 1.8f), FadeOut::create(0.1f), RemoveSelf::create(true)}));
  }
  // It leaves without explosion, score or drops.
  runAction(Sequence::create({DelayTime::create(0.2f), CallFunc::create([this] {
                                addStatus(FS_DEAD);
                                removeFromParentAndCleanup(true);
                              })}));
}
