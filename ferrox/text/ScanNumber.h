// The number conversions of Frx::Pscanf. Readers of stored files rely on their exact
// quirks: the value is converted from one span of text, while the cursor moves over a
// different (narrower) set of bytes.
#pragma once

namespace Frx::ScanNumber {

// Decimal integer: optional white space, optional sign, digits; saturates at the
// limits of int. No digits give 0.
int ParseInt(const unsigned char* text);

// Decimal float: optional white space, optional sign, digits, optional "." and
// digits, then an optional exponent: "e" or "E", an optional sign and at least one
// digit (an "e" without a digit after it is not part of the number). No digits give
// 0. Values too large for a float give infinity, values too small for it 0.
float ParseFloat(const unsigned char* text);

// The cursor move after a conversion: over digits and "-" (and "." with fraction).
const unsigned char* Skip(const unsigned char* text, bool fraction);

// The cursor move after a float conversion: Skip(text, true), then over the
// exponent of the number ParseFloat reads when that move stops right at it.
const unsigned char* SkipFloat(const unsigned char* text);

// Whether the span the conversion reads holds a digit: optional white space and
// sign, then a digit (or, with fraction, "." and a digit).
bool HasDigits(const unsigned char* text, bool fraction);

}  // namespace Frx::ScanNumber
