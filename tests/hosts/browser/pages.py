#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The pages both browser tests translate and what they check on them; the
tests differ only in how they start their browser and reach the extension.

A browser is given to run_checks as an object with:
  open(path)             opens base + path in a new tab, loaded with its
                         frames; a handle of the page
  run(page, expression)  the value (JSON) of a JavaScript expression in it
  translate(path, dir)   pramik2TranslateTab on that tab: {units, done,
                         stopped, ms}; RuntimeError with the message when it
                         rejects
  translate_and_stop(path, dir)  a run stopped at once: {stop, result}
hide_host() takes the test's host manifest away; False (and says why) when
the browser would still find one of the machine's.
unreadable_dictionary(share) makes a dictionary file of the host's program
folder unreadable for it; the function it returns makes it readable again.
"""
import atexit
import http.server
import json
import os
import re
import subprocess
import signal
import sys
import threading

SENTENCE = "Книга в столе."
SMALL = """<!doctype html><html><head><meta charset="utf-8"><title>Книга в столе.</title></head><body>
<p id="p1">Книга в столе.</p>
<p id="p2">Книга <b>в</b> столе. <a id="a1" href="/other" title="Книга">Книга в столе.</a></p>
<p><i id="i1">Книга</i> в столе.</p>
<textarea id="t1">Книга в столе.</textarea>
<pre id="pre1">Книга в столе.</pre>
<code id="c1">Книга</code>
<div contenteditable="true" id="e1">Книга в столе.</div>
<button id="btn" data-clicks="0">Книга</button>
<iframe id="f1" src="/frame.html"></iframe>
<script>document.getElementById('btn').addEventListener('click', (e) => e.target.dataset.clicks++);</script>
</body></html>"""
FRAME = """<!doctype html><html><head><meta charset="utf-8"><title>x</title></head><body><p id="fp">Книга в столе.</p></body></html>"""

# Sentences with formatted words and links in the middle, in every kind of
# block: each block's text must come out as the tool translates it, and each
# formatted word must hold its own translation. The formatted words are the
# ids f1, f2, …; WORDS gives what each must hold afterwards (with the
# fixture dictionary: a word it lacks is transliterated). A word split
# between a bold and a plain piece goes whole to the piece that held most
# of its letters (f10: to the plain one in Russian, the bold one in Polish).
SENTENCES = {
    "ru-pl": """<!doctype html><html><head><meta charset="utf-8"><title>Мама читает.</title></head><body>
<h2 id="h">Мама <i id="f1">читает</i> книгу.</h2>
<p id="s1">Я <b id="f2">очень</b> люблю <a id="f3" href="#">свою собаку</a>.</p>
<p id="s2">Человек <b id="f4">читает</b> <a id="f5" href="#x">новую книгу</a>.</p>
<ul><li id="l1">Книга <b id="f6">в</b> столе.</li><li id="l2">Мама <em id="f7">сделала</em> новое окно.</li></ul>
<table><tr><td id="c1">Человек читает <b id="f8">книгу</b> в окне.</td></tr></table>
<p id="s3">Книга в столе. <img src="data:," alt=""> Человек <strong id="f9">читает</strong> книгу.</p>
<p id="s4">Человек <b id="f10">ч</b>итает книгу.</p>
</body></html>""",
    "pl-ru": """<!doctype html><html><head><meta charset="utf-8"><title>Ojciec czyta.</title></head><body>
