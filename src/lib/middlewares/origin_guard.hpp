#pragma once

#include "src/lib/engine/context.hpp"

namespace middlewares {

// Whether a request that changes state was sent from a page of another origin. A browser names
// the page that sends a POST, PUT, PATCH or DELETE in the "Origin" header (older ones at least in
// "Referer"), so comparing that with the "Host" the request went to tells a page elsewhere apart
// from our own whatever the browser does with the cookie's SameSite attribute.
//
// True for such a method when the "Origin" header, or when it is absent the "Referer", does not
// name the host and port of "Host": another host or port, a scheme other than http and https,
// the opaque "null", anything unreadable, or no "Host" to compare with. A request with neither
// header (a script, curl) and every other method answer false.
//
// The scheme sets only the default port: behind a TLS proxy the server cannot see the scheme
// the browser used, and one port serves one scheme, so host and port name the origin.
bool FromAnotherOrigin(const engine::Context& c);

}  // namespace middlewares
