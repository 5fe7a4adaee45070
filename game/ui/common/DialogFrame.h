#pragma once
// The pieces every modal dialog is framed with: the dim layer over the screen,
// the guide figure in the bottom-right corner, the nine-patch panel centred on
// the dim layer with its gold band on top and its inner frame, the hidden
// close mark and a button picture with its word centred on it. Each returns
// null, leaving its piece out, when its picture does not load.

#include "engine/base/Geometry.h"

namespace engine {
class LayerColor;
class Node;
class Sprite;
namespace ui {
class Scale9Sprite;
}
}  // namespace engine

// The (49, 49, 49) tint at alpha 160, at (0, 0) on the dialog.
engine::LayerColor* addDialogDim(engine::Node* dialog, const engine::Size& size, int z);
// "tvlead.png" with its bottom-right corner on the visible rectangle's.
engine::Sprite* addCornerGuide(engine::Node* dialog, int z);
// "giftpanel0.png" stretched to the size, centred in the visible rectangle.
engine::ui::Scale9Sprite* addDialogPanel(engine::Node* dim, const engine::Size& size);
// "freamtop.png" across the panel's top, scaled to its width and by scaleY.
engine::Sprite* addTopBand(engine::Node* panel, float scaleY);
// "insidepanel.png" stretched to the size at the point of the panel.
engine::ui::Scale9Sprite* addInsidePanel(engine::Node* panel, const engine::Size& size, const engine::Vec2& at);
// "cancelbutton.png" at the point, hidden: its area still answers touches.
engine::Sprite* addHiddenClose(engine::Node* panel, const engine::Vec2& at);
// The button picture with the word picture centred on it (a word that does
// not load leaves the bare button).
engine::Sprite* createWordButton(const char* picture, const char* word);
