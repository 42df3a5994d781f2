// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Offline after the first visit: service-worker.js keeps the page's own files, and serves them. Where the
// browser has no service workers (an http origin other than localhost has none), the page loads from the
// network as before.
"use strict";
if ("serviceWorker" in navigator) {
  // A page already served by a worker that gives way to a new one is the last release's: reloaded once,
  // it is the new release's. The program keeps no state, so nothing is lost.
  const lastRelease = Boolean(navigator.serviceWorker.controller);
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (lastRelease) location.reload();
  });
  navigator.serviceWorker.register("service-worker.js").catch((error) => {
    console.warn("Tavrin A=1 will need the network at every visit: " + error);
  });
}
