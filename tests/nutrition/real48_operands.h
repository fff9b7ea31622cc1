#pragma once

// Operands for the comparisons with the exact model: boundary tables
// (smallest, around 1 and largest exponents; fractions 0, 1, single bits,
// runs of ones, all ones) and weighted random values, ties made on purpose.

#include "nutrition/real48.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

namespace nutrition::reference {

/// GRAMWISE_REFERENCE_SWEEP=N runs the random parts N times longer.
inline int SweepFactor() {
    const char* text = std::getenv("GRAMWISE_REFERENCE_SWEEP");
    const int factor = text != nullptr ? std::atoi(text) : 1;
    return factor > 0 ? factor : 1;
}

inline constexpr std::uint64_t FractionBits = (std::uint64_t{1} << 39) - 1;

inline Real48 Make(bool negative, int exponent, std::uint64_t fraction) {
    fraction &= FractionBits;
    Real48::Bytes b{static_cast<std::uint8_t>(exponent)};
    for (std::size_t i = 1; i <= 5; ++i)
        b[i] = static_cast<std::uint8_t>(fraction >> (8 * (i - 1)));
    if (negative)
        b[5] |= 0x80;
    return Real48::FromBytes(b);
}

// Smallest, around 1 and largest exponents; fractions 0, 1, single bits,
// runs of ones, all ones.
inline std::vector<Real48> BoundaryValues() {
    const int exponents[] = {1, 2, 3, 40, 89, 127, 128, 129, 130, 131, 168, 215, 253, 254, 255};
    const std::uint64_t fractions[] = {
        0,
        1,
        std::uint64_t{1} << 19,
        std::uint64_t{1} << 38,
        0xFF,
        0xFFFFF00000,
        0x0000FFFF00,
        FractionBits,
        FractionBits - 1,
        0x5555555555 & FractionBits,
    };
    std::vector<Real48> values{Real48{}};
    for (int e : exponents)
        for (std::uint64_t f : fractions)
            for (bool negative : {false, true})
                values.push_back(Make(negative, e, f));
    return values;
}

class Operands {
public:
    explicit Operands(std::uint64_t seed) : engine_(seed) {}

    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }
    std::uint64_t Bits() { return engine_(); }
    bool Coin() { return (engine_() & 1) != 0; }

    int Exponent() {
        switch (Between(0, 9)) {
        case 0:
            return Between(1, 8);
        case 1:
            return Between(248, 255);
        case 2:
            return Between(120, 138);
        default:
            return Between(1, 255);
        }
    }

    std::uint64_t Fraction() {
        switch (Between(0, 9)) {
        case 0:
            return 0;
        case 1:
            return FractionBits;
        case 2:
            return std::uint64_t{1} << Between(0, 38);
        case 3: { // a run of ones
            const int low = Between(0, 38);
            const int high = Between(low, 38);
            return ((std::uint64_t{2} << high) - 1) & ~((std::uint64_t{1} << low) - 1);
        }
        case 4: // few significant bits, so that products and sums land on ties
            return (Bits() & 0xF) << 35;
        default:
            return Bits() & FractionBits;
        }
    }

    Real48 Value() { return Make(Coin(), Exponent(), Fraction()); }

    // A second operand near the first in size, where the adder does its work.
    Real48 Near(Real48 a) {
        if (Between(0, 19) == 0)
            return Between(0, 1) == 0 ? Real48{} : Make(false, 0, Bits());
        if (Between(0, 4) == 0)
            return Value();
        const int e = std::clamp(a.Exponent() + Between(-42, 42), 1, 255);
        return Make(Coin(), e, Fraction());
    }

    // b a few exponents below a, with exactly a half in the bits that the
    // sum drops when it does not carry.
    Real48 TieFor(Real48 a) {
        const int d = Between(1, 8);
        const int e = std::max(a.Exponent() - d, 1);
        const int shift = a.Exponent() - e;
        std::uint64_t fraction = Bits() & FractionBits;
        if (shift > 0)
            fraction =
                (fraction & ~((std::uint64_t{1} << shift) - 1)) | (std::uint64_t{1} << (shift - 1));
        return Make(Coin() ? a.IsNegative() : !a.IsNegative(), e, fraction);
    }

private:
    std::mt19937_64 engine_;
};

} // namespace nutrition::reference
