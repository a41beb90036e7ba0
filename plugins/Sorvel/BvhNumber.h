// The numbers of a BVH text: one token each, a decimal with an optional
// exponent, as writers print them ("24.3286", "2e-05", "-1.2E+01").
#pragma once

namespace Bvh {

// The decimal at q, blanks before it passed over: optional sign, digits with
// an optional "." and fraction, an optional exponent ("e" or "E", optional
// sign, digits), then a blank or end. Stores its value and returns
// the position after it; returns null for anything else and for a value too
// large for a float (one too small for it reads as 0). Reads nothing at or
// past end.
const char* ScanNumber(const char* q, const char* end, float& value);

}  // namespace Bvh
