#pragma once
// The row of battle items on the heads-up display: a stretched band with an
// end cap, and for each item its picture (tagged with the item's id) and its
// count (named "<id>_count"), which pulses whenever it changes.

#include <vector>

#include "engine/scene/Node.h"

class CItem;

class _CItemPanel : public engine::Node {
 public:
  // The items are not owned; the panel is built when it enters.
  static _CItemPanel* create(const std::vector<CItem*>& items);

  // Where the picture of the item with that id stands, in the panel's parent.
  engine::Vec2 getItemSpriteWorldPosition(int id) const;
  // The item's count label shows its count again, with a pulse.
  void add(CItem* item) { _refreshCount(item); }
  void reduce(CItem* item) { _refreshCount(item); }
  // A new list: each count label that differs pulses and shows its count.
  void refreshItemPanel(const std::vector<CItem*>& items);
  const std::vector<CItem*>& getItems() const { return m_items; }

  void onEnter() override;

 private:
  friend class engine::Creator;
  _CItemPanel() = default;
  bool init(const std::vector<CItem*>& items);
  void createItemPanel();
  void _refreshCount(CItem* item);

  std::vector<CItem*> m_items;
  bool m_built = false;
};
