#pragma once
// Content for the heads-up tests: solid textures of a given size under the
// names the display loads (gone again with the test) and an item table.

#include <initializer_list>
#include <string>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "game/data/ItemTable.h"
#include "tests/support/world/HeadlessWorld.h"

inline void hudPicture(const std::string& name, int width, int height) {
  engine::TextureCache::instance().addTexture(name,
                                              engine::Texture2D::createSolid(width, height, 255, 255, 255, 255, name));
}

inline void hudPictures(std::initializer_list<const char*> names, int width = 20, int height = 20) {
  for (const char* name : names) hudPicture(name, width, height);
}

// The digit strips of the numbers: twelve 10 x 16 cells.
inline void hudDigitStrips() {
  for (const char* strip : {"ui/jump_number.png", "ui/jump_number_diamond.png", "ui/hurt_number.png",
                            "ui/damage_number.png", "ui/crit_number.png"})
    hudPicture(strip, 120, 16);
  hudPicture("ui/hp_number.png", 110, 16);
}

// Items 1 to 5, item i with the picture "item/i.png"; load before the profile
// is first made, which gives the player a stack of each at count 0.
inline void hudItems(const testing_support::HeadlessWorld& world) {
  std::string xml;
  for (int i = 1; i <= 5; ++i) {
    const std::string n = std::to_string(i);
    xml += "<item><TID>" + n + "</TID><Image>item/" + n + ".png</Image></item>";
    hudPicture("item/" + n + ".png", 20, 20);
  }
  world.writeContent("xml/item.xml", xml);
  CTItemManager::instance()->loadXml("xml/item.xml");
}
