// The software extended type against x87 long double, bit for bit, for every
// operation the program forms in Extended: + - * /, square root, absolute value,
// nearest integer, comparisons, conversions from float and integers and to float,
// double and int. Operands are random and built to hit the hard cases: ties of
// every rounding, float subnormals, the ends of the float range, signed zeros,
// infinities and NaN.
//
// Where long double is x87 (x86 with GCC, Clang or MinGW) each case is compared
// directly. Everywhere else a digest of the software results over a fixed set of
// cases is compared with the digest x87 gives for them, so an ARM build is held to
// the same bits. LUMIQUOT_EXTENDED_CASES sets the number of random cases compared
// directly (default 400000); the digest always covers its fixed cases.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "logic/numeric/SoftExtended.h"

namespace {

constexpr bool kX87 = LDBL_MANT_DIG == 64;

// One operand: significand * 2^exponent, or a special value.
struct Operand {
    enum Kind { Finite, Zero, Infinity, NaN } kind = Finite;
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;
};

struct Case {
    Operand a, b;
    float f, g;      // float operands of the mixed operations
    double d;        // a double to convert
    std::int64_t n;  // integer operand
};

std::uint32_t FloatBits(float f) {
    if (std::isnan(f)) return 0x7fc00000u;  // any NaN is one NaN
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
std::uint64_t DoubleBits(double d) {
    if (std::isnan(d)) return 0x7ff8000000000000u;
    std::uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    return u;
}

// The x87 type, where there is one, written with the standard functions.
struct Native {
    using T = long double;
    static T Make(const Operand& o) {
        T v = 0;
        switch (o.kind) {
            case Operand::Finite:
                v = std::ldexp(static_cast<T>(o.significand), o.exponent);
                break;
            case Operand::Zero:
                v = 0;
                break;
            case Operand::Infinity:
                v = HUGE_VALL;
                break;
            case Operand::NaN:
                v = NAN;
                break;
        }
        return o.negative ? -v : v;
    }
    static T Sqrt(T x) { return std::sqrt(x); }
    static T Fabs(T x) { return std::fabs(x); }
    static T NearbyInt(T x) { return std::nearbyint(x); }
    // Sign, class, exponent and the 64 significand bits.
    static std::vector<std::uint64_t> Words(T x) {
        if (std::isnan(x)) return {3};
        const std::uint64_t sign = std::signbit(x) ? 1 : 0;
        if (std::isinf(x)) return {2, sign};
        if (x == 0) return {0, sign};
        int e = 0;
        const T m = std::frexp(std::fabs(x), &e);
        return {1, sign, static_cast<std::uint64_t>(e),
                static_cast<std::uint64_t>(std::ldexp(m, 64))};
    }
};

// The software type, through the functions the program calls.
struct Soft {
    using T = SoftExtended;
    using N = SoftExtended::Number;
    static T Make(const Operand& o) {
        N v = 0;
        switch (o.kind) {
            case Operand::Finite:
                v = ldexp(N(o.significand), o.exponent);
                break;
            case Operand::Zero:
                v = 0;
                break;
            case Operand::Infinity:
                v = std::numeric_limits<N>::infinity();
                break;
            case Operand::NaN:
                v = std::numeric_limits<N>::quiet_NaN();
                break;
        }
        return T(o.negative ? N(-v) : v);
    }
    static T Sqrt(T x) { return ::Sqrt(x); }
    static T Fabs(T x) { return ::Fabs(x); }
    static T NearbyInt(T x) { return ::NearbyInt(x); }
    static std::vector<std::uint64_t> Words(const T& t) {
        const N& x = t.number();
        if (isnan(x)) return {3};
        const std::uint64_t sign = signbit(x) ? 1 : 0;
        if (isinf(x)) return {2, sign};
        if (x == 0) return {0, sign};
        int e = 0;
        const N m = frexp(abs(x), &e);
        return {1, sign, static_cast<std::uint64_t>(e), ldexp(m, 64).convert_to<std::uint64_t>()};
    }
};

// The names of the results, in the order Evaluate gives them.
const char* const kResultNames[] = {
    "a+b",        "a-b",
    "a*b",        "a/b",
    "sqrt|a|",    "sqrt(a)",
    "fabs(a)",    "nearbyint(a)",
    "float(a)",   "double(a)",
    "float(a*b)", "float(a/b)",
    "ext(f)",     "ext(f)*g",
    "ext(f)/g",   "ext(f)+g",
    "ext(f)-g",   "float(ext(f)*g)",
    "ext(n)",     "ext(n)/g",
    "int(a)",     "a<b",
    "a<=b",       "a==b",
    "a!=b",       "a>b",
    "a>=b",       "float(sqrt(1-f*f))",
};
constexpr std::size_t kResults = std::size(kResultNames);

template <class O>
std::vector<std::vector<std::uint64_t>> Evaluate(const Case& c) {
    using T = typename O::T;
    const T a = O::Make(c.a), b = O::Make(c.b);
    const T f = T(c.f);
    std::vector<std::vector<std::uint64_t>> r;
    r.reserve(kResults);
    r.push_back(O::Words(a + b));
    r.push_back(O::Words(a - b));
    r.push_back(O::Words(a * b));
    r.push_back(O::Words(a / b));
    r.push_back(O::Words(O::Sqrt(O::Fabs(a))));
    r.push_back(O::Words(O::Sqrt(a)));
    r.push_back(O::Words(O::Fabs(a)));
    r.push_back(O::Words(O::NearbyInt(a)));
    r.push_back({FloatBits(static_cast<float>(a))});
    r.push_back({DoubleBits(static_cast<double>(a))});
    r.push_back({FloatBits(static_cast<float>(a * b))});
    r.push_back({FloatBits(static_cast<float>(a / b))});
    r.push_back(O::Words(f));
    r.push_back(O::Words(f * c.g));
    r.push_back(O::Words(f / c.g));
    r.push_back(O::Words(f + c.g));
    r.push_back(O::Words(f - c.g));
    r.push_back({FloatBits(static_cast<float>(f * c.g))});
    r.push_back(O::Words(T(c.n)));
    r.push_back(O::Words(T(c.n) / c.g));
    // Built-in conversion to int is defined only where the value fits.
    const bool fits = a > T(-2147483648.0) && a < T(2147483648.0);
    r.push_back({fits ? static_cast<std::uint64_t>(static_cast<int>(a)) : 0u});
    r.push_back({a < b});
    r.push_back({a <= b});
    r.push_back({a == b});
    r.push_back({a != b});
    r.push_back({a > b});
    r.push_back({a >= b});
    r.push_back({FloatBits(static_cast<float>(O::Sqrt(T(1) - f * c.f)))});
    r.push_back(O::Words(T(c.d)));
    r.push_back({DoubleBits(static_cast<double>(T(c.d)))});
    return r;
}

// Operands that hit the rounding cases. mt19937_64 gives the same numbers on every
// platform; each draw is a statement of its own, so no order of evaluation between
// operands can change which number goes where.
class CaseSource {
  public:
    explicit CaseSource(std::uint64_t seed) : g_(seed) {}

    Case Next() {
        Case c;
        c.a = NextOperand();
        const bool near = Below(4) == 0;
        c.b = near ? Near(c.a) : NextOperand();
        c.f = NextFloat();
        c.g = NextFloat();
        c.d = NextDouble();
        const std::uint64_t bits = g_();
        c.n = static_cast<std::int64_t>(bits) >> Below(64);
        return c;
    }

  private:
    std::uint64_t Below(std::uint64_t n) { return g_() % n; }
    int Exponent(int lo, int hi) { return lo + static_cast<int>(Below(unsigned(hi - lo + 1))); }
    // A random number of random low bits.
    std::uint64_t FewBits() {
        const std::uint64_t bits = g_();
        return bits >> Below(64);
    }

    Operand Finite(std::uint64_t significand, int exponent) {
        Operand o;
        o.significand = significand;
        o.exponent = exponent;
        o.negative = Below(2);
        if (significand == 0) o.kind = Operand::Zero;
        return o;
    }

    Operand NextOperand() {
        const std::uint64_t bits = g_() | (1ull << 63);
        switch (Below(10)) {
            case 0:  // any 64-bit significand over a wide range
                return Finite(bits, Exponent(-400, 300));
            case 1: {  // around the float range: overflow, the last normals, subnormals
                const int e = Exponent(-63 - 152, -63 - 120);
                return Finite(bits, e + static_cast<int>(Below(2)) * 190);
            }
            case 2: {  // a float tie: 24 bits, then exactly a half, maybe one ulp off
                std::uint64_t s = (bits & ~((1ull << 40) - 1)) | (1ull << 39);
                s += Below(3) - 1;
                return Finite(s, Exponent(-63 - 160, -63 + 130));
            }
            case 3: {  // a float subnormal tie: fewer bits kept, then a half
                const int keep = 1 + static_cast<int>(Below(23));
                std::uint64_t s = (bits & ~((1ull << (64 - keep)) - 1)) | (1ull << (63 - keep));
                return Finite(s, keep - 213);  // the top bit at 2^(keep - 150)
            }
            case 4: {  // a double tie
                std::uint64_t s = (bits & ~((1ull << 11) - 1)) | (1ull << 10);
                return Finite(s, Exponent(-120, 60));
            }
            case 5: {  // an integer or an integer and a half, for nearbyint and int
                const std::uint64_t whole = FewBits();
                return Finite(whole * 2 + Below(2), -1);
            }
            case 6: {  // a few bits: exact results and ties of + - * /
                const std::uint64_t few = FewBits();
                return Finite(few, Exponent(-20, 20));
            }
            case 7: {  // a float
                const float f = NextFloat();
                int e = 0;
                const double m = std::frexp(static_cast<double>(std::fabs(f)), &e);
                Operand o = Finite(static_cast<std::uint64_t>(std::ldexp(m, 32)), e - 32);
                o.negative = std::signbit(f);
                if (std::isinf(f)) o.kind = Operand::Infinity;
                if (std::isnan(f)) o.kind = Operand::NaN;
                return o;
            }
            case 8: {
                Operand o;
                o.kind = static_cast<Operand::Kind>(1 + Below(3));
                o.negative = Below(2);
                return o;
            }
            default:  // near 1: where 1 - v*v and (1 + v) / (1 - v) live
                return Finite(bits, -63 - static_cast<int>(Below(3)));
        }
    }

    // An operand a few ulps from another, or the same bits at another exponent.
    Operand Near(const Operand& a) {
        if (a.kind != Operand::Finite) return NextOperand();
        Operand b = a;
        b.significand += Below(5) - 2;
        if (Below(2)) b.exponent += static_cast<int>(Below(130)) - 65;
        b.negative = Below(2);
        if (b.significand == 0) b.kind = Operand::Zero;
        return b;
    }

    float NextFloat() {
        std::uint32_t u = static_cast<std::uint32_t>(g_());
        switch (Below(4)) {
            case 0:
                break;  // any bits, NaN and infinity included
            case 1:
                u &= 0x807fffffu;  // a subnormal
                break;
            case 2:
                u = (u & 0x807fffffu) | 0x3f000000u;  // in [0.5, 1)
                break;
            default:
                u = (u & 0x80ffffffu) | 0x3f800000u;  // in [1, 4)
                break;
        }
        float f;
        std::memcpy(&f, &u, sizeof f);
        return f;
    }

    double NextDouble() {
        std::uint64_t u = g_();
        if (Below(2)) u &= 0x800fffffffffffffull;  // a subnormal
        double d;
        std::memcpy(&d, &u, sizeof d);
        return d;
    }

    std::mt19937_64 g_;
};

std::string Describe(const Case& c) {
    auto op = [](const Operand& o) {
        char s[64];
        switch (o.kind) {
            case Operand::Zero:
                return std::string(o.negative ? "-0" : "0");
            case Operand::Infinity:
                return std::string(o.negative ? "-inf" : "inf");
            case Operand::NaN:
                return std::string("nan");
            default:
                std::snprintf(s, sizeof s, "%s0x%016llxp%d", o.negative ? "-" : "",
                              static_cast<unsigned long long>(o.significand), o.exponent);
                return std::string(s);
        }
    };
    char fg[80];
    std::snprintf(fg, sizeof fg, " f=%a g=%a n=%lld", static_cast<double>(c.f),
                  static_cast<double>(c.g), static_cast<long long>(c.n));
    return "a=" + op(c.a) + " b=" + op(c.b) + fg;
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t w) {
    for (int i = 0; i < 8; ++i) {
        h ^= (w >> (8 * i)) & 0xff;
        h *= 0x100000001b3ull;  // FNV-1a
    }
    return h;
}

template <class O>
std::uint64_t Digest(std::uint64_t seed, int count) {
    CaseSource source(seed);
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (int i = 0; i < count; ++i)
        for (const auto& words : Evaluate<O>(source.Next()))
            for (std::uint64_t w : words) h = Mix(h, w);
    return h;
}

int CasesFromEnvironment() {
    if (const char* s = std::getenv("LUMIQUOT_EXTENDED_CASES")) return std::atoi(s);
    return 400000;
}

TEST(SoftExtended, SameBitsAsX87ForEveryOperation) {
    if (!kX87) GTEST_SKIP() << "long double is not x87 here; the digest test holds the bits";
    const int count = CasesFromEnvironment();
    CaseSource source(20261221);
    int failures = 0;
    for (int i = 0; i < count && failures < 20; ++i) {
        const Case c = source.Next();
        const auto native = Evaluate<Native>(c);
        const auto soft = Evaluate<Soft>(c);
        for (std::size_t k = 0; k < kResults; ++k)
            if (native[k] != soft[k] && ++failures <= 20)
                ADD_FAILURE() << kResultNames[k] << " differs for " << Describe(c);
    }
}

// The digest of the software results over fixed cases, and what x87 gives for them.
constexpr int kDigestCases = 20000;
constexpr std::uint64_t kX87Digest = 0x60e274a6609a8081;

TEST(SoftExtended, DigestOfFixedCasesIsX87s) {
    if (kX87) {
        EXPECT_EQ(Digest<Native>(7, kDigestCases), kX87Digest);
    }
    EXPECT_EQ(Digest<Soft>(7, kDigestCases), kX87Digest);
}

struct Special {
    const char* name;
    Operand a;
    float expected;  // float(a)
};

// Conversions to float at the edges of its range, each one named.
TEST(SoftExtended, ToFloatAtTheEdges) {
    const std::uint64_t top = 1ull << 63;
    const Special rows[] = {
        {"2^-150 is a tie, to even zero", {Operand::Finite, false, top, -150 - 63}, 0.0f},
        {"just above 2^-150 rounds up to the least subnormal",
         {Operand::Finite, false, top + 1, -150 - 63},
         0x1p-149f},
        {"below 2^-150 is zero", {Operand::Finite, true, ~0ull, -151 - 63}, -0.0f},
        {"1.5 * 2^-149 is a tie, to even 2^-148",
         {Operand::Finite, false, 3ull << 62, -149 - 63},
         0x1p-148f},
        {"largest float", {Operand::Finite, false, 0xffffff0000000000ull, 127 - 63}, FLT_MAX},
        {"half an ulp above the largest float overflows",
         {Operand::Finite, false, 0xffffff8000000000ull, 127 - 63},
         HUGE_VALF},
        {"just below that stays the largest",
         {Operand::Finite, false, 0xffffff7fffffffffull, 127 - 63},
         FLT_MAX},
        {"1 + 2^-24 is a tie, to even 1", {Operand::Finite, false, top + (1ull << 39), -63}, 1.0f},
        {"1 + 3 * 2^-24 is a tie, to even 1 + 2^-22",
         {Operand::Finite, false, top + (3ull << 39), -63},
         1.0f + 0x1p-22f},
        {"negative zero", {Operand::Zero, true, 0, 0}, -0.0f},
        {"negative infinity", {Operand::Infinity, true, 0, 0}, -HUGE_VALF},
    };
    for (const Special& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(FloatBits(static_cast<float>(Soft::Make(r.a))), FloatBits(r.expected));
        if (kX87) {
            EXPECT_EQ(FloatBits(static_cast<float>(Native::Make(r.a))), FloatBits(r.expected));
        }
    }
    EXPECT_TRUE(std::isnan(static_cast<float>(Soft::Make({Operand::NaN, false, 0, 0}))));
}

TEST(SoftExtended, NearbyIntTiesToEven) {
    const std::pair<double, double> rows[] = {
        {0.5, 0.0},
        {1.5, 2.0},
        {2.5, 2.0},
        {-0.5, -0.0},
        {-1.5, -2.0},
        {-2.5, -2.0},
        {0.49999, 0},
        {-0.3, -0.0},
        {2147483647.5, 2147483648.0},
        {1e300, 1e300},
        {0x1p63 + 2048, 0x1p63 + 2048},
        {3.0, 3.0},
    };
    for (const auto& [x, expected] : rows) {
        SCOPED_TRACE(x);
        const double got = static_cast<double>(NearbyInt(SoftExtended(x)));
        EXPECT_EQ(DoubleBits(got), DoubleBits(expected));
    }
}

}  // namespace
