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
# Usage: chromium_test.py HOST DICTIONARY_FOLDER EXTENSION_FOLDER
import atexit
import fcntl
import http.server
import json
import os
import re
import select
import signal
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from unprivileged import PrivateWork  # noqa: E402

built_host, built_share, built_extension = [os.path.abspath(a) for a in sys.argv[1:4]]
EXTENSION_ID = "cdefgjjghpdafnleneijmokojhbnkkkb"
# The browser itself, not Debian's launcher script in front of it.
CHROMIUM = "/usr/lib/chromium/chromium"
if not os.access(CHROMIUM, os.X_OK):
    print("chromium is not installed: skipped")
    sys.exit(77)

failures = []


def check(what, got, want):
    if got != want:
        failures.append(f"{what}: got {got!r}, want {want!r}")


# ---- an unprivileged user and its private folders ----

private = PrivateWork("chromium")
atexit.register(private.remove)
signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
work = private.path
host = private.stage(built_host, "host")
share = private.stage(built_share, "share")
extension = private.stage(built_extension, "extension")
profile = private.folder("profile")
private.folder("profile", "NativeMessagingHosts")
home = private.folder("home")
data = private.folder("data")

with open(os.path.join(profile, "NativeMessagingHosts", "org.pramik2.translator.json"), "w") as f:
    json.dump(
        {
            "name": "org.pramik2.translator",
            "description": "Pramik2",
            "path": host,
            "type": "stdio",
            "allowed_origins": [f"chrome-extension://{EXTENSION_ID}/"],
        },
        f,
    )
private.hand_over()

# ---- the pages, on 127.0.0.1 only ----

SENTENCE = "Книга в столе."
SMALL = """<!doctype html><html><head><meta charset="utf-8"><title>Книга в столе.</title></head><body>
<p id="p1">Книга в столе.</p>
<p id="p2">Книга <b>в</b> столе. <a id="a1" href="/other" title="Книга">Книга в столе.</a></p>
<p><i id="i1">Книга</i> в столе.</p>
<textarea id="t1">Книга в столе.</textarea>
<pre id="pre1">Книга в столе.</pre>
<code id="c1">Книга</code>
<div contenteditable="true" id="e1">Книга в столе.</div>
<button id="btn">Книга</button>
<iframe id="f1" src="/frame.html"></iframe>
<script>window.clicks = 0; document.getElementById('btn').addEventListener('click', () => window.clicks++);</script>
</body></html>"""
FRAME = """<!doctype html><html><head><meta charset="utf-8"><title>x</title></head><body><p id="fp">Книга в столе.</p></body></html>"""
big = ['<!doctype html><html><head><meta charset="utf-8"><title>Книга в столе.</title></head><body>']
for i in range(1000):
    big.append(f"<p><b>Книга</b> в столе.</p>" if i % 4 == 0 else f"<p>{SENTENCE}</p>")
big.append("</body></html>")
PAGES = {"/page.html": SMALL, "/frame.html": FRAME, "/big.html": "\n".join(big), "/other": "<p>x</p>"}


class Pages(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        body = PAGES.get(self.path)
        if body is None:
            self.send_error(404)
            return
        data = body.encode("utf-8")
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def log_message(self, *args):
        pass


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

server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Pages)
threading.Thread(target=server.serve_forever, daemon=True).start()
base = f"http://127.0.0.1:{server.server_address[1]}"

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


CYRILLIC = re.compile("[\u0400-\u04ff]")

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


