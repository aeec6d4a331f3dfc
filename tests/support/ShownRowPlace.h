#pragma once

// Where a list view's first shown row may stand once a change of the list is drawn.

#include <algorithm>
#include <utility>

namespace felt::test {

// The rows [lo, hi] of the changed list that may be shown first: the row shown
// before, when it stays; otherwise one that took its place, after the last row
// before it that stayed and no later than the first after it that stayed (at the
// end of the list, where nothing took it, the last row).
// `before`: the keys in their order before the change; `shown`: the place shown
// then; `count`: the rows now; `indexOf(key)`: a key's place now, or -1.
template <class Keys, class IndexOf>
std::pair<int, int> shownRowPlace(const Keys& before, int shown, int count, IndexOf indexOf)
{
    if (const int now = indexOf(before[shown]); now >= 0)
        return { now, now };
    std::pair<int, int> place { 0, count - 1 };
    for (int i = shown - 1; i >= 0; --i)
        if (const int now = indexOf(before[i]); now >= 0) {
            place.first = now + 1;
            break;
        }
    for (int i = shown + 1; i < int(before.size()); ++i)
        if (const int now = indexOf(before[i]); now >= 0) {
            place.second = now;
            break;
        }
    place.first = std::min(place.first, place.second);
    return place;
}

} // namespace felt::test
