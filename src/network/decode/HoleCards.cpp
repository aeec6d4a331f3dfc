/*
 * Turns the digests sent for hole cards back into card numbers by reverse lookup. SHA-256 can't be
 * undone, so the code hashes each n the rule allows for one login and keeps digest-to-n pairs in a
 * function-local static table. The decoding overloads and read() end in the same lookup: the key
 * digest gives an offset, and each card is its own n minus that offset. The table is rebuilt on
 * the first decode after the user name or password changes, and later hands reuse it.
 */
#include "network/decode/HoleCards.h"

#include "models/LocalPlayer.h"

#include <QCryptographicHash>
#include <QHash>

namespace felt {

namespace {

// Every digest the rule can produce for one login, D(0) .. D(77 + 52), mapped to the
// smallest n that gives it, so each hand costs lookups rather than SHA-256 runs.
struct DigestTable {
    QString username;
    QByteArray passwordSha1; // no second copy of the password itself
    bool built = false;
    QHash<QByteArray, int> byDigest;
    int builds = 0;
};

DigestTable& table()
{
    static DigestTable t;
    return t;
}

QByteArray sha1Hex(const QString& password)
{
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1).toHex();
}

QByteArray digestOf(const QByteArray& user, const QByteArray& passwordSha1, int n)
{
    QByteArray text = user;
    text += QByteArray::number(n);
    text += passwordSha1;
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex();
}

// The returned reference points into the shared table, so a later call with other credentials
// clears and refills what it refers to. Use it before the next call, as decryptCards does.
const QHash<QByteArray, int>& digestsFor(const QString& username, const QString& password)
{
    DigestTable& t = table();
    const QByteArray s = sha1Hex(password);
    if (!t.built || t.username != username || t.passwordSha1 != s) {
        t.byDigest.clear();
        const QByteArray user = username.toUtf8();
        // 78 - 1 + 53 = 130 digests, n = 0..129: the highest offset, 77, plus the highest card
        // value, 52, is 129.
        const int total = HoleCards::OFFSET_COUNT - 1 + HoleCards::CARD_COUNT;
        t.byDigest.reserve(total);
        for (int n = 0; n < total; ++n) {
            const QByteArray d = digestOf(user, s, n);
            if (!t.byDigest.contains(d))
                t.byDigest.insert(d, n);
        }
        t.username = username;
        t.passwordSha1 = s;
        t.built = true;
        ++t.builds;
    }
    return t.byDigest;
}

} // namespace

std::array<qint32, 4> HoleCards::decryptCards(QByteArrayView key, QByteArrayView card1, QByteArrayView card2,
                                              QByteArrayView card3, QByteArrayView card4)
{
    return decryptCards(LocalPlayer::username, LocalPlayer::password, key, card1, card2, card3, card4);
}

std::array<qint32, 4> HoleCards::decryptCards(const QString& username, const QString& password, QByteArrayView key,
                                              QByteArrayView card1, QByteArrayView card2, QByteArrayView card3,
                                              QByteArrayView card4)
{
    const QHash<QByteArray, int>& digests = digestsFor(username, password);
    const auto find = [&digests](QByteArrayView d) {
        const auto it = digests.constFind(d.toByteArray());
        return it == digests.constEnd() ? -1 : it.value();
    };
    const int k = find(key);
    // A key that matches nothing, or matches an n above 77, gives offset 0, so the cards are then
    // read as plain D(0)..D(51).
    const int offset = (k >= 0 && k < OFFSET_COUNT) ? k : 0;
    const auto card = [&](QByteArrayView d) -> qint32 {
        // With offset 10, D(35) gives card 25, D(62) gives 52 and so -2, and D(5) gives -5 and so
        // -2. An unmatched digest has n = -1 and is also -2.
        const int n = find(d);
        const int c = n - offset;
        // 52 matches the rule but is no card: never an index into a card table.
        return (n >= 0 && c >= 0 && c <= 51) ? c : -2;
    };
    return {card(card1), card(card2), card(card3), card(card4)};
}

std::array<qint32, 4> HoleCards::read(WireReader& in)
{
    // Copies: the reader's views don't outlive the next read.
    const QByteArray key = in.readBytes(DIGEST_BYTES).toByteArray();
    const QByteArray c1 = in.readBytes(DIGEST_BYTES).toByteArray();
    const QByteArray c2 = in.readBytes(DIGEST_BYTES).toByteArray();
    const QByteArray c3 = in.readBytes(DIGEST_BYTES).toByteArray();
    const QByteArray c4 = in.readBytes(DIGEST_BYTES).toByteArray();
    return decryptCards(key, c1, c2, c3, c4);
}

QByteArray HoleCards::digest(const QString& username, const QString& password, int n)
{
    return digestOf(username.toUtf8(), sha1Hex(password), n);
}

int HoleCards::tableBuilds()
{
    return table().builds;
}

} // namespace felt
