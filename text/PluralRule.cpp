/*
 * Gettext's Plural-Forms expression is parsed once in the constructor into a tree of Node, which
 * Form evaluates for each number. Reader is a recursive descent: Conditional sits over Binary's
 * precedence levels, which sit over Unary. Any failure yields null, and the constructor then falls
 * back to "n != 1". All arithmetic is unsigned long, and division or remainder by zero gives 0.
 * For the Slavic-style rule in the header, n = 22 has n%10 == 2 and n%100 == 22, so the rule picks
 * form 1.
 */
#include "PluralRule.h"

#include <cctype>
#include <string>

// The expression as a tree: numbers, n, and the operators gettext allows
// (?:, ||, &&, == != < > <= >=, + -, * / %, !), with C's precedence.
struct PluralRule::Node
{
    // In the tree, != is 'x', <= is 'l' and >= is 'g', which leaves '!' only for logical not.
    char op = 0;  // 0 a number, 'n' the number asked about, else the operator ('=' for ==, '!' for != or not, ...)
    unsigned long value = 0;
    // a and b are the operands, and unary not uses a alone. c is only the else branch of '?'.
    std::unique_ptr<Node> a, b, c;

    // Comparisons and logic yield 0 or 1. && and || evaluate their right side only when needed.
    // Subtraction wraps, so n - 1 at n = 0 is the largest unsigned long.
    unsigned long Eval(unsigned long n) const
    {
        switch (op)
        {
        case 0: return value;
        case 'n': return n;
        case '?': return a->Eval(n) ? b->Eval(n) : c->Eval(n);
        case '|': return a->Eval(n) || b->Eval(n);
        case '&': return a->Eval(n) && b->Eval(n);
        case '=': return a->Eval(n) == b->Eval(n);
        case 'x': return a->Eval(n) != b->Eval(n);
        case '<': return a->Eval(n) < b->Eval(n);
        case '>': return a->Eval(n) > b->Eval(n);
        case 'l': return a->Eval(n) <= b->Eval(n);
        case 'g': return a->Eval(n) >= b->Eval(n);
        case '+': return a->Eval(n) + b->Eval(n);
        case '-': return a->Eval(n) - b->Eval(n);
        case '*': return a->Eval(n) * b->Eval(n);
        case '/': { const unsigned long d = b->Eval(n); return d ? a->Eval(n) / d : 0; }
        case '%': { const unsigned long d = b->Eval(n); return d ? a->Eval(n) % d : 0; }
        case '!': return !a->Eval(n);
        default: return 0;
        }
    }
};

namespace {

using Node = PluralRule::Node;
using NodePtr = std::unique_ptr<Node>;

// A recursive descent over the text; any fault makes the whole rule unread.
class Reader
{
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    // The whole text must be consumed: "n != 1 )" parses as far as 1 but leaves text over, so the
    // result is null.
    NodePtr ReadAll()
    {
        NodePtr root = Conditional();
        Skip();
        return root && m_at == m_text.size() ? std::move(root) : nullptr;
    }

private:
    static NodePtr Make(char op, NodePtr a = nullptr, NodePtr b = nullptr, NodePtr c = nullptr)
    {
        auto node = std::make_unique<Node>();
        node->op = op;
        node->a = std::move(a);
        node->b = std::move(b);
        node->c = std::move(c);
        return node;
    }

    void Skip()
    {
        while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at])))
            ++m_at;
    }
    // Whitespace is skipped before each token, and a token matches as a plain prefix of what
    // remains.
    bool Take(std::string_view token)
    {
        Skip();
        if (m_text.substr(m_at, token.size()) != token)
            return false;
        m_at += token.size();
        return true;
    }

    // The else branch is itself a Conditional, so "a ? b : c ? d : e" groups as a ? b : (c ? d :
    // e). A test with no '?' after it is returned as it is.
    NodePtr Conditional()
    {
        NodePtr test = Binary(0);
        if (!test || !Take("?"))
            return test;
        NodePtr yes = Conditional();
        if (!yes || !Take(":"))
            return nullptr;
        NodePtr no = Conditional();
        return no ? Make('?', std::move(test), std::move(yes), std::move(no)) : nullptr;
    }

    // The binary operators by precedence, lowest first; at each level the
    // longer token is tried before its prefix ("<=" before "<").
    struct Op
    {
        std::string_view token;
        char op;
    };
    static constexpr int kLevels = 6;
    // Rows shorter than four are padded with empty tokens, which Binary skips.
    static constexpr Op kOps[kLevels][4] = {
        {{"||", '|'}},
        {{"&&", '&'}},
        {{"==", '='}, {"!=", 'x'}},
        {{"<=", 'l'}, {">=", 'g'}, {"<", '<'}, {">", '>'}},
        {{"+", '+'}, {"-", '-'}},
        {{"*", '*'}, {"/", '/'}, {"%", '%'}},
    };

    NodePtr Binary(int level)
    {
        if (level == kLevels)
            return Unary();
        // Each operator found folds into left, so equal-level operators group from the left: "n -
        // 1 - 1" is (n - 1) - 1.
        NodePtr left = Binary(level + 1);
        for (bool more = left != nullptr; more;)
        {
            more = false;
            for (const Op& op : kOps[level])
            {
                if (op.token.empty() || !Take(op.token))
                    continue;
                NodePtr right = Binary(level + 1);
                if (!right)
                    return nullptr;
                left = Make(op.op, std::move(left), std::move(right));
                more = true;
                break;
            }
        }
        return left;
    }

    // A parenthesis starts again at Conditional, so a nested ?: is allowed. Digits read as decimal
    // and wrap on overflow. Anything else, including an empty text, gives null.
    NodePtr Unary()
    {
        if (Take("!"))
        {
            NodePtr operand = Unary();
            return operand ? Make('!', std::move(operand)) : nullptr;
        }
        if (Take("("))
        {
            NodePtr inner = Conditional();
            return inner && Take(")") ? std::move(inner) : nullptr;
        }
        if (Take("n"))
            return Make('n');
        Skip();
        if (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at])))
        {
            unsigned long value = 0;
            while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at])))
                value = value * 10 + static_cast<unsigned long>(m_text[m_at++] - '0');
            NodePtr number = Make(0);
            number->value = value;
            return number;
        }
        return nullptr;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

}  // namespace

// Only an expression that reads whole is kept; any other keeps English's rule.
PluralRule::PluralRule(std::string_view expression) : m_root(Reader(expression).ReadAll())
{
    if (!m_root)
        m_root = Reader("n != 1").ReadAll();
}

PluralRule::~PluralRule() = default;
PluralRule::PluralRule(PluralRule&&) noexcept = default;
PluralRule& PluralRule::operator=(PluralRule&&) noexcept = default;

unsigned long PluralRule::Form(unsigned long n) const
{
    // m_root is null only in a moved-from rule, which then answers with English's rule.
    return m_root ? m_root->Eval(n) : (n != 1);
}
