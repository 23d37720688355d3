#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The extension for real: Debian's Chromium, headless, with a private
# profile, the unpacked extension and the native host's manifest in the
# profile, driven over its debugging pipe (no TCP port), translates pages
# served on 127.0.0.1 in place through pramik2TranslateTab.
#
# Run as root, Chromium runs as an unprivileged user of the tests (created
# when missing), from copies of the host, the dictionaries and the extension
# in a private folder under /tmp (the build folder may lie where that user
# cannot read), removed at the end. Without Chromium the test is skipped
# (exit 77).
#
# The pages and the checks are those of pages.py, shared with the Firefox
# test; TOOL (pramik2-tool) gives the translations the pages must show.
#
# Usage: chromium_test.py HOST DICTIONARY_FOLDER EXTENSION_FOLDER TOOL
import fcntl
import json
import os
import select
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, ".."))
sys.path.insert(0, here)
import pages  # noqa: E402

built_host, built_share, built_extension, tool = [os.path.abspath(a) for a in sys.argv[1:5]]
EXTENSION_ID = "cdefgjjghpdafnleneijmokojhbnkkkb"
# The browser itself, not Debian's launcher script in front of it.
CHROMIUM = "/usr/lib/chromium/chromium"
if not os.access(CHROMIUM, os.X_OK):
    print("chromium is not installed: skipped")
    sys.exit(77)

failures = []


# ---- an unprivileged user and its private folders ----

private, host, share = pages.private_browser_work("chromium", built_host, built_share)
work = private.path
extension = private.stage(built_extension, "extension")
profile = private.folder("profile")
home = private.folder("home")
data = private.folder("data")
pages.write_host_manifest(private.folder("profile", "NativeMessagingHosts"), host,
                          {"allowed_origins": [f"chrome-extension://{EXTENSION_ID}/"]})
private.hand_over()

# ---- Chromium over its debugging pipe ----

to_browser_r, to_browser_w = os.pipe()
from_browser_r, from_browser_w = os.pipe()


def give_pipes():
    # The browser reads fd 3 and writes fd 4; copies above them first, so
    # that a pipe that already is 3 or 4 is not lost or left close-on-exec.
    r = fcntl.fcntl(to_browser_r, fcntl.F_DUPFD, 10)
    w = fcntl.fcntl(from_browser_w, fcntl.F_DUPFD, 10)
    os.dup2(r, 3)
    os.dup2(w, 4)


env = {
    "PATH": "/usr/bin:/bin",
    "HOME": home,
    "XDG_CONFIG_HOME": os.path.join(home, ".config"),
    "XDG_CACHE_HOME": os.path.join(home, ".cache"),
    "PRAMIK2_PROGRAM_DIR": share + "/",
    "PRAMIK2_DATA_DIR": data,
    "PRAMIK2_CONFIG_DIR": data,
    "LANG": "C.UTF-8",
}
args = [
    CHROMIUM,
    "--headless=new",
    f"--user-data-dir={profile}",
    f"--load-extension={extension}",
    f"--disable-extensions-except={extension}",
    "--disable-features=DisableLoadExtensionCommandLineSwitch",
    "--remote-debugging-pipe",
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-dev-shm-usage",
    "about:blank",
]
log = open(os.path.join(work, "chromium.log"), "wb")
browser = subprocess.Popen(
    args,
    env=env,
    preexec_fn=give_pipes,
    close_fds=False,
    stdin=subprocess.DEVNULL,
    stdout=log,
    stderr=log,
    **private.as_user(),
)
os.close(to_browser_r)
os.close(from_browser_w)

server, base = pages.serve()

buffer = b""
next_id = 0
events = []


def send(method, params=None, session=None, timeout=120):
    global buffer, next_id
    next_id += 1
    message = {"id": next_id, "method": method, "params": params or {}}
    if session:
        message["sessionId"] = session
    os.write(to_browser_w, json.dumps(message).encode() + b"\0")
    deadline = time.time() + timeout
    while True:
        while b"\0" in buffer:
            raw, buffer = buffer.split(b"\0", 1)
            reply = json.loads(raw)
            if reply.get("id") == next_id:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply["result"]
            events.append(reply)
        left = deadline - time.time()
        if left <= 0 or browser.poll() is not None:
            raise RuntimeError(f"{method}: no answer from the browser")
        ready, _, _ = select.select([from_browser_r], [], [], left)
        if ready:
            chunk = os.read(from_browser_r, 1 << 20)
            if not chunk:
                raise RuntimeError(f"{method}: the browser closed its pipe")
            buffer += chunk