<h2 id="h">Ojciec <i id="f1">czyta</i> w domu.</h2>
<p id="s1">Ja <b id="f2">bardzo</b> kocham <a id="f3" href="#">swojego psa</a>.</p>
<p id="s2">Profesor <b id="f4">czyta</b> w <a id="f5" href="#x">dobrym domu</a>.</p>
<ul><li id="l1">Ojciec <b id="f6">zrobił</b> okno.</li><li id="l2">Profesor czyta w <em id="f7">domu</em>.</li></ul>
<table><tr><td id="c1">Ojciec zrobił <b id="f8">dobre</b> drzwi.</td></tr></table>
<p id="s3">Profesor czyta. <img src="data:," alt=""> Ojciec <strong id="f9">zrobił</strong> okno.</p>
<p id="s4">Ojciec <b id="f10">czyt</b>a w domu.</p>
</body></html>""",
}
BLOCKS = ["h", "s1", "s2", "l1", "l2", "c1", "s3", "s4"]
WORDS = {
    "ru-pl": {"f1": "czyta", "f2": "oczeń", "f3": "swoju sobaku", "f4": "czyta", "f5": "nową książkę", "f6": "w",
              "f7": "zrobiła", "f8": "książkę", "f9": "czyta", "f10": ""},
    "pl-ru": {"f1": "читает", "f2": "бардзо", "f3": "своего пса", "f4": "читает", "f5": "хорошем доме",
              "f6": "сделал", "f7": "дома", "f8": "хороший", "f9": "сделал", "f10": "читает"},
}

big = ['<!doctype html><html><head><meta charset="utf-8"><title>Книга в столе.</title></head><body>']
for i in range(1000):
    big.append("<p><b>Книга</b> в столе.</p>" if i % 4 == 0 else f"<p>{SENTENCE}</p>")
big.append("</body></html>")
# One paragraph of 600 sentences: cut into units at sentence ends.
LONG = ('<!doctype html><html><head><meta charset="utf-8"><title>x</title></head><body><p id="long">'
        + " ".join(f"Книга <b>в</b> столе." for _ in range(600)) + "</p></body></html>")
# What a sentence may hold besides words: a line break (two units), code
# (left, in its place), a button (its own unit), kept line breaks, hidden
# text, and a block far longer than a unit without a sentence end.
TRICKY = ('<!doctype html><html><head><meta charset="utf-8"><title>x</title></head><body>'
          '<p id="t1">Книга в столе.<br>Мама <b>читает</b> книгу.</p>'
          '<p id="t2">Человек читает <code>книга()</code> в окне.</p>'
          '<p id="t3">Мама <button>Книга</button> читает.</p>'
          '<div id="t4" style="white-space: pre-wrap">Книга в столе.\nМама читает.</div>'
          '<p id="t5"><span style="display:none">Книга</span> в столе.</p>'
          '<p id="t6">' + "книга " * 500 + '</p></body></html>')
# The unreadable-dictionary check has a page of its own: a run finds its tab by
# address, and a second tab at the same address would take the next check's run.
PAGES = {"/tricky.html": TRICKY, "/page.html": SMALL, "/frame.html": FRAME, "/unreadable.html": FRAME, "/big.html": "\n".join(big), "/other": "<p>x</p>",
         "/ru-pl.html": SENTENCES["ru-pl"], "/pl-ru.html": SENTENCES["pl-ru"], "/long.html": LONG}
CYRILLIC = re.compile("[\u0400-\u04ff]")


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


def serve():
    """The pages on 127.0.0.1 (only); the server and its base address."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Pages)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}"


def tool_translations(tool, share, work, direction, texts):
    """The texts as pramik2-tool translate gives them, one paragraph each,
    with the same dictionaries and no user data."""
    data = os.path.join(work, "tool-data")
    os.makedirs(data, exist_ok=True)
    env = dict(os.environ, PRAMIK2_DATA_DIR=data, PRAMIK2_CONFIG_DIR=data, HOME=data)
    out = subprocess.run([tool, "translate", "--dir", direction, "--program", share + "/"],
                         input="\n".join(texts) + "\n", capture_output=True, text=True, env=env, timeout=120,
                         check=True).stdout
    return out.split("\n")[: len(texts)]


def hide_manifest(manifest, system_folders):
    """Renames the test's manifest; False, saying so, when one of the
    machine's folders that the browser also reads names the host."""
    for folder in system_folders:
        path = os.path.join(folder, "org.pramik2.translator.json")
        if os.path.exists(path):
            print(f"SKIP missing-host check: this machine has {path} for every user")
            return False
    os.rename(manifest, manifest + ".off")
    return True


def unreadable_dictionary(share):
    """Takes the read permission of the Russian word-form index away (the host
    runs as the unprivileged user); the function returned gives it back."""
    index = os.path.join(share, "rus2.so")
    mode = os.stat(index).st_mode
    os.chmod(index, 0)
    return lambda: os.chmod(index, mode)


def private_browser_work(name, built_host, built_share):
    """The private folder of one browser's test (removed at the end, also on
    SIGTERM) with copies of the native host and the dictionaries in it:
    (private, host, share)."""
    from unprivileged import PrivateWork

    private = PrivateWork(name)
    atexit.register(private.remove)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    return private, private.stage(built_host, "host"), private.stage(built_share, "share")


def write_host_manifest(folder, host, allowed):
    """The native host's manifest in folder; allowed names the extension as
    the browser does (allowed_origins or allowed_extensions)."""
    manifest = {"name": "org.pramik2.translator", "description": "Pramik2", "path": host, "type": "stdio"}
    with open(os.path.join(folder, "org.pramik2.translator.json"), "w") as f:
        json.dump({**manifest, **allowed}, f)


