#pragma once

// Names of the lengths real players have, all different, for content of real size.

#include <QString>

namespace felt::test {

// A nickname of `letters` letters (8 or more), the i-th of up to 65,536: syllables
// spelling i, after a first part that brings it to length.
inline QString realNickname(int i, int letters = 12)
{
    static const char* const syllables[16] = { "ba", "ko", "ri", "ne", "su", "ta", "mo", "li",
        "da", "ve", "pu", "ga", "zo", "fi", "he", "ju" };
    QString tail;
    for (int d = 3; d >= 0; --d)
        tail += QLatin1String(syllables[(i >> (4 * d)) & 15]);
    QString head = QStringLiteral("Marisol").left(qMax(0, letters - int(tail.size())));
    while (head.size() + tail.size() < letters)
        head += QLatin1Char('a');
    QString name = head + tail;
    name[0] = name[0].toUpper();
    return name;
}

// An avatar's picture name of 20 bytes.
inline QString realAvatar(int i)
{
    return QStringLiteral("avatars/m%1.png").arg(i % 10000000, 7, 10, QLatin1Char('0'));
}

} // namespace felt::test
