#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The extension for real in Debian's Firefox ESR: headless, with a private
# profile and home, the native host's manifest in that home
# (~/.mozilla/native-messaging-hosts, as the configurator writes it), the
# packed extension (pramik2.xpi) installed for good, unsigned, as the README
# tells a user to (unsigned add-ons allowed, then installed from the file),
# here through Marionette, the browser's remote protocol on 127.0.0.1 only;
# the pages of pages.py, served on 127.0.0.1, translated in place through
# pramik2TranslateTab.
#
# The test's copy of the package carries one page more (firefox-driver/): a
# page of the extension through which the test calls the background page's
# functions, as the Chromium test calls them in the service worker.
#
# Run as root, Firefox runs as the unprivileged user of the tests, from
# copies in a private folder under /tmp, removed at the end. Without Firefox
# ESR the test is skipped (exit 77).
#
# Usage: firefox_test.py HOST DICTIONARY_FOLDER XPI TOOL
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import time
import uuid
import zipfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, ".."))
sys.path.insert(0, here)
import pages  # noqa: E402

built_host, built_share, built_xpi, tool = [os.path.abspath(a) for a in sys.argv[1:5]]
EXTENSION_ID = "translator@pramik2.org"
FIREFOX = shutil.which("firefox-esr") or "/usr/lib/firefox-esr/firefox-esr"
if not os.access(FIREFOX, os.X_OK):
    print("firefox-esr is not installed (Debian package firefox-esr): skipped")
    sys.exit(77)

failures = []

# ---- an unprivileged user and its private folders ----

private, host, share = pages.private_browser_work("firefox", built_host, built_share)
work = private.path
extension = private.stage(built_xpi, "extension")
with zipfile.ZipFile(extension, "a") as package:
    for name in os.listdir(os.path.join(here, "firefox-driver")):
        package.write(os.path.join(here, "firefox-driver", name), name)
profile = private.folder("profile")
home = private.folder("home")
data = private.folder("data")
manifests = private.folder("home", ".mozilla", "native-messaging-hosts")
pages.write_host_manifest(manifests, host, {"allowed_extensions": [EXTENSION_ID]})
# The extension's pages get a known address; the remote protocol listens on
# a port of the system's choice, on 127.0.0.1; nothing is fetched from
# outside (no updates, reports or studies).
EXTENSION_UUID = str(uuid.uuid4())
prefs = {
    "marionette.port": 0,
    # As the README has the user set it in about:config: Firefox ESR then
    # installs an unsigned add-on for good.
    "xpinstall.signatures.required": False,
    "extensions.webextensions.uuids": json.dumps({EXTENSION_ID: EXTENSION_UUID}),
    "extensions.autoDisableScopes": 0,
    "app.update.enabled": False,
    "app.normandy.enabled": False,
    "browser.shell.checkDefaultBrowser": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "datareporting.healthreport.uploadEnabled": False,
    "toolkit.telemetry.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "browser.safebrowsing.downloads.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "extensions.update.enabled": False,
    "extensions.getAddons.cache.enabled": False,
    "browser.newtabpage.enabled": False,
    "browser.startup.page": 0,
    # Everything but 127.0.0.1 goes to a proxy that is not there.
    "network.proxy.type": 1,
    "network.proxy.http": "127.0.0.1",
    "network.proxy.http_port": 9,
    "network.proxy.ssl": "127.0.0.1",
    "network.proxy.ssl_port": 9,
    "network.proxy.allow_hijacking_localhost": False,
    "network.trr.mode": 5,
    "services.settings.server": "http://127.0.0.1:9/",
    "messaging-system.rsexperimentloader.enabled": False,
    "app.shield.optoutstudies.enabled": False,
    "browser.region.network.url": "",
    "geo.provider.network.url": "",
    "browser.aboutwelcome.enabled": False,
    "dom.disable_open_during_load": False,
}
with open(os.path.join(profile, "user.js"), "w") as f:
    for name, value in prefs.items():
        f.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
private.hand_over()

server, base = pages.serve()

env = {
    "PATH": "/usr/bin:/bin",
    "HOME": home,
    "XDG_CONFIG_HOME": os.path.join(home, ".config"),
    "XDG_CACHE_HOME": os.path.join(home, ".cache"),
    "PRAMIK2_PROGRAM_DIR": share + "/",
    "PRAMIK2_DATA_DIR": data,
    "PRAMIK2_CONFIG_DIR": data,
    "LANG": "C.UTF-8",
    "MOZ_CRASHREPORTER_DISABLE": "1",
    "MOZ_HEADLESS": "1",
}
log = open(os.path.join(work, "firefox.log"), "wb")
browser = subprocess.Popen(
    [FIREFOX, "--headless", "--marionette", "--remote-allow-system-access", "--no-remote", "--profile", profile, "about:blank"],
    env=private.user_env(env),
    stdin=subprocess.DEVNULL,
    stdout=log,
    stderr=log,
    start_new_session=True,
    **private.as_user(),
)


# ---- Marionette: length-prefixed JSON over TCP ----


class Marionette:
    def __init__(self, port):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=300)
        self.buffer = b""
        self.next_id = 0
        self.receive()  # the greeting

    def receive(self):
        while b":" not in self.buffer:
            self.fill()
        length, rest = self.buffer.split(b":", 1)
        n = int(length)
        self.buffer = rest
        while len(self.buffer) < n:
            self.fill()
        message, self.buffer = self.buffer[:n], self.buffer[n:]
        return json.loads(message)

    def fill(self):
        chunk = self.sock.recv(1 << 20)
        if not chunk:
            raise RuntimeError("the browser closed its connection")
        self.buffer += chunk

    def send(self, name, params=None):
        self.next_id += 1
        data = json.dumps([0, self.next_id, name, params or {}]).encode()
        self.sock.sendall(str(len(data)).encode() + b":" + data)
        while True:
            kind, mid, error, result = self.receive()
            if kind == 1 and mid == self.next_id:
                if error:
                    raise RuntimeError(f"{name}: {error.get('error')}: {error.get('message')}")
                return result


