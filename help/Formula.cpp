/*
 * Turns a formula line into a tree of nodes and a tree back into a line. The parser is a recursive
 * descent over one shared position: Row collects plain text and hands scripts and commands to
 * Argument and Braced, which call Row again for what stands in braces. The first failure stores
 * its message, and false then passes up through every level. FormulaSource walks the tree the same
 * way and writes the syntax Row reads.
 */
#include "help/Formula.h"

namespace {

class Parser {
  public:
    explicit Parser(const QString& s) : s_(s) {}

    // Reads up to the end of the line or, with `inBraces`, up to and including the matching '}'.
    // Plain characters gather in `text`, which must be flushed before another node is appended, or
    // the pieces would change order.
    bool Row(FormulaRow& out, bool inBraces) {
        QString text;
        auto flush = [&] {
            if (text.isEmpty()) return;
            auto n = std::make_unique<FormulaNode>();
            n->text = text;
            out.push_back(std::move(n));
            text.clear();
        };
        while (pos_ < s_.size()) {
            const QChar c = s_[pos_];
            if (c == u'}') {
                if (!inBraces) return Fail(QStringLiteral("'}' without '{'"));
                ++pos_;
                flush();
                return true;
            }
            if (c == u'{') {
                ++pos_;
                flush();
                auto n = std::make_unique<FormulaNode>();
                if (!Row(n->first, true)) return false;
                // A group leaves no node of its own: its children move into the surrounding row,
                // so "a{bc}d" gives the three text nodes "a", "bc" and "d".
                for (auto& child : n->first) out.push_back(std::move(child));
                continue;
            }
            if (c == u'^' || c == u'_') {
                ++pos_;
                flush();
                auto n = std::make_unique<FormulaNode>();
                n->kind = c == u'^' ? FormulaNode::Kind::Raised : FormulaNode::Kind::Lowered;
                if (!Argument(n->first)) return false;
                out.push_back(std::move(n));
                continue;
            }
            if (c == u'\\') {
                ++pos_;
                // An escaped character joins the current run without a flush, so "a\_b" stays one
                // text node. A lone backslash at the end of the line falls through to an empty
                // command name and fails there.
                if (pos_ < s_.size() && QStringLiteral("\\{}^_").contains(s_[pos_])) {
                    text += s_[pos_++];
                    continue;
                }
                const qsizetype start = pos_;
                while (pos_ < s_.size() && s_[pos_].isLetter()) ++pos_;
                // The name runs to the first non-letter, so "\sqrtx{2}" is the unknown command
                // "sqrtx".
                const QString name = s_.mid(start, pos_ - start);
                flush();
                auto n = std::make_unique<FormulaNode>();
                if (name == QLatin1String("frac")) {
                    n->kind = FormulaNode::Kind::Fraction;
                    if (!Braced(n->first) || !Braced(n->second)) return false;
                } else if (name == QLatin1String("sqrt")) {
                    n->kind = FormulaNode::Kind::Root;
                    if (!Braced(n->first)) return false;
                } else {
                    return Fail(QStringLiteral("unknown command '\\%1'").arg(name));
                }
                out.push_back(std::move(n));
                continue;
            }
            text += c;
            ++pos_;
        }
        if (inBraces) return Fail(QStringLiteral("'{' not closed"));
        flush();
        return true;
    }

    const QString& Error() const { return error_; }

  private:
    bool Fail(const QString& why) {
        // The column counts from 1 and is where reading stopped: a stray brace in "a}" is reported
        // at column 2.
        error_ = why + QStringLiteral(" at column %1").arg(pos_ + 1);
        return false;
    }
    // {A}, required.
    bool Braced(FormulaRow& out) {
        // Blanks are not skipped, so "\frac {a}{b}" fails here.
        if (pos_ >= s_.size() || s_[pos_] != u'{') return Fail(QStringLiteral("'{' expected"));
        ++pos_;
        return Row(out, true);
    }
    // {A} or a single character.
    bool Argument(FormulaRow& out) {
        if (pos_ < s_.size() && s_[pos_] == u'{') return Braced(out);
        if (pos_ >= s_.size()) return Fail(QStringLiteral("nothing to raise or lower"));
        auto n = std::make_unique<FormulaNode>();
        // Only one character is taken: in "x^12" the 1 is raised and the 2 goes on as normal text.
        n->text = s_[pos_++];
        out.push_back(std::move(n));
        return true;
    }

    // A reference, so the string must outlive the parser.
    const QString& s_;
    qsizetype pos_ = 0;
    QString error_;
};

// Escapes the five characters that Row treats specially, so that reading the result gives the same
// text again.
QString Escaped(const QString& text) {
    QString out;
    for (QChar c : text) {
        if (c == u'\\' || c == u'{' || c == u'}' || c == u'^' || c == u'_') out += u'\\';
        out += c;
    }
    return out;
}

}  // namespace

bool ParseFormula(const QString& line, FormulaRow& out, QString& error) {
    out.clear();
    Parser p(line);
    if (p.Row(out, false)) return true;
    error = p.Error();
    // Row may have appended nodes before it failed; the caller gets an empty row instead of half a
    // formula.
    out.clear();
    return false;
}

// Scripts come back with braces even if they were read without them: "x^2" is written as "x^{2}".
QString FormulaSource(const FormulaRow& row) {
    QString out;
    for (const auto& n : row) {
        switch (n->kind) {
            case FormulaNode::Kind::Text:
                out += Escaped(n->text);
                break;
            case FormulaNode::Kind::Fraction:
                // Both parts go into a single arg call, which replaces the markers in one pass, so
                // a "%2" inside the numerator stays plain text.
                out += QStringLiteral("\\frac{%1}{%2}")
                           .arg(FormulaSource(n->first), FormulaSource(n->second));
                break;
            case FormulaNode::Kind::Root:
                out += QStringLiteral("\\sqrt{%1}").arg(FormulaSource(n->first));
                break;
            case FormulaNode::Kind::Raised:
                out += QStringLiteral("^{%1}").arg(FormulaSource(n->first));
                break;
            case FormulaNode::Kind::Lowered:
                out += QStringLiteral("_{%1}").arg(FormulaSource(n->first));
                break;
        }
    }
    return out;
}
