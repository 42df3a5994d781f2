# SPDX-FileCopyrightText: 2026 The Tavrin A=1 developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page behind a real web server, with the configuration it ships for that server (packaging/web/servers/).

    with running("nginx", folder) as origin:
        ...  # the page at f"{origin}/tools/tavrin/tavrin.html"

running(server, folder) serves FOLDER at the top of a free port of 127.0.0.1 with SERVER, one of SERVERS:
Debian's caddy, nginx (with libnginx-mod-http-brotli-static) or apache2, each from a configuration of its own in
a scratch folder that includes the page's configuration for it (PAGE/servers/, as the build leaves it, else
written from the templates), or Python's http.server with no compression at all. PAGE, the page's folder in
FOLDER, is FOLDER/tools/tavrin unless given. Nothing is written outside the scratch folder, and no privileges are
needed: the server reads a copy of FOLDER that every user may read (nginx and Apache, started as root, read as
nobody). The origin it gives is a string, with requests(): what the server logged, each response's status,
path, the request's Accept-Encoding and the response's Content-Encoding. A server that does not come up raises
RuntimeError with its error log.
"""

import contextlib
import functools
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing written into the checkout
from engines import free_port, stop  # noqa: E402
from page_support import FOLDER, Origin, serving  # noqa: E402

SERVERS = ("caddy", "nginx", "apache", "python")
PROGRAMS = {"caddy": "caddy", "nginx": "nginx", "apache": "apache2"}
CONFIGS = {"caddy": "caddy.conf", "nginx": "nginx.conf", "apache": "apache.conf"}
TEMPLATES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "servers")
NGINX_BROTLI = "/usr/lib/nginx/modules/ngx_http_brotli_static_module.so"
APACHE_MODULES = "/usr/lib/apache2/modules"
# Debian's own settings of Apache's modules, as a Debian server has them on: its mime.conf (which reads .br as
# the Breton language) and deflate.conf (which compresses text as it goes out).
APACHE_DEBIAN_CONF = "/etc/apache2/mods-available"


def program(server):
    """The server's program, also where /usr/sbin is not on the PATH; None when it is not installed."""
    name = PROGRAMS[server]
    return shutil.which(name) or shutil.which(name, path="/usr/sbin:/sbin")


def readable_copy(folder, copy):
    """FOLDER copied to COPY, symbolic links followed, every folder and file readable by all, as a server that
    has dropped its privileges reads them."""
    shutil.copytree(folder, copy)
    for where, folders, files in os.walk(copy):
        os.chmod(where, 0o755)
        for name in files:
            path = os.path.join(where, name)
            os.chmod(path, os.stat(path).st_mode | 0o444)


def page_configs(page, scratch):
    """The folder that holds the page's configurations: the page's own servers/, else one written here."""
    shipped = os.path.join(page, "servers")
    if all(os.path.isfile(os.path.join(shipped, name)) for name in CONFIGS.values()):
        return shipped
    sys.path.insert(0, TEMPLATES)
    try:
        import write_configs
    finally:
        sys.path.pop(0)
    written = os.path.join(scratch, "configs")
    write_configs.write_configs(page, written)
    return written


def quoted(path):
    return json.dumps(path)


def caddy(scratch, top, configs, port):
    config = os.path.join(scratch, "Caddyfile")
    with open(config, "w") as wrapper:
        wrapper.write(f"""{{
	admin off
	auto_https off
	storage file_system {quoted(os.path.join(scratch, "data"))}
}}
http://:{port} {{
	bind 127.0.0.1
	root * {quoted(top)}
	log {{
		output file {quoted(os.path.join(scratch, "access.log"))}
		format json
	}}
	import {quoted(os.path.join(configs, "caddy.conf"))}
}}
""")
    return [program("caddy"), "run", "--adapter", "caddyfile", "--config", config]


def access_log(scratch, fields):
    """The server's access log in SCRATCH, a response a line: what FIELDS(line) reads of it, status, path and
    the two encodings (empty or None for a header that was not there), as Origin.requests() gives them."""
    with open(os.path.join(scratch, "access.log")) as log:
        return [{"status": int(status), "path": path, "accept_encoding": accepted or None,
                 "content_encoding": encoding or None}
                for status, path, accepted, encoding in map(fields, log)]


def caddy_fields(line):
    entry = json.loads(line)
    request, sent = entry.get("request", {}), entry.get("resp_headers", {})
    return (entry.get("status"), request.get("uri"), ", ".join(request.get("headers", {}).get("Accept-Encoding", [])),
            ", ".join(sent.get("Content-Encoding", [])))


