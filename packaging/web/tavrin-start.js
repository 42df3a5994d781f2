// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program in the page's screen element, and says so when it cannot start or has ended. A file
// of its own, as the page's Content-Security-Policy runs no inline script.
"use strict";
(async () => {
  const status = document.getElementById("status");
  if (typeof WebAssembly !== "object") {
    status.textContent = "Tavrin A=1 needs a browser that runs WebAssembly; this one does not.";
    return;
  }
  try {
    await qtLoad({
      qt: {
        containerElements: [document.getElementById("screen")],
        entryFunction: window.tavrin_entry,
        onLoaded: () => status.remove(),
        onExit: () => {
          document.getElementById("screen").remove();
          document.body.append(status);
          status.textContent = "Tavrin A=1 has ended. Reload the page to start it again.";
        },
      },
    });
  } catch (error) {
    status.textContent = "Tavrin A=1 could not start: " + error;
  }
})();
