#pragma once
// Where the tutorial overlay lights the button the player must press: for each
// tutorial status, the steps that wait for a guided action and the highlight
// placed once a status's talks are over. W x H is the visible size.

#include "engine/base/Geometry.h"

struct SNewbieHighlight {
  engine::Vec2 target;              // where the hole and the glow go
  const char* stencil = nullptr;    // a new hole picture, or keep the current one
  const char* glow = nullptr;       // a new glow picture, or keep the current one
  float maskScale = 0.f;            // 0: keep
  float glowScale = 0.f;            // 0: keep (and keep its pulse)
  float pulse = 0.f;                // the glow pulses between pulse and glowScale
  bool keepArrow = false;           // the arrow keeps its moves from the entry
  engine::Vec2 arrowFrom, arrowTo;  // else it moves between these
  float arrowRotation = 0.f;
  bool arrowMirrored = false;  // turned 180 degrees about the vertical axis
};

// The highlight of an action step, true when (status, step) is one; classP:
// the frame is 960 x 640 or 480 x 320.
bool newbieActionHighlight(int status, int step, const engine::Size& visible, bool classP, SNewbieHighlight& out);
// The highlight once the status's talks are over; false where there is none.
bool newbieFinalHighlight(int status, const engine::Size& visible, SNewbieHighlight& out);

// Whether callbackEnd takes the host's report at (status, step).
bool newbieAcceptsReport(int status, int step);
// Whether the speech panel is hidden at once when a report moves on to newStep.
bool newbieHidesPanel(int status, int newStep);
// Whether the host's own function runs as soon as the step's highlight is placed.
bool newbieCallsHost(int status, int step);
