/*
 * Declares the connection events and a typed way to raise each of them. The names and their count
 * come from the same list, expanded twice, while the dispatch functions are written by hand. Each
 * of those wraps its argument in an EventPayload and goes through dispatchEvent, so the parameter
 * type fixes what a listener must bind.
 */
#pragma once

#include "events/EventListener.h"
#include "util/NameLiteral.h"

#include <QString>

#include <memory>

namespace felt {

// Declarations are enough here, because the payloads hold these types only through pointers.
class ServerConnection;
struct LoggedInResponse;
struct LoggedOutResponse;
struct GPSLocation;

// The connection-lifecycle bus: one broadcast registry, synchronous delivery in
// registration order to the listeners registered when the delivery began and
// still registered at their turn. Bind handlers with EventListener::bindTyped
// using the payload type listed in ConnectionEvents.def.
class ConnectionEventDispatcher {
public:
// Turns each list entry into a constant whose text is its own identifier: LOGGED_IN becomes
// u"LOGGED_IN". The payload type is not used in this expansion, so the compiler does not compare
// it with the dispatch functions below.
#define FELT_CONNECTION_EVENT(name, type) static constexpr NameLiteral name {u"" #name};
#include "events/ConnectionEvents.def"
#undef FELT_CONNECTION_EVENT

    // Each entry adds +1 to the leading 0, so three entries would give 0 +1 +1 +1 = 3.
    static constexpr int EVENT_COUNT = 0
#define FELT_CONNECTION_EVENT(name, type) +1
#include "events/ConnectionEvents.def"
#undef FELT_CONNECTION_EVENT
        ;

    static void addListener(EventListener* listener);
    static void removeListener(EventListener* listener);
    static bool hasListener(const EventListener* listener);
    static int listenerCount();

    static void dispatchEvent(const QString& event, const EventPayload& payload = {});

    static void dispatch_GAME_SERVER_LIST_LOADED() { dispatchEvent(GAME_SERVER_LIST_LOADED); }
    static void dispatch_ERROR_LOADING_GAME_SERVER_LIST() { dispatchEvent(ERROR_LOADING_GAME_SERVER_LIST); }
    static void dispatch_DISCONNECTED_FROM_A_GAME_SERVER(const QString& ipPort) { dispatchEvent(DISCONNECTED_FROM_A_GAME_SERVER, ipPort); }
    static void dispatch_CONNECTED_TO_A_GAME_SERVER(ServerConnection* c) { dispatchEvent(CONNECTED_TO_A_GAME_SERVER, c); }
    static void dispatch_LOGGED_IN(const std::shared_ptr<LoggedInResponse>& r) { dispatchEvent(LOGGED_IN, r); }
    static void dispatch_LOGGED_OUT(const std::shared_ptr<LoggedOutResponse>& r) { dispatchEvent(LOGGED_OUT, r); }
    // The payload is exactly a double; a handler bound with bindTyped<int> or bindTyped<float>
    // would not run, as std::any_cast does not convert.
    static void dispatch_PING_SCORE(double score) { dispatchEvent(PING_SCORE, score); }
    static void dispatch_LOGIN_FAILED() { dispatchEvent(LOGIN_FAILED); }
    static void dispatch_LOGIN_REQUIRED() { dispatchEvent(LOGIN_REQUIRED); }
    static void dispatch_REFRESH_GAME_SERVER_LIST() { dispatchEvent(REFRESH_GAME_SERVER_LIST); }
    static void dispatch_VERSION_UPDATE_REQUIRED(const QString& serverVersion) { dispatchEvent(VERSION_UPDATE_REQUIRED, serverVersion); }
    static void dispatch_GPS_LOCATION____UPDATE(const std::shared_ptr<GPSLocation>& l) { dispatchEvent(GPS_LOCATION____UPDATE, l); }
    static void dispatch_GPS_LOCATION____INIT_STATUS(const QString& status) { dispatchEvent(GPS_LOCATION____INIT_STATUS, status); }
    static void dispatch_GPS_LOCATION____SERVICE_TURNED_OFF() { dispatchEvent(GPS_LOCATION____SERVICE_TURNED_OFF); }
    static void dispatch_GPS_LOCATION____ANDROID_EMULATOR_CONTINUE() { dispatchEvent(GPS_LOCATION____ANDROID_EMULATOR_CONTINUE); }
    static void dispatch_GPS_LOCATION____NO_SOURCE() { dispatchEvent(GPS_LOCATION____NO_SOURCE); }
};

// A new list entry stops the build here until the number is changed. Its dispatch function has to
// be added above as well, since none is generated.
static_assert(ConnectionEventDispatcher::EVENT_COUNT == 16);

} // namespace felt