def evaluate(session, expression, timeout=120):
    print("evaluate:", expression[:100].replace("\n", " "), flush=True)
    result = send(
        "Runtime.evaluate",
        {"expression": expression, "awaitPromise": True, "returnByValue": True},
        session,
        timeout,
    )
    if "exceptionDetails" in result:
        raise RuntimeError(f"{expression[:60]}: {result['exceptionDetails']}")
    return result["result"].get("value")


def wait_for(what, condition, timeout=60):
    deadline = time.time() + timeout
    while time.time() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    raise RuntimeError(f"timed out waiting for {what}")


def worker_target():
    for t in send("Target.getTargets")["targetInfos"]:
        if t["type"] == "service_worker" and t["url"].startswith(f"chrome-extension://{EXTENSION_ID}/"):
            return t["targetId"]
    return None


def open_page(path):
    target = send("Target.createTarget", {"url": base + path})["targetId"]
    session = send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
    wait_for(
        path + " to load",
        lambda: evaluate(
            session,
            f"location.href === '{base}{path}' && document.readyState === 'complete' && [...document.querySelectorAll('iframe')]"
            ".every(f => f.contentDocument && f.contentDocument.readyState === 'complete' && f.contentDocument.body)",
        ),
    )
    return target, session


def worker_session():
    # The extension's worker, attached and answering: a worker met while it
    # is still being installed may be replaced, and its session then goes
    # silent.
    for attempt in range(10):
        target = wait_for("the extension", worker_target)
        session = send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        try:
            if evaluate(session, "typeof pramik2TranslateTab", timeout=10) == "function":
                return session
        except RuntimeError as e:
            print(f"worker attempt {attempt}: {e}; events: {[m.get('method') for m in events[-10:]]}")
        time.sleep(1)
    raise RuntimeError("the extension's worker does not answer")


class Chromium:
    def __init__(self, worker):
        self.worker = worker

    def open(self, path):
        return open_page(path)[1]

    def run(self, session, expression):
        return evaluate(session, expression)

    def translate(self, path, direction):
        return evaluate(
            self.worker,
            "(async () => { const tabs = await chrome.tabs.query({});"
            f" const tab = tabs.find(t => t.url && t.url.startsWith('{base}{path}'));"
            f" const started = performance.now(); const r = await pramik2TranslateTab(tab.id, '{direction}');"
            " r.ms = performance.now() - started; return r; })()",
            timeout=300,
        )

    def translate_and_stop(self, path, direction):
        return evaluate(
            self.worker,
            "(async () => { const tabs = await chrome.tabs.query({});"
            f" const tab = tabs.find(t => t.url && t.url.startsWith('{base}{path}'));"
            f" const run = pramik2TranslateTab(tab.id, '{direction}'); const stop = pramik2StopTab(tab.id);"
            " return { stop, result: await run }; })()",
        )


def hide_host():
    return pages.hide_manifest(os.path.join(profile, "NativeMessagingHosts", "org.pramik2.translator.json"),
                               ["/etc/chromium/native-messaging-hosts"])


try:
    pages.run_checks(Chromium(worker_session()), tool, built_share, work, hide_host, failures, share)
except Exception as e:  # noqa: BLE001 - every failure is reported with the log
    failures.append(f"{type(e).__name__}: {e}")
    failures.append(str([m.get("method") for m in events[-20:]]))
finally:
    try:
        send("Browser.close", timeout=10)
    except Exception:  # noqa: BLE001
        pass
    try:
        browser.wait(timeout=20)
    except subprocess.TimeoutExpired:
        browser.kill()
        browser.wait()
    server.shutdown()

if failures:
    print("\n".join(failures))
    print("--- chromium log (tail) ---")
    print(open(os.path.join(work, "chromium.log"), "rb").read()[-3000:].decode("utf-8", "replace"))
    sys.exit(1)
print("ok")
