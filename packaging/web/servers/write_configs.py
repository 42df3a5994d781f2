#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""usage: write_configs.py SITE OUT

Writes the servers' configurations for the page in SITE into OUT: caddy.conf, nginx.conf and apache.conf,
each with the Content-Security-Policy of SITE/tavrin.html's meta element, which holds a hash that each build
computes. Fails when the page has no such meta, or one whose policy no configuration can quote.
"""

import html.parser
import os
import sys

PLACEHOLDER = "@CONTENT_SECURITY_POLICY@"
CONFIGS = ("caddy.conf", "nginx.conf", "apache.conf")
TEMPLATES = os.path.dirname(os.path.abspath(__file__))


class PolicyFinder(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.policies = []

    def handle_starttag(self, tag, attrs):
        attributes = {name.lower(): value for name, value in attrs}
        if tag == "meta" and (attributes.get("http-equiv") or "").lower() == "content-security-policy":
            self.policies.append(attributes.get("content") or "")


def page_policy(site):
    """The policy of the page's meta element; raises ValueError when there is none, or not exactly one."""
    finder = PolicyFinder()
    with open(os.path.join(site, "tavrin.html"), encoding="utf-8") as page:
        finder.feed(page.read())
    if len(finder.policies) != 1 or not finder.policies[0].strip():
        raise ValueError(f"{os.path.join(site, 'tavrin.html')} has {len(finder.policies)} Content-Security-Policy "
                         "meta elements, not one with a policy")
    policy = finder.policies[0]
    # Every configuration quotes the header's value in double quotes, where these would end or escape it.
    if any(character in policy for character in '"\\\n\r'):
        raise ValueError(f"the page's policy has a character the configurations cannot quote: {policy!r}")
    return policy


def write_configs(site, out):
    policy = page_policy(site)
    os.makedirs(out, exist_ok=True)
    for name in CONFIGS:
        with open(os.path.join(TEMPLATES, name + ".in"), encoding="utf-8") as template:
            text = template.read()
        assert PLACEHOLDER in text, name
        with open(os.path.join(out, name), "w", encoding="utf-8") as config:
            config.write(text.replace(PLACEHOLDER, policy))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[0])
    try:
        write_configs(sys.argv[1], sys.argv[2])
    except (OSError, ValueError) as error:
        sys.exit(f"write_configs.py: {error}")


if __name__ == "__main__":
    main()
