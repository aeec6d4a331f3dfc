#pragma once

#include <memory>

namespace felt {

// A row's display texts, made when first asked for and held out of line, so a row
// nobody looks at carries one pointer. A copied row makes its own texts.
template <class Texts>
class LazyTexts {
public:
    LazyTexts() = default;
    LazyTexts(const LazyTexts&) {}
    LazyTexts& operator=(const LazyTexts&)
    {
        m_made.reset();
        return *this;
    }

    // The made texts, or `make()`'s when none are made yet.
    template <class Make>
    const Texts& get(Make&& make) const
    {
        if (!m_made)
            m_made = std::make_unique<Texts>(make());
        return *m_made;
    }
    // The made texts, or null: a change of one value mends only texts that exist.
    Texts* made() const { return m_made.get(); }
    // Every text again when next asked for (a changed value, a new language).
    void reset() { m_made.reset(); }

private:
    mutable std::unique_ptr<Texts> m_made;
};

} // namespace felt
