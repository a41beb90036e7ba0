#include "ferrox/text/ScanNumber.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <limits>

namespace Frx::ScanNumber {

namespace {

bool IsSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Skips white space and a sign; returns whether the sign was "-".
const unsigned char* SkipSign(const unsigned char* p, bool& negative) {
  while (IsSpace(*p)) ++p;
  negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  return p;
}

// Past the digits and the optional "." and fraction at p (mantissa), then past an
// exponent when one follows them: "e" or "E", an optional sign and a digit at least.
// Without a digit before it an exponent is no part of the number.
const unsigned char* NumberEnd(const unsigned char* p, const unsigned char*& mantissa) {
  const unsigned char* start = p;
  while (IsDigit(*p)) ++p;
  const bool point = *p == '.';
  if (point)
    for (++p; IsDigit(*p);) ++p;
  mantissa = p;
  if (p - start == (point ? 1 : 0) || (*p != 'e' && *p != 'E')) return p;
  const unsigned char* q = p + 1;
  if (*q == '+' || *q == '-') ++q;
  if (!IsDigit(*q)) return p;
  while (IsDigit(*q)) ++q;
  return q;
}

// Whether the number of digits [p, mantissa) and exponent [mantissa, end) is 1
// or more: beyond float's range, that tells infinity from 0.
bool AtLeastOne(const unsigned char* p, const unsigned char* mantissa, const unsigned char* end) {
  // The decimal places before the point from the first non-zero digit, or
  // minus the zeros after the point before it.
  long long places = 0;
  while (*p == '0') ++p;
  for (; IsDigit(*p); ++p) ++places;
  if (places == 0 && *p == '.')
    for (++p; *p == '0'; ++p) --places;
  constexpr long long kCap = 1LL << 40;  // beyond any text's length
  long long exponent = 0;
  const unsigned char* q = mantissa + (mantissa < end ? 1 : 0);
  const bool negative = q < end && *q == '-';
  if (q < end && (*q == '-' || *q == '+')) ++q;
  for (; q < end; ++q) exponent = std::min(exponent * 10 + (*q - '0'), kCap);
  return places + (negative ? -exponent : exponent) > 0;
}

}  // namespace

int ParseInt(const unsigned char* text) {
  bool negative = false;
  const unsigned char* p = SkipSign(text, negative);
  // One past INT_MAX, so INT_MIN is still reachable.
  const long long limit = static_cast<long long>(INT_MAX) + 1;
  long long value = 0;
  for (; IsDigit(*p); ++p) {
    value = value * 10 + (*p - '0');
    if (value > limit) value = limit;
  }
  if (negative) return static_cast<int>(-value);
  return static_cast<int>(value > INT_MAX ? INT_MAX : value);
}

float ParseFloat(const unsigned char* text) {
  bool negative = false;
  const unsigned char* start = SkipSign(text, negative);
  const unsigned char* mantissa = nullptr;
  const unsigned char* end = NumberEnd(start, mantissa);
  float value = 0.0f;
  const auto* first = reinterpret_cast<const char*>(start);
  const auto* last = reinterpret_cast<const char*>(end);
  const auto format = end == mantissa ? std::chars_format::fixed : std::chars_format::general;
  const auto result = std::from_chars(first, last, value, format);
  if (result.ec == std::errc::result_out_of_range)
    value = AtLeastOne(start, mantissa, end) ? std::numeric_limits<float>::infinity() : 0.0f;
  else if (result.ec != std::errc())
    return 0.0f;  // no digits: no sign either
  return negative ? -value : value;
}

const unsigned char* Skip(const unsigned char* text, bool fraction) {
  while (IsDigit(*text) || *text == '-' || (fraction && *text == '.')) ++text;
  return text;
}

const unsigned char* SkipFloat(const unsigned char* text) {
  const unsigned char* stop = Skip(text, true);
  if (*stop != 'e' && *stop != 'E') return stop;
  bool negative = false;
  const unsigned char* mantissa = nullptr;
  const unsigned char* end = NumberEnd(SkipSign(text, negative), mantissa);
  return mantissa == stop ? end : stop;
}

bool HasDigits(const unsigned char* text, bool fraction) {
  bool negative = false;
  const unsigned char* p = SkipSign(text, negative);
  if (fraction && *p == '.') ++p;
  return IsDigit(*p);
}

}  // namespace Frx::ScanNumber
