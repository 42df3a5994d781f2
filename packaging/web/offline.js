// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Offline after the first visit: service-worker.js keeps the page's own files, and serves them. Where the
// browser has no service workers (an http origin other than localhost has none), the page loads from the
// network as before.
"use strict";
if ("serviceWorker" in navigator) {
  // Something typed: a key that writes or deletes, a paste, a drop or a composition, anywhere in the page.
  let typed = false;
  const isTyping = (event) => event.type !== "keydown" || (event.key.length === 1 && !event.ctrlKey && !event.metaKey)
    || event.key === "Backspace" || event.key === "Delete";
  for (const type of ["keydown", "paste", "drop", "compositionstart"]) {
    document.addEventListener(type, (event) => { typed ||= isTyping(event); }, { capture: true });
  }

  // A new release: its worker takes over the page, which still runs the last release. Reloaded, the page is
  // the new release; but a reload would lose what the user has typed, so once anything has been typed the
  // page asks first, and the new release is there at the next visit in any case.
  const lastRelease = Boolean(navigator.serviceWorker.controller);
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (!lastRelease) return;
    if (!typed) {
      location.reload();
      return;
    }
    if (document.getElementById("update")) return;
    const notice = document.createElement("p");
    notice.id = "update";
    notice.setAttribute("role", "status");
    notice.append(self.tavrinWords.new_release + " ");
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = self.tavrinWords.reload;
    button.addEventListener("click", () => location.reload());
    notice.append(button);
    document.body.append(notice);
  });

  // Registered once the program is up (tavrin-start.js says so, and may have said it before this script
  // ran), so that the worker's copy of the page's files does not share the line with the first visit's own
  // loading of them.
  const register = () => {
    navigator.serviceWorker.register("service-worker.js").catch((error) => {
      console.warn("Tavrin A=1 will need the network at every visit: " + error);
    });
  };
  if (window.tavrinStarted) register();
  else document.addEventListener("tavrin-started", register, { once: true });
}
