#pragma once

#include "wire/WireReader.h"

#include <QByteArrayView>
#include <QString>

#include <array>

namespace felt {

// The hero's hole cards travel as five 64-byte lowercase hex SHA-256 digests of
// user name + decimal number + sha1hex(password): a key digest that gives the
// offset (0..77), then one digest per card giving the card (0..52) above it.
class HoleCards {
public:
    HoleCards() = delete;

    static constexpr int DIGEST_BYTES = 64;
    static constexpr int OFFSET_COUNT = 78;
    static constexpr int CARD_COUNT = 53;
    // The card form of a snapshot seat record that carries digests.
    static constexpr qint32 DIGEST_CARD_FORM = 64;

    // The four cards of a key digest and four card digests, decoded with the logged-in
    // player's user name and password. A card that matches nothing, or decodes to a
    // value that is not a card (52), is -2 (no card).
    static std::array<qint32, 4> decryptCards(QByteArrayView key, QByteArrayView card1, QByteArrayView card2,
                                              QByteArrayView card3, QByteArrayView card4);
    // The same with explicit credentials.
    static std::array<qint32, 4> decryptCards(const QString& username, const QString& password, QByteArrayView key,
                                              QByteArrayView card1, QByteArrayView card2, QByteArrayView card3,
                                              QByteArrayView card4);
    // Reads the five digests (no byte counts) and decodes them.
    static std::array<qint32, 4> read(WireReader& in);

    // D(n) for the credentials (the lowercase hex digest); for tests and fixtures.
    static QByteArray digest(const QString& username, const QString& password, int n);
    // How many times the digest table was built (one per change of credentials).
    static int tableBuilds();
};

} // namespace felt
