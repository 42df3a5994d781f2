// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program in the page's screen element, from what tavrin-loading.js has compiled, and says so
// when it cannot start or has ended; then hands the program the whole faces of its fonts, whose subsets drew
// the first paint. A file of its own, as the page's Content-Security-Policy runs no inline script.
"use strict";
// The page's files of the faces, as the program names them (window/page_fonts.h).
const FULL_FACES = ["DejaVuSans.ttf", "LiberationSans-Bold.ttf"];

(async () => {
  const words = self.tavrinWords;
  const loading = document.getElementById("loading");
  const status = document.getElementById("status");
  // A message instead of the bar, heard as soon as it shows.
  const say = (text) => {
    document.getElementById("progress")?.remove();
    status.removeAttribute("aria-hidden");
    status.setAttribute("role", "alert");
    status.textContent = text;
  };
  if (typeof WebAssembly !== "object") {
    say(words.no_webassembly);
    return;
  }
  let program;
  try {
    program = await qtLoad({
      qt: {
        containerElements: [document.getElementById("screen")],
        entryFunction: window.tavrin_entry,
        ...(self.tavrinProgram ? { module: self.tavrinProgram } : {}),
        onLoaded: () => loading.remove(),
        onExit: () => {
          document.getElementById("screen").replaceWith(loading);
          say(words.ended);
        },
      },
    });
  } catch (error) {
    say(words.could_not_start.replace("{error}", error));
    return;
  }
  // The window is up: the whole faces draw any text pasted into it, of whatever script. The page reports how
  // many it has added; then offline.js may have the page's files kept.
  let added = 0;
  for (const face of FULL_FACES) {
    try {
      const response = await fetch(face);
      if (!response.ok) throw new Error(response.status + " " + response.statusText);
      if (!program.addFullFace(await response.arrayBuffer())) throw new Error("not a font");
      added += 1;
    } catch (error) {
      console.warn("Tavrin A=1 keeps the first paint's subset of " + face + ": " + error);
    }
  }
  window.tavrinFullFaces = added;
  window.tavrinStarted = true;
  document.dispatchEvent(new Event("tavrin-started"));
})();
