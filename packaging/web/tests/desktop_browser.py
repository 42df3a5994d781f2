# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A browser as a desktop user runs it, on the session's display and accessibility bus (accessibility_session.sh),
for the tests that read the page as assistive technology does: Orca, or an AT-SPI client."""

import os


def browser_command(engine, program, profile, url, language):
    """The command and the environment of the browser on the session's display, with its accessibility on and
    a profile of its own, asking for pages in LANGUAGE. For webkit, PROGRAM is WebKitGTK's MiniBrowser."""
    if engine == "chromium":
        # As root (the Debian root's user) Chromium runs only without its sandbox.
        sandbox = ["--no-sandbox"] if hasattr(os, "geteuid") and os.geteuid() == 0 else []
        return [program, *sandbox, "--force-renderer-accessibility", f"--user-data-dir={profile}",
                "--no-first-run", "--no-default-browser-check", "--disable-gpu", "--password-store=basic",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                # On Linux the page's languages are the browser's accept-lang, not its --lang.
                f"--lang={language}", f"--accept-lang={language}", "--window-size=1000,700", url], {}
    if engine == "firefox":
        with open(os.path.join(profile, "user.js"), "w") as prefs:
            for name, value in [("browser.shell.checkDefaultBrowser", "false"),
                                ("browser.aboutwelcome.enabled", "false"),
                                ("browser.startup.homepage_override.mstone", '"ignore"'),
                                ("datareporting.policy.dataSubmissionEnabled", "false"),
                                ("toolkit.telemetry.reportingpolicy.firstRun", "false"),
                                ("intl.accept_languages", f'"{language}"')]:
                prefs.write(f'user_pref("{name}", {value});\n')
        return [program, "--no-remote", "--profile", profile, url], {"GNOME_ACCESSIBILITY": "1"}
    # MiniBrowser's web process sandbox (bubblewrap) needs user namespaces, which a Debian root may not give.
    environment = {"WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS": "1"}
    if debian_release() == "bookworm":
        # Debian 12's WebKitGTK, compositing on the session's display, which has no GPU, now and then stops
        # drawing the page (docs/web.md): its software paths, as the page's WebKit tests take them.
        environment.update(WEBKIT_DISABLE_COMPOSITING_MODE="1", LIBGL_ALWAYS_SOFTWARE="1")
    return [program, url], environment


def debian_release():
    """The code name of the machine's Debian release, or None."""
    try:
        with open("/etc/os-release", encoding="utf-8") as release:
            fields = dict(line.rstrip("\n").split("=", 1) for line in release if "=" in line)
    except OSError:
        return None
    return fields.get("VERSION_CODENAME", "").strip('"') or None
