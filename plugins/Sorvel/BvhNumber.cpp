#include "plugins/Sorvel/BvhNumber.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace Bvh {

namespace {

// Bytes 1 to 32 separate tokens.
bool IsBlank(char c) { return c >= 1 && c <= 32; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An exponent at q (before end): "e" or "E", an optional sign and digits. Moves q past it
// and gives its value (saturated far beyond a float's range), or leaves q.
bool Exponent(const char*& q, const char* end, long long& exponent) {
  if (*q != 'e' && *q != 'E') return false;
  const char* r = q + 1;
  const bool negative = r < end && *r == '-';
  if (r < end && (*r == '-' || *r == '+')) ++r;
  if (r >= end || !IsDigit(*r)) return false;
  for (exponent = 0; r < end && IsDigit(*r); ++r) exponent = std::min(exponent * 10 + (*r - '0'), 1LL << 40);
  if (negative) exponent = -exponent;
  q = r;
  return true;
}

}  // namespace

const char* ScanNumber(const char* q, const char* end, float& value) {
  while (q < end && IsBlank(*q)) ++q;
  const bool negative = q < end && *q == '-';
  if (q < end && (*q == '-' || *q == '+')) ++q;
  const char* digits = q;
  // Up to 19 digits gathered exactly; the fraction's length scales them.
  uint64_t mantissa = 0;
  long long count = 0, fraction = 0;  // digits from the first non-zero one; digits after the point
  bool point = false;
  for (; q < end; ++q) {
    if (IsDigit(*q)) {
      if (count < 19) mantissa = mantissa * 10 + uint64_t(*q - '0');
      count += count > 0 || *q != '0' ? 1 : 0;
      fraction += point ? 1 : 0;
    } else if (*q == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (q - digits == (point ? 1 : 0)) return nullptr;
  // Most numbers end here; an exponent is looked for only where one does not.
  long long exponent = 0;
  const bool scaled = q < end && !IsBlank(*q);
  if (scaled && (!Exponent(q, end, exponent) || (q < end && !IsBlank(*q)))) return nullptr;
  float parsed = 0.0f;
  if (!scaled && count <= 15 && fraction <= 22) {
    // Both exact in a double, so the quotient is the value correctly
    // rounded to a double (and then to a float).
    static constexpr double kPowers[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                           1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    parsed = float(double(mantissa) / kPowers[fraction]);
  } else {
    const auto format = scaled ? std::chars_format::general : std::chars_format::fixed;
    const auto result = std::from_chars(digits, q, parsed, format);
    if (result.ec == std::errc::result_out_of_range) {
      // count - fraction + exponent places before the point: 1 or more is
      // too large for a float, and refused; less is too small, and reads as 0.
      if (count - fraction + exponent > 0) return nullptr;
      parsed = 0.0f;
    } else if (result.ec != std::errc() || result.ptr != q) {
      return nullptr;
    }
  }
  value = negative ? -parsed : parsed;
  return q;
}

}  // namespace Bvh