try:
    worker = worker_session()

    def translate(path, direction="ru-pl"):
        return evaluate(
            worker,
            "(async () => { const tabs = await chrome.tabs.query({});"
            f" const tab = tabs.find(t => t.url && t.url.startsWith('{base}{path}'));"
            f" const started = performance.now(); const r = await pramik2TranslateTab(tab.id, '{direction}');"
            " r.ms = performance.now() - started; return r; })()",
            timeout=300,
        )

    # The small page: text, title, elements and frames.
    page, session = open_page("/page.html")
    evaluate(session, "document.getElementById('t1').value = 'Книга typed'; true")
    result = translate("/page.html")
    check("small page counts", (result["units"], result["done"], result["stopped"]), (10, 10, False))
    state = evaluate(
        session,
        """(() => { const $ = id => document.getElementById(id); $('btn').click(); return {
        title: document.title, p1: $('p1').textContent, p2: $('p2').innerHTML.replace(/ href="[^"]*"/, ''),
        i1: $('i1').textContent, i1Parent: $('i1').parentElement.textContent,
        a1: $('a1').textContent, a1Title: $('a1').getAttribute('title'),
        textarea: $('t1').value, textareaDefault: $('t1').defaultValue, pre: $('pre1').textContent,
        code: $('c1').textContent, editable: $('e1').textContent, button: $('btn').textContent,
        clicks: window.clicks, frame: $('f1').contentDocument.getElementById('fp').textContent,
        notice: document.querySelectorAll('pramik2-notice').length }; })()""",
    )
    want = {
        "title": "Książka jest w stole.",
        "p1": "Książka jest w stole.",
        "i1": "Książka",
        "a1": "Książka jest w stole.",
        "a1Title": "Книга",
        "textarea": "Книга typed",
        "textareaDefault": "Книга в столе.",
        "pre": "Книга в столе.",
        "code": "Книга",
        "editable": "Книга в столе.",
        "button": "Książka",
        "clicks": 1,
        "frame": "Książka jest w stole.",
        "notice": 0,
    }
    for key, value in want.items():
        check(f"small page: {key}", state.get(key), value)
    check("small page: bold and link kept", re.sub(r"Ksi\S+|\bjest\b|\bw\b|stole\.|\s+", "", state["p2"]), '<b></b><aid="a1"title="Книга"></a>')

    # A second run on the same page, back into Russian, then a stop.
    result = translate("/page.html", "pl-ru")
    check("back into Russian", evaluate(session, "document.getElementById('p1').textContent"), "Книга в столе.")
    stopped = evaluate(
        worker,
        "(async () => { const tabs = await chrome.tabs.query({});"
        f" const tab = tabs.find(t => t.url && t.url.startsWith('{base}/page.html'));"
        " const run = pramik2TranslateTab(tab.id, 'ru-pl'); const stop = pramik2StopTab(tab.id);"
        " return { stop, result: await run }; })()",
    )
    check("stop during a run", (stopped["stop"], stopped["result"]["stopped"]), (True, True))

    # 1,000 sentences with 250 bold words.
    page, session = open_page("/big.html")
    result = translate("/big.html")
    text = evaluate(session, "document.body.innerText")
    bold = evaluate(session, "[...document.querySelectorAll('b')].map(b => b.textContent)")
    check("big page: bold words kept", len(bold), 250)
    check("big page: bold words translated", sorted(set(bold)), ["Książka"])
    check("big page: source words left", CYRILLIC.findall(text + evaluate(session, "document.title")), [])
    seconds = result["ms"] / 1000
    print(f"1000 sentences ({result['units']} units) in {seconds:.2f} s: {1000 / seconds:.0f} sentences/s")

    # A host that is missing is an error the user sees, not a silent nothing.
    os.rename(
        os.path.join(profile, "NativeMessagingHosts", "org.pramik2.translator.json"),
        os.path.join(profile, "NativeMessagingHosts", "off"),
    )
    page, session = open_page("/frame.html")
    try:
        translate("/frame.html")
        failures.append("a run without the host succeeded")
    except RuntimeError as e:
        check("missing host: message", "nie znaleziono programu" in str(e), True)
    check(
        "missing host: notice in the page",
        evaluate(session, "document.querySelectorAll('pramik2-notice').length"),
        1,
    )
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
