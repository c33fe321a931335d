#pragma once

#include <memory>
#include <string_view>

// A catalogue's rule for choosing among a text's plural forms: the C
// expression of gettext's Plural-Forms header ("n==1 ? 0 : n%10>=2 &&
// n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2"), read once and evaluated for
// each number. What it cannot read is English's rule (n != 1).
class PluralRule
{
public:
    explicit PluralRule(std::string_view expression = "n != 1");
    ~PluralRule();
    PluralRule(PluralRule&&) noexcept;
    PluralRule& operator=(PluralRule&&) noexcept;

    // The form for n: 0 to the number of forms less one.
    unsigned long Form(unsigned long n) const;

    struct Node;

private:
    std::unique_ptr<Node> m_root;
};
