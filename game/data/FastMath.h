#pragma once
// Fast square root and the closed-form length of a quadratic Bezier curve.

// An approximation of sqrt(x) (one Newton step; relative error below 0.2 %).
float _invSqrt(float x);

// Length of the quadratic Bezier from (x0, y0) through the control point
// (x1, y1) to (x2, y2). A straight curve (control point midway) gives the
// straight distance.
float _bezierLength(float x0, float y0, float x1, float y1, float x2, float y2);