def wait_for(what, condition, timeout=60):
    deadline = time.time() + timeout
    while time.time() < deadline:
        value = condition()
        if value:
            return value
        if browser.poll() is not None:
            raise RuntimeError(f"the browser ended while waiting for {what}")
        time.sleep(0.2)
    raise RuntimeError(f"timed out waiting for {what}")


def active_port():
    try:
        with open(os.path.join(profile, "MarionetteActivePort")) as f:
            return int(f.read().strip() or 0)
    except (OSError, ValueError):
        return 0


class Firefox:
    """The browser adapter of pages.py: each page in a tab of its own, the
    driver page of the extension in another."""

    def __init__(self, m):
        self.m = m
        m.send("WebDriver:NewSession", {"capabilities": {"pageLoadStrategy": "normal"}})
        m.send("WebDriver:SetTimeouts", {"script": 300000, "pageLoad": 60000})
        installed = m.send("Addon:Install", {"path": extension, "temporary": False})["value"]
        if installed != EXTENSION_ID:
            raise RuntimeError(f"the extension installed as {installed}")
        # A page of the extension is opened from the browser's own side
        # (the protocol's navigation refuses extension addresses).
        before = set(m.send("WebDriver:GetWindowHandles"))
        m.send("Marionette:SetContext", {"value": "chrome"})
        m.send("WebDriver:ExecuteScript", {
            "script": "const w = Services.wm.getMostRecentWindow('navigator:browser');"
                      " w.gBrowser.selectedTab = w.gBrowser.addTrustedTab(arguments[0]); return true;",
            "args": [f"moz-extension://{EXTENSION_UUID}/driver.html"]})
        m.send("Marionette:SetContext", {"value": "content"})
        self.driver = wait_for("the driver page", lambda: (set(m.send("WebDriver:GetWindowHandles")) - before or {None}).pop())
        self.command = 0

    def new_tab(self, url):
        handle = self.m.send("WebDriver:NewWindow", {"type": "tab", "focus": True})["handle"]
        self.m.send("WebDriver:SwitchToWindow", {"handle": handle, "focus": True})
        self.m.send("WebDriver:Navigate", {"url": url})
        return handle

    def open(self, path):
        handle = self.new_tab(base + path)
        wait_for(path + " to load", lambda: self.run(
            handle,
            "document.readyState === 'complete' && [...document.querySelectorAll('iframe')]"
            ".every(f => f.contentDocument && f.contentDocument.readyState === 'complete' && f.contentDocument.body)"))
        return handle

    def run(self, handle, expression):
        # A global evaluation in the page (as the Chromium test evaluates),
        # handed over as JSON.
        print("evaluate:", expression[:100].replace("\n", " "), flush=True)
        self.m.send("WebDriver:SwitchToWindow", {"handle": handle, "focus": True})
        value = self.m.send(
            "WebDriver:ExecuteScript",
            {"script": "return JSON.stringify((0, eval)(arguments[0]));",
             "args": [expression]},
        )["value"]
        return None if value is None else json.loads(value)

    def call(self, op, path, direction):
        self.command += 1
        command = {"id": self.command, "op": op, "url": base + path, "dir": direction}
        self.m.send("WebDriver:SwitchToWindow", {"handle": self.driver, "focus": True})
        self.m.send("WebDriver:ExecuteScript", {"script": "location.hash = arguments[0]; return true;",
                                                "args": [json.dumps(command)]})

        def answer():
            text = self.m.send("WebDriver:ExecuteScript",
                               {"script": "return document.getElementById('out').textContent;"})["value"]
            if text:
                reply = json.loads(text)
                if reply.get("id") == command["id"]:
                    return reply
            return None

        reply = wait_for(f"{op} of {path}", answer, timeout=300)
        if "error" in reply:
            raise RuntimeError(reply["error"])
        return reply["value"]

    def translate(self, path, direction):
        return self.call("translate", path, direction)

    def translate_and_stop(self, path, direction):
        return self.call("translate-and-stop", path, direction)


def hide_host():
    return pages.hide_manifest(os.path.join(manifests, "org.pramik2.translator.json"),
                               ["/usr/lib/mozilla/native-messaging-hosts", "/usr/lib64/mozilla/native-messaging-hosts"])


m = None
try:
    port = wait_for("the remote protocol", active_port, timeout=90)
    m = Marionette(port)
    pages.run_checks(Firefox(m), tool, built_share, work, hide_host, failures, share)
except Exception as e:  # noqa: BLE001 - every failure is reported with the log
    failures.append(f"{type(e).__name__}: {e}")
finally:
    if m:
        try:
            m.send("Marionette:Quit", {"flags": ["eForceQuit"]})
        except Exception:  # noqa: BLE001
            pass
    try:
        browser.wait(timeout=30)
    except subprocess.TimeoutExpired:
        pass
    # Nothing the browser started outlives the test.
    try:
        os.killpg(browser.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    browser.wait()
    server.shutdown()

if failures:
    print("\n".join(failures))
    print("--- firefox log (tail) ---")
    print(open(os.path.join(work, "firefox.log"), "rb").read()[-3000:].decode("utf-8", "replace"))
    sys.exit(1)
print("ok")
