#pragma once
// A displayed formula of the guide as a small tree: text runs, fractions, roots,
// raised and lowered parts. Parsed from a line such as "v = \frac{k² − 1}{k² + 1}".
#include <QString>
#include <memory>
#include <vector>

struct FormulaNode;
using FormulaRow = std::vector<std::unique_ptr<FormulaNode>>;

// One piece of a formula. A text piece holds `text`; the others hold rows.
struct FormulaNode {
    enum class Kind { Text, Fraction, Root, Raised, Lowered };
    Kind kind = Kind::Text;
    QString text;
    FormulaRow first;   // numerator, radicand, or the raised/lowered part
    FormulaRow second;  // denominator
};

// Reads a formula line: \frac{A}{B}, \sqrt{A}, ^{A} or ^x, _{A} or _x, {A} to group;
// "\\", "\{", "\}", "\^" and "\_" write the character itself. Returns false and says
// why in `error` when the line does not parse (an unknown command, a brace not closed).
bool ParseFormula(const QString& line, FormulaRow& out, QString& error);

// The formula written back in the syntax above; for tests and messages.
QString FormulaSource(const FormulaRow& row);
