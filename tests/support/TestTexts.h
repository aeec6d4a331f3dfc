#pragma once

#include "util/LangObject.h"
#include "util/LocData.h"

namespace felt::test {

// Holds a language with the given texts (as both the current and the fallback
// language) for the life of a test, then forgets it.
class TestTexts {
public:
    explicit TestTexts(const LangDictionary& texts)
    {
        const LangObject english { QStringLiteral("English"), texts };
        LocData::setLanguage(english, english);
    }
    ~TestTexts() { LocData::reset(); }
    TestTexts(const TestTexts&) = delete;
    TestTexts& operator=(const TestTexts&) = delete;
};

} // namespace felt::test
