#include "game/ui/tutorial/NewbieHighlights.h"

using engine::Vec2;

namespace {

constexpr const char* kRoundHole = "market2.png";
constexpr const char* kRoundGlow = "market7.png";
// Where the screens put the buttons the holes light.
const Vec2 kUpgradeButton(360, 25);
constexpr float kSideBallInset = 67;  // half the stage map's ball ring and its margin
// The dialogs are centred on the screen: their buttons, from the centre.
const Vec2 kUpgradeDialogOneLevel(204, -132);  // the upgrade dialog's one-level button
const Vec2 kUpgradeDialogClose(272, 166);      // its close area, top right
const Vec2 kItemDialogStart(226, -140);        // the item dialog's start ball

SNewbieHighlight at(Vec2 target, float mask, float glow, float pulse, Vec2 from, Vec2 to, float rotation = 0.f,
                    bool mirrored = false) {
  SNewbieHighlight h;
  h.target = target;
  h.maskScale = mask;
  h.glowScale = glow;
  h.pulse = pulse;
  h.arrowFrom = from;
  h.arrowTo = to;
  h.arrowRotation = rotation;
  h.arrowMirrored = mirrored;
  return h;
}

SNewbieHighlight withPictures(SNewbieHighlight h, const char* stencil, const char* glow) {
  h.stencil = stencil;
  h.glow = glow;
  return h;
}

SNewbieHighlight keepingArrow(SNewbieHighlight h) {
  h.keepArrow = true;
  return h;
}

}  // namespace

bool newbieActionHighlight(int status, int step, const engine::Size& visible, bool classP, SNewbieHighlight& out) {
  const float W = visible.width, H = visible.height;
  switch (status * 100 + step) {
    case 201:
      out = at(Vec2(3 * W / 4 + 10, H / 2 + 40), 0, 0, 0, Vec2(W / 2 - 80, H / 2 - 5), Vec2(W / 2, H / 2 - 5));
      return true;
    case 202:  // the dragon screen's upgrade button, below its ride button
      out = withPictures(
          at(kUpgradeButton, 1.3f, 1.3f, 1.4f, kUpgradeButton + Vec2(140, 0), kUpgradeButton + Vec2(90, 0), 0, true),
          kRoundHole, kRoundGlow);
      return true;
    case 204: {  // the arrow points right at the button from its left
      const Vec2 button = Vec2(W / 2, H / 2) + kUpgradeDialogOneLevel;
      out = withPictures(at(button, 0, 1.4f, 1.5f, button - Vec2(150, 0), button - Vec2(100, 0)), nullptr, kRoundGlow);
      return true;
    }
    case 207: {
      const Vec2 close = Vec2(W / 2, H / 2) + kUpgradeDialogClose;
      out = withPictures(at(close, 1.f, 1.f, 1.1f, close - Vec2(150, 0), close - Vec2(100, 0)), nullptr, kRoundGlow);
      return true;
    }
    case 208:
      out = withPictures(at(Vec2(30, H - 20), 1.f, 1.f, 1.1f, Vec2(250, H - 30), Vec2(300, H - 30), 0, true), nullptr,
                         kRoundGlow);
      return true;
    case 403:
      out = at(Vec2(W - 85, 70), 1.4f, 1.4f, 1.5f, Vec2(W / 2 + 40, H / 2 - 170), Vec2(W / 2 + 80, H / 2 - 170));
      return true;
    case 406:
      out = at(Vec2(W / 2 + 140, H / 2 - 110), 1.1f, 1.1f, 1.2f, Vec2(W / 2 - 100, H / 2 - 110),
               Vec2(W / 2 - 60, H / 2 - 110));
      return true;
    case 407: {  // the dialog is centred whatever the device's frame
      const Vec2 start = Vec2(W / 2, H / 2) + kItemDialogStart;
      out = at(start, 1.1f, 1.1f, 1.2f, start - Vec2(250, 0), start - Vec2(210, 0));
      return true;
    }
    case 502: {  // the stage map's skill ball on the right edge; the arrow points up at it
      const Vec2 ball(W - kSideBallInset, H / 2 + 120);
      out = at(ball, 1.2f, 1.2f, 1.3f, ball - Vec2(0, 130), ball - Vec2(0, 100), -90.f);
      return true;
    }
    case 601:
      out = at(Vec2(3 * W / 4 + 30, H / 2 + 20), 0, 0, 0, Vec2(W / 2 - 250, H / 2), Vec2(W / 2 - 200, H / 2));
      return true;
    case 602:
    case 604:
      out = withPictures(at(classP ? Vec2(W - 42, 60) : Vec2(W - 65, 60), 1.1f, 1.1f, 1.2f, Vec2(W / 2 + 50, 70),
                            Vec2(W / 2 + 100, 70)),
                         kRoundHole, kRoundGlow);
      return true;
    default: return false;
  }
}

bool newbieFinalHighlight(int status, const engine::Size& visible, SNewbieHighlight& out) {
  const float W = visible.width, H = visible.height;
  switch (status) {
    case 1: {  // the lobby's dragon entry in the row along the bottom; the arrow points down at it
      const Vec2 entry(W - 300, 85);
      out = at(entry, 1.1f, 1.1f, 1.2f, entry + Vec2(0, 125), entry + Vec2(0, 95), 90.f);
      return true;
    }
    case 2:
      out = at(Vec2(3 * W / 4 + 10, H / 2 + 20), 0, 0, 0, Vec2(W / 2 - 80, H / 2 - 25), Vec2(W / 2, H / 2 - 25));
      return true;
    case 3:
      out = at(Vec2(W - 90, 90), 1.4f, 1.4f, 1.5f, Vec2(W / 2 + 40, H / 2 - 150), Vec2(W / 2 + 80, H / 2 - 150));
      return true;
    case 4: out = keepingArrow(at(Vec2(W - 85, 70), 1.4f, 1.4f, 1.5f, Vec2(), Vec2())); return true;
    case 5: out = keepingArrow(at(Vec2(0, 0), 0, 0, 0, Vec2(), Vec2())); return true;
    case 6:
      out = at(Vec2(40, H - 30), 1.f, 1.f, 1.1f, Vec2(W / 2 - 40, H - 40), Vec2(W / 2 - 80, H - 40), 0, true);
      return true;
    default: return false;
  }
}

bool newbieAcceptsReport(int status, int step) {
  switch (status) {
    case 2: return step == 1 || step == 2 || step == 4 || step == 7;
    case 4: return step == 3 || step == 6;
    case 6: return step == 1 || step == 2 || step == 4;
    default: return false;
  }
}

bool newbieHidesPanel(int status, int newStep) {
  switch (status) {
    case 2: return newStep == 3 || newStep == 5 || newStep == 8;
    case 4: return newStep == 4 || newStep == 7;
    case 6: return newStep == 2 || newStep == 3 || newStep == 5;
    default: return false;
  }
}

bool newbieCallsHost(int status, int step) { return step == 1 && (status == 2 || status == 6); }
