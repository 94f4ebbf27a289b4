#include "logic/text/ReadoutText.h"

#include <cstdint>

#include "logic/numeric/Portability.h"

namespace {

__extension__ typedef unsigned __int128 U128;

constexpr std::uint32_t kPow10[] = {1u,      10u,      100u,      1000u,      10000u,
                                    100000u, 1000000u, 10000000u, 100000000u, 1000000000u};

U128 Pow10Wide(int k) {
    U128 p = 1;
    while (k-- > 0) p *= 10;
    return p;
}

// The first five significant decimal digits of a, truncated, as an integer
// 10000..99999, and N with 10^(N-1) <= a < 10^N. Exact integer arithmetic on the
// float's bits: a = m * 2^e. Returns false when a < 0.001, which the readout
// shows as zero whatever its digits. `bits` are those of a positive finite float.
bool FirstFiveDigits(std::uint32_t bits, std::uint32_t& digits, int& n) {
    const int biased = static_cast<int>(bits >> 23);
    if (biased == 0) return false;                           // subnormal: below 2^-126
    const std::uint64_t m = (bits & 0x7FFFFFu) | 0x800000u;  // 2^23 <= m < 2^24
    const int e = biased - 150;                              // a = m * 2^e
    if (e <= -35) return false;                              // a < 2^24 * 2^-35 = 2^-11 < 0.001
    if (e < 0) {
        // a = m / 2^s; every product below stays under 2^48.
        const int s = -e;
        const std::uint64_t whole = m >> s;
        if (whole != 0) {
            n = 1;  // the count of integer digits (whole < 2^24: at most 8)
            while (whole >= kPow10[n]) ++n;
            digits = static_cast<std::uint32_t>(n <= 5 ? (m * kPow10[5 - n]) >> s
                                                       : whole / kPow10[n - 5]);
            return true;
        }
        if ((m * 1000u) >> s == 0) return false;  // a < 0.001
        n = 0;
        while ((m * kPow10[1 - n]) >> s == 0) --n;  // a < 10^(n-1): one more leading zero
        digits = static_cast<std::uint32_t>((m * kPow10[5 - n]) >> s);
        return true;
    }
    // a = m * 2^e is an integer of at least 2^23, below 2^128.
    const U128 a = U128(m) << e;
    n = 1;
    while (n < 39 && a >= Pow10Wide(n)) ++n;
    digits = static_cast<std::uint32_t>(a / Pow10Wide(n - 5));
    return true;
}

// The first `count` (1..5) of the five digits of `first5`; a division by a
// constant for each count, which the compiler turns into a multiplication.
std::uint32_t KeepDigits(std::uint32_t first5, int count) {
    switch (count) {
        case 1:
            return first5 / 10000u;
        case 2:
            return first5 / 1000u;
        case 3:
            return first5 / 100u;
        case 4:
            return first5 / 10u;
        default:
            return first5;
    }
}

char* Put(char* out, std::string_view s) {
    for (const char c : s) *out++ = c;
    return out;
}

// The decimal digits of v (at least one).
char* PutNumber(char* out, std::uint32_t v) {
    char digits[10];
    int i = 0;
    do {
        digits[i++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (i > 0) *out++ = digits[--i];
    return out;
}

char* PutZero(char* out, std::string_view separator) {
    *out++ = '0';
    out = Put(out, separator);
    *out++ = '0';
    *out++ = '0';
    return out;
}

}  // namespace

char* WriteReadoutText(char* out, float value, std::string_view separator) {
    const std::uint32_t bits = BitCast<std::uint32_t>(value);
    const bool negative = (bits >> 31) != 0;
    const std::uint32_t magnitude = bits & 0x7FFFFFFFu;
    if (magnitude > 0x7F800000u) return Put(out, "NAN");
    if (magnitude == 0x7F800000u) return Put(out, negative ? "-INF" : "INF");
    if (magnitude == 0) return PutZero(out, separator);

    // At most four digits are kept and the fifth decides the rounding, so the
    // first five significant digits are all that matter of the value.
    std::uint32_t first5 = 0;
    int n = 0;
    if (!FirstFiveDigits(magnitude, first5, n)) return PutZero(out, separator);

    const int k = n + 2 < 4 ? n + 2 : 4;
    if (k < 0) return PutZero(out, separator);

    // Round by the first dropped digit alone. `kept` holds `len` digits and
    // stands for kept * 10^(n - len).
    const std::uint32_t withNext = KeepDigits(first5, k + 1);  // the k kept digits and the next
    std::uint32_t kept = withNext / 10;
    int len = k;
    if (withNext % 10 >= 5) {
        ++kept;
        if (kept == kPow10[k]) {  // carry out of the first digit
            kept = 1;
            len = 1;
            ++n;
        }
    }
    if (kept == 0) return PutZero(out, separator);

    if (negative) *out++ = '-';
    if (n <= 4) {
        // Hundredths: the kept digits never reach beyond the second decimal.
        const std::uint32_t hundredths = kept * kPow10[n + 2 - len];
        out = PutNumber(out, hundredths / 100);
        out = Put(out, separator);
        *out++ = static_cast<char>('0' + hundredths / 10 % 10);
        *out++ = static_cast<char>('0' + hundredths % 10);
        return out;
    }
    // Scientific: the first digit, the others without trailing zeros, E and
    // the exponent with at least two digits.
    const std::uint32_t lead = kept / kPow10[len - 1];
    std::uint32_t rest = kept % kPow10[len - 1];
    int restLen = len - 1;
    while (restLen > 0 && rest % 10 == 0) {
        rest /= 10;
        --restLen;
    }
    *out++ = static_cast<char>('0' + lead);
    if (restLen > 0) {
        out = Put(out, separator);
        for (int i = restLen - 1; i >= 0; --i)
            *out++ = static_cast<char>('0' + rest / kPow10[i] % 10);
    }
    *out++ = 'E';
    const int e = n - 1;
    if (e < 10) *out++ = '0';
    return PutNumber(out, static_cast<std::uint32_t>(e));
}

std::string ReadoutText(float value, std::string_view separator) {
    std::string text(kReadoutTextMax + separator.size(), '\0');
    text.resize(
        static_cast<std::size_t>(WriteReadoutText(text.data(), value, separator) - text.data()));
    return text;
}

char* WriteEventReadout(char* out, float t, float x, bool primed, std::string_view separator) {
    out = Put(out, primed ? "(t\u00B4=" : "(t=");
    out = WriteReadoutText(out, t, separator);
    out = Put(out, primed ? "; x\u00B4=" : "; x=");
    out = WriteReadoutText(out, x, separator);
    *out++ = ')';
    return out;
}