def flat(text):
    return re.sub(r"\s+", " ", text).strip()


def run_checks(b, tool, share, work, hide_host, failures, host_share=None):
    def check(what, got, want):
        if got != want:
            failures.append(f"{what}: got {repr(got)[:400]}, want {repr(want)[:400]}")

    # The small page: text, title, elements and frames.
    page = b.open("/page.html")
    b.run(page, "(document.getElementById('t1').value = 'Книга typed', true)")
    result = b.translate("/page.html", "ru-pl")
    check("small page counts", (result["units"], result["done"], result["stopped"]), (6, 6, False))
    state = b.run(
        page,
        """(() => { const $ = id => document.getElementById(id); $('btn').click(); return {
        title: document.title, p1: $('p1').textContent, p2: $('p2').innerHTML.replace(/ href="[^"]*"/, ''),
        i1: $('i1').textContent, i1Parent: $('i1').parentElement.textContent,
        a1: $('a1').textContent, a1Title: $('a1').getAttribute('title'),
        textarea: $('t1').value, textareaDefault: $('t1').defaultValue, pre: $('pre1').textContent,
        code: $('c1').textContent, editable: $('e1').textContent, button: $('btn').textContent,
        clicks: $('btn').dataset.clicks, frame: $('f1').contentDocument.getElementById('fp').textContent,
        notice: document.querySelectorAll('pramik2-notice').length }; })()""",
    )
    want = {
        "title": "Książka jest w stole.",
        "p1": "Książka jest w stole.",
        "i1": "Książka",
        "i1Parent": "Książka jest w stole.",
        "a1": "Książka jest w stole.",
        "a1Title": "Книга",
        "textarea": "Книга typed",
        "textareaDefault": "Книга в столе.",
        "pre": "Книга в столе.",
        "code": "Книга",
        "editable": "Книга в столе.",
        "button": "Książka",
        "clicks": "1",
        "frame": "Książka jest w stole.",
        "notice": 0,
    }
    for key, value in want.items():
        check(f"small page: {key}", state.get(key), value)
    check("small page: bold and link kept", state["p2"],
          'Książka jest <b>w</b> stole. <a id="a1" title="Книга">Książka jest w stole.</a>')

    # A second run on the same page, back into Russian, then a stop.
    b.translate("/page.html", "pl-ru")
    check("back into Russian", b.run(page, "document.getElementById('p1').textContent"), "Книга в столе.")
    stopped = b.translate_and_stop("/page.html", "ru-pl")
    check("stop during a run", (stopped["stop"], stopped["result"]["stopped"]), (True, True))

    # Sentences with formatted words in the middle, both directions: each
    # block as the tool translates its text, each formatted word on its own
    # translation, the elements the page had still there.
    for direction in ("ru-pl", "pl-ru"):
        path = f"/{direction}.html"
        page = b.open(path)
        before = b.run(page, "[...document.querySelectorAll('[id]')].map(e => e.id + ':' + e.localName)")
        b.run(page, "(window.__marks = [...document.querySelectorAll('[id]')], true)")
        sources = b.run(page, "%s.map(id => document.getElementById(id).textContent)" % BLOCKS)
        sources = [flat(s) for s in sources]
        words = b.run(page, "[...document.querySelectorAll('[id^=f]')].map(e => [e.id, e.textContent])")
        result = b.translate(path, direction)
        check(f"{direction}: counts", (result["done"], result["stopped"]), (result["units"], False))
        expected = tool_translations(tool, share, work, direction, sources)
        got = b.run(page, "%s.map(id => document.getElementById(id).textContent)" % BLOCKS)
        for block, source, text, want_text in zip(BLOCKS, sources, got, expected):
            check(f"{direction}: block {block} ({source})", flat(text), want_text)
        after = b.run(page, "[...document.querySelectorAll('[id]')].map(e => e.id + ':' + e.localName)")
        check(f"{direction}: elements", after, before)
        check(f"{direction}: the same elements",
              b.run(page, "window.__marks.every((e, k) => e === document.querySelectorAll('[id]')[k])"), True)
        translated = dict(b.run(page, "[...document.querySelectorAll('[id^=f]')].map(e => [e.id, e.textContent])"))
        for fid, source in words:
            check(f"{direction}: formatted word {fid} ({source})", translated.get(fid, "").strip(),
                  WORDS[direction][fid])
        check(f"{direction}: image in its place",
              b.run(page, "document.querySelector('#s3 img').previousSibling.nodeValue.trim().endsWith('.')"), True)

    # Line breaks, code, buttons, hidden text and an endless sentence.
    page = b.open("/tricky.html")
    result = b.translate("/tricky.html", "ru-pl")
    check("tricky page: counts", (result["done"], result["stopped"]), (result["units"], False))
    state = b.run(page, """(() => { const $ = id => document.getElementById(id); return {
        t1: [...$('t1').childNodes].map(n => n.localName || n.nodeValue), t1text: $('t1').textContent,
        t2: $('t2').textContent, code: $('t2').querySelector('code').textContent,
        button: $('t3').querySelector('button').textContent, t3: $('t3').textContent, t4: $('t4').textContent,
        t5: $('t5').textContent, t6: $('t6').textContent }; })()""")
    want = tool_translations(tool, share, work, "ru-pl", ["Книга в столе.", "Мама читает книгу.", "Мама читает."])
    check("tricky page: a line break parts two units", state["t1text"], want[0] + want[1])
    check("tricky page: the line break stays", "br" in state["t1"], True)
    check("tricky page: code left as it is", state["code"], "книга()")
    check("tricky page: the rest of the sentence with code", CYRILLIC.findall(state["t2"].replace("книга()", "")), [])
    check("tricky page: a button's text", state["button"], "Książka")
    check("tricky page: around the button", CYRILLIC.findall(state["t3"]), [])
    check("tricky page: kept line breaks", state["t4"], want[0] + "\n" + want[2])
    check("tricky page: hidden text", CYRILLIC.findall(state["t5"]), [])
    check("tricky page: an endless sentence, all of it", (CYRILLIC.findall(state["t6"]), state["t6"].count("książk")),
          ([], 500))

    # A long paragraph is sent in pieces of whole sentences.
    page = b.open("/long.html")
    result = b.translate("/long.html", "ru-pl")
    check("long paragraph: cut into units", result["units"] > 1 and result["done"] == result["units"], True)
    text = b.run(page, "document.getElementById('long').textContent")
    check("long paragraph: text", flat(text), " ".join(["Książka jest w stole."] * 600))
    check("long paragraph: bold words", b.run(page, "[...document.querySelectorAll('b')].map(b => b.textContent)"),
          ["w"] * 600)

    # 1,000 sentences with 250 bold words.
    page = b.open("/big.html")
    result = b.translate("/big.html", "ru-pl")
    text = b.run(page, "document.body.innerText")
    bold = b.run(page, "[...document.querySelectorAll('b')].map(b => b.textContent)")
    check("big page: bold words kept", len(bold), 250)
    check("big page: bold words translated", sorted(set(bold)), ["Książka"])
    check("big page: source words left", CYRILLIC.findall(text + b.run(page, "document.title")), [])
    check("big page: sentences", [flat(t) for t in b.run(page, "[...document.querySelectorAll('p')].map(p => p.textContent)")],
          ["Książka jest w stole."] * 1000)
    seconds = result["ms"] / 1000
    print(f"1000 sentences ({result['units']} units) in {seconds:.2f} s: {1000 / seconds:.0f} sentences/s")

    # A dictionary the host cannot read is an error the user sees, and the
    # page stays as it was.
    if host_share:
        page = b.open("/unreadable.html")
        readable_again = unreadable_dictionary(host_share)
        try:
            b.translate("/unreadable.html", "ru-pl")
            failures.append("a run with an unreadable dictionary succeeded")
        except RuntimeError as e:
            check(f"unreadable dictionary: message ({e})", "Nie udało się wczytać słowników tłumacza" in str(e), True)
        finally:
            readable_again()
        check("unreadable dictionary: notice in the page",
              b.run(page, "document.querySelectorAll('pramik2-notice').length"), 1)
        check("unreadable dictionary: page as it was", b.run(page, "document.getElementById('fp').textContent"),
              SENTENCE)

    # A host that is missing is an error the user sees, not a silent nothing
    # (unless the machine names one for every user: someone else's state).
    if not hide_host():
        return
    page = b.open("/frame.html")
    try:
        b.translate("/frame.html", "ru-pl")
        failures.append("a run without the host succeeded")
    except RuntimeError as e:
        check(f"missing host: message ({e})", "nie znaleziono programu" in str(e), True)
    check("missing host: notice in the page", b.run(page, "document.querySelectorAll('pramik2-notice').length"), 1)