def nginx(scratch, top, configs, port):
    if not os.path.isfile(NGINX_BROTLI):
        raise RuntimeError(f"nginx has no brotli_static module ({NGINX_BROTLI}): libnginx-mod-http-brotli-static")
    config = os.path.join(scratch, "nginx.conf")
    temporary = "\n".join(f"\t{kind}_temp_path {os.path.join(scratch, kind)};"
                          for kind in ("client_body", "proxy", "fastcgi", "uwsgi", "scgi"))
    with open(config, "w") as wrapper:
        wrapper.write(f"""daemon off;
user nobody nogroup;
pid {os.path.join(scratch, "nginx.pid")};
error_log {os.path.join(scratch, "error.log")};
load_module {NGINX_BROTLI};
events {{}}
http {{
	include /etc/nginx/mime.types;
	default_type application/octet-stream;
	log_format tavrin escape=json '{{"status": "$status", "path": "$request_uri", '
		'"accept_encoding": "$http_accept_encoding", "content_encoding": "$sent_http_content_encoding"}}';
	access_log {os.path.join(scratch, "access.log")} tavrin;
{temporary}
	server {{
		listen 127.0.0.1:{port};
		root {top};
		location / {{
			include {os.path.join(configs, "nginx.conf")};
		}}
	}}
}}
""")
    return [program("nginx"), "-p", scratch, "-e", os.path.join(scratch, "error.log"), "-c", config]


def nginx_fields(line):
    entry = json.loads(line)
    return entry["status"], entry["path"], entry["accept_encoding"], entry["content_encoding"]


def apache(scratch, top, configs, port):
    config = os.path.join(scratch, "apache.conf")
    modules = "\n".join(f"LoadModule {name}_module {APACHE_MODULES}/mod_{name}.so"
                        for name in ("mpm_event", "authz_core", "mime", "rewrite", "headers", "filter", "deflate"))
    # Apache's log has no JSON escaping: a line of tab-separated fields, "-" for a header not there.
    with open(config, "w") as wrapper:
        wrapper.write(f"""ServerRoot {quoted(scratch)}
ServerName 127.0.0.1
Listen 127.0.0.1:{port}
User nobody
Group nogroup
PidFile {quoted(os.path.join(scratch, "apache.pid"))}
DefaultRuntimeDir {quoted(scratch)}
ErrorLog {quoted(os.path.join(scratch, "error.log"))}
{modules}
Include {APACHE_DEBIAN_CONF}/mime.conf
Include {APACHE_DEBIAN_CONF}/deflate.conf
LogFormat "%>s\\t%U%q\\t%{{Accept-Encoding}}i\\t%{{Content-Encoding}}o" tavrin
CustomLog {quoted(os.path.join(scratch, "access.log"))} tavrin
DocumentRoot {quoted(top)}
<Directory />
	Require all denied
	AllowOverride None
</Directory>
<Directory {quoted(top)}>
	Options FollowSymLinks
	Require all granted
	Include {quoted(os.path.join(configs, "apache.conf"))}
</Directory>
""")
    return [program("apache"), "-d", scratch, "-f", config, "-DFOREGROUND"]


def apache_fields(line):
    return [None if field == "-" else field for field in line.rstrip("\n").split("\t")]


STARTS = {"caddy": (caddy, caddy_fields), "nginx": (nginx, nginx_fields), "apache": (apache, apache_fields)}


def error_log(scratch, output):
    """What the server said of itself: its error log, and its own output."""
    said = []
    for path in (os.path.join(scratch, "error.log"), output):
        if os.path.isfile(path):
            with open(path, errors="replace") as log:
                said.append(log.read().strip())
    return "\n".join(text for text in said if text) or "(nothing)"


def wait_until_listening(process, port, scratch, output, timeout=30):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if process.poll() is not None:
            break
        with socket.socket() as probe:
            if probe.connect_ex(("127.0.0.1", port)) == 0:
                return
        time.sleep(0.05)
    stop(process)
    raise RuntimeError(f"{' '.join(process.args)} did not start (exit status {process.returncode}):\n"
                       + error_log(scratch, output))


@contextlib.contextmanager
def running(server, folder, page=None):
    """FOLDER served by SERVER on 127.0.0.1 until the block ends; gives the origin (Origin)."""
    if server not in SERVERS:
        raise ValueError(f"unknown server {server!r} (one of {', '.join(SERVERS)})")
    with tempfile.TemporaryDirectory(prefix=f"tavrin-{server}-") as scratch:
        os.chmod(scratch, 0o755)
        top = os.path.join(scratch, "top")
        readable_copy(folder, top)
        if server == "python":
            with serving(top) as origin:
                yield origin
            return
        if not program(server):
            raise RuntimeError(f"{PROGRAMS[server]} is not installed")
        page = os.path.join(top, os.path.relpath(page, folder)) if page else os.path.join(top, FOLDER)
        configs = page_configs(page, scratch)
        write, fields = STARTS[server]
        port = free_port()
        command = write(scratch, top, configs, port)
        environment = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": scratch, "LANG": "C.UTF-8",
                       "XDG_CONFIG_HOME": os.path.join(scratch, "config"),
                       "XDG_DATA_HOME": os.path.join(scratch, "data")}
        output = os.path.join(scratch, "output.log")
        with open(output, "w") as said:
            process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=said, stderr=subprocess.STDOUT,
                                       env=environment, cwd=scratch)
        try:
            wait_until_listening(process, port, scratch, output)
            yield Origin(f"http://127.0.0.1:{port}", functools.partial(access_log, scratch, fields))
        finally:
            stop(process)
