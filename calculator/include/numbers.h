#pragma once

// The calculator's numbers: whole numbers and fractions of any size, and the words that write
// them. Their arithmetic is the calculator's own; a caller makes, compares and prints them.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace calculator {

// The calculator's own way to the cells its numbers are made of; no caller has it.
class NumberCells;

// A whole number of any size.
class Integer
{
public:
    Integer() = default;
    template<typename T, typename = std::enable_if_t<std::is_integral_v<T>>>
    explicit Integer(T value)
    {
        if constexpr (std::is_signed_v<T>)
            setSigned(static_cast<long>(value));
        else
            setUnsigned(static_cast<unsigned long>(value));
    }
    Integer(const Integer &other);
    Integer(Integer &&other) noexcept : m_value(std::exchange(other.m_value, 0)) { }
    Integer &operator=(const Integer &other);
    Integer &operator=(Integer &&other) noexcept
    {
        std::swap(m_value, other.m_value);
        return *this;
    }
    ~Integer()
    {
        if (m_value != 0)
            release();
    }

    // Returns the whole number nearest to value, a finite double.
    static Integer nearest(double value);

    // Returns the value in decimal, with a leading '-' when negative.
    std::string toString() const;
    // Returns whether the value fits an unsigned machine word.
    bool fitsUnsigned() const;
    // Returns the value as an unsigned machine word. Throws std::range_error where it does not
    // fit one.
    unsigned long toUnsigned() const;
    // Returns the number of bits of the absolute value (0 for zero).
    unsigned long bits() const;
    // Returns the nearest double; beyond its range, infinity.
    double toDouble() const;

    friend int compare(const Integer &a, const Integer &b);
    friend bool operator==(const Integer &a, const Integer &b) { return compare(a, b) == 0; }
    friend bool operator<(const Integer &a, const Integer &b) { return compare(a, b) < 0; }
    friend bool operator<=(const Integer &a, const Integer &b) { return compare(a, b) <= 0; }
    friend bool operator>(const Integer &a, const Integer &b) { return compare(a, b) > 0; }
    friend bool operator>=(const Integer &a, const Integer &b) { return compare(a, b) >= 0; }
    friend Integer operator+(const Integer &a, const Integer &b);
    friend Integer operator-(const Integer &a, const Integer &b);
    friend Integer operator*(const Integer &a, const Integer &b);

private:
    friend class NumberCells;
    // The cell the calculator's own arithmetic works on: the value itself where it is small,
    // else the mark of a number held elsewhere.
    long *get() { return &m_value; }
    const long *get() const { return &m_value; }

    void setSigned(long value);
    void setUnsigned(unsigned long value);
    void release();

    long m_value = 0;
};

// A fraction of whole numbers, always in lowest terms with a positive denominator.
class Rational
{
public:
    Rational() = default;
    // Returns numerator / denominator in lowest terms. Throws std::domain_error for a zero
    // denominator.
    Rational(const Integer &numerator, const Integer &denominator);
    explicit Rational(const Integer &value);
    Rational(const Rational &other);
    Rational(Rational &&other) noexcept { std::swap(m_cells, other.m_cells); }
    Rational &operator=(Rational other) noexcept
    {
        std::swap(m_cells, other.m_cells);
        return *this;
    }
    ~Rational();

    Integer numerator() const;
    Integer denominator() const;
    // Returns "p/q", or just "p" when the denominator is 1.
    std::string toString() const;
    // Returns the nearest double; beyond its range, 0 or infinity.
    double toDouble() const;

    friend int compare(const Rational &a, const Rational &b);
    friend bool operator==(const Rational &a, const Rational &b) { return compare(a, b) == 0; }
    friend Rational operator+(const Rational &a, const Rational &b);
    friend Rational operator-(const Rational &a, const Rational &b);
    // Returns a / b, for b other than 0.
    friend Rational operator/(const Rational &a, const Rational &b);

private:
    friend class NumberCells;
    // The numerator's and the denominator's cells, in that order, as Integer::get() has them.
    struct Cells
    {
        long numerator = 0;
        long denominator = 1;
    };
    Cells *cells() { return &m_cells; }
    const Cells *cells() const { return &m_cells; }

    Cells m_cells;
};

// Returns base^exponent.
Integer power(const Integer &base, unsigned long exponent);

// Returns the whole number that text writes, no larger than most: plain digits, or a power B^E
// written so (10^18); nullopt for any other text or a larger number.
std::optional<Integer> parseWholeNumber(std::string_view text, const Integer &most);

// Why a text is not a probability.
enum class NotAProbability {
    Malformed, // not a decimal or a fraction p/q, or not strictly between 0 and 1
    TooLong, // more than kMostProbabilityDigits digits above or below the line, or after the point
};
inline constexpr std::size_t kMostProbabilityDigits = 1000;

// Returns the probability strictly between 0 and 1 that text writes: a decimal such as 0.5 or
// .99, or a fraction p/q.
std::variant<Rational, NotAProbability> parseProbability(std::string_view text);

// Returns the bounds of the numbers that decimal, a number correctly rounded to its last digit
// (as "0.507297" or "12"), stands for: half a unit of that digit below it and above it; nullopt
// for any other text.
std::optional<std::pair<Rational, Rational>> roundingBounds(std::string_view decimal);

} // namespace calculator
