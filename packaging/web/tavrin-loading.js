// SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs before the first paint: puts the page's own words in the visitor's language, and starts the
// program's download, which the loading bar follows. The program is compiled as it streams in; the start
// script hands what this compiles to Qt's loader (self.tavrinProgram).
"use strict";

// The first of the visitor's languages that the page has, as the program chooses its own: each tag whole,
// then without its last subtag (pt-BR, then pt); English where the page has none of them.
self.tavrinLanguage = (() => {
  const have = new Map(Object.keys(self.tavrinTexts).map((tag) => [tag.toLowerCase(), tag]));
  for (const tag of navigator.languages ?? [navigator.language]) {
    const parts = String(tag).toLowerCase().replaceAll("_", "-").split("-");
    for (let length = parts.length; length > 0; length -= 1) {
      const found = have.get(parts.slice(0, length).join("-"));
      if (found) return found;
    }
  }
  return "en";
})();
self.tavrinWords = self.tavrinTexts[self.tavrinLanguage];
document.documentElement.lang = self.tavrinLanguage;
for (const id of ["summary", "free_software", "licences", "source"]) {
  document.getElementById(id.replaceAll("_", "-")).textContent = self.tavrinWords[id];
}
const status = document.getElementById("status");
status.textContent = self.tavrinWords.loading;
document.documentElement.classList.remove("words-pending");

// A browser without streams leaves the download to the program's own loader.
if (typeof WebAssembly === "object" && typeof TransformStream === "function") {
  const bar = document.getElementById("progress");

  // The program's bytes as they arrive, counted on the bar; once all are in, the bar waits for the start.
  const counted = (body) => {
    let received = 0;
    bar.value = 0;
    status.textContent = self.tavrinWords.loading;
    return new Response(body.pipeThrough(new TransformStream({
      transform(chunk, stream) {
        received += chunk.byteLength;
        bar.value = Math.min(received, bar.max);
        stream.enqueue(chunk);
      },
      flush() {
        status.textContent = self.tavrinWords.starting;
        bar.removeAttribute("value");
      },
    })), { headers: { "Content-Type": "application/wasm" } });
  };

  // The stream's first bytes, and the whole stream with them still in it.
  const opening = async (body) => {
    const reader = body.getReader();
    const { value: first = new Uint8Array() } = await reader.read();
    const whole = new ReadableStream({
      start(stream) { if (first.byteLength) stream.enqueue(first); },
      async pull(stream) {
        const { value, done } = await reader.read();
        if (done) stream.close();
        else stream.enqueue(value);
      },
      cancel(reason) { return reader.cancel(reason); },
    });
    return [first, whole];
  };
  const starts = (bytes, magic) => magic.every((byte, index) => bytes[index] === byte);
  const GZIP = [0x1f, 0x8b];
  const WASM = [0x00, 0x61, 0x73, 0x6d];

  // From a server that sends every file as it is (python3 -m http.server, say), the program's gzip file,
  // beside it in the page's folder, is a third of the bytes, decompressed here. Only where the page itself
  // came uncompressed and the server says it would send the program so too: a server that compresses sends
  // the program in its own encoding, brotli staying brotli. Not for a page the service worker serves, which
  // keeps the program itself. Null on any doubt: the program is then fetched as it is.
  const gzipped = async () => {
    if (navigator.serviceWorker?.controller || typeof DecompressionStream !== "function") return null;
    const page = performance.getEntriesByType?.("navigation")?.[0];
    if (!(page?.encodedBodySize > 0) || page.encodedBodySize !== page.decodedBodySize) return null;
    const head = await fetch("tavrin.wasm", { method: "HEAD" });
    if (!head.ok || (head.headers.get("Content-Encoding") ?? "identity") !== "identity") return null;
    const response = await fetch("tavrin.wasm.gz");
    if (!response.ok || !response.body) return null;
    const [first, whole] = await opening(response.body);
    // A server that sends a .gz file as gzip-encoded has had the browser decompress it already.
    if (starts(first, WASM)) return counted(whole);
    if (starts(first, GZIP)) return counted(whole.pipeThrough(new DecompressionStream("gzip")));
    await whole.cancel();
    return null;
  };
  const asItIs = async () => {
    const response = await fetch("tavrin.wasm", { credentials: "same-origin" });
    if (!response.ok) throw new Error(`tavrin.wasm: ${response.status} ${response.statusText}`);
    return counted(response.body);
  };
  const compiled = async (response) => {
    if (typeof WebAssembly.compileStreaming === "function") return WebAssembly.compileStreaming(response);
    return WebAssembly.compile(await response.arrayBuffer());
  };

  self.tavrinProgram = (async () => {
    try {
      const response = await gzipped();
      if (response) return await compiled(response);
    } catch (error) {
      console.warn("Tavrin A=1 fetches its program as it is: " + error);
    }
    return compiled(await asItIs());
  })();
  // Told by the start script, which may not have run when this fails.
  self.tavrinProgram.catch(() => {});
}
