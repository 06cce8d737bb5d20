#include "format_real.h"

#include <cmath>
#include <vector>

namespace wavemix {
namespace {

// The digits kept of a magnitude: 18 significant ones, but never any below
// the 17th decimal place. They are taken as they stand, not rounded; digits
// asked for beyond them are written as 0.
constexpr int kSignificantDigits = 18;
constexpr int kFractionPlaces = 17;

// A non-negative integer of any size, in base 10^9 limbs, least significant
// first. Just enough arithmetic to expand a double exactly in decimal.
class BigDecimal {
  public:
    explicit BigDecimal(std::uint64_t value) {
        for (; value != 0; value /= kBase)
            limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
    }

    void Multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        for (; carry != 0; carry /= kBase)
            limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
    }

    // Divides, dropping the remainder.
    void Divide(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
            const std::uint64_t current = remainder * kBase + *limb;
            *limb = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }

    // Decimal digits without leading zeros; empty for zero.
    std::string Digits() const {
        std::string text;
        for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
            std::string part = std::to_string(*limb);
            if (limb != limbs_.rbegin()) part.insert(0, 9 - part.size(), '0');
            text += part;
        }
        return text;
    }

  private:
    static constexpr std::uint32_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs_;
};

// floor(magnitude × 10^17) in decimal, at least 18 digits long so that the
// integer part has at least one digit. A double is m × 2^e with an integer m
// of 53 bits, so this is exact: no digit comes from a binary rounding.
std::string ScaledDigits(double magnitude) {
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int power = exponent - 53;

    BigDecimal scaled(mantissa);
    scaled.Multiply(1'000'000'000);
    scaled.Multiply(100'000'000);
    // Truncating a quotient step by step truncates the whole quotient.
    for (; power >= 30; power -= 30) scaled.Multiply(1u << 30);
    for (; power <= -30; power += 30) scaled.Divide(1u << 30);
    if (power > 0) scaled.Multiply(1u << power);
    if (power < 0) scaled.Divide(1u << -power);

    std::string digits = scaled.Digits();
    if (digits.size() < kFractionPlaces + 1)
        digits.insert(0, kFractionPlaces + 1 - digits.size(), '0');
    return digits;
}

// The fixed-point digits of magnitude with `decimals` places, without point;
// integerDigits receives how many of them stand before the point. Rounding
// looks at the first dropped digit among the kept ones, so a 5 there rounds
// up, away from zero.
std::string FixedDigits(double magnitude, int decimals, int& integerDigits) {
    std::string digits = ScaledDigits(magnitude);
    integerDigits = static_cast<int>(digits.size()) - kFractionPlaces;
    // A leading digit other than 0 means there is an integer part.
    if (digits[0] != '0') {
        for (std::size_t i = kSignificantDigits; i < digits.size(); ++i) digits[i] = '0';
    }

    if (decimals >= kFractionPlaces) {
        digits.append(decimals - kFractionPlaces, '0');
        return digits;
    }
    const char firstDropped = digits[integerDigits + decimals];
    digits.resize(integerDigits + decimals);
    if (firstDropped >= '5') {
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(0, 1, '1');
            ++integerDigits;
        }
    }
    return digits;
}

}  // namespace

std::string FormatReal(double value, std::uint8_t width, std::uint8_t decimals) {
    std::string text;
    // The picture never formats these; they get a readable text all the same.
    if (std::isnan(value)) {
        text = "NaN";
    } else if (std::isinf(value)) {
        text = value < 0 ? "-Inf" : "Inf";
    } else {
        int integerDigits = 0;
        const std::string digits = FixedDigits(std::fabs(value), decimals, integerDigits);
        if (value < 0) text = "-";
        text.append(digits, 0, integerDigits);
        if (decimals > 0) {
            text += '.';
            text.append(digits, integerDigits);
        }
    }
    if (text.size() < width) text.insert(0, width - text.size(), ' ');

    if (decimals > 0) {
        while (text.size() > 1 && text.back() == '0') text.pop_back();
        if (text.size() > 1 && text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

}  // namespace wavemix
