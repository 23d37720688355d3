#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Sentences per second through LibreOffice Writer and cells per second
through Calc: the committed Russian text (bench/text/ru.txt), cut into
sentences and repeated to 1,000, is translated in place by the extension
with the real dictionaries, in a private office; so are 1,000 Calc cells
holding its sentences.

With --paragraph KB,KB,... it times instead one Writer paragraph of the text
repeated to each size (no paragraph break in it): a cost linear in the
paragraph's length keeps the seconds per megabyte flat as the size doubles.

Usage (from the project root, after the build; as an unprivileged user —
run as root it switches to the test user pramik2test):
  /usr/bin/python3 bench/office_writer.py [build] [--paragraph 256,512,1024]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
arguments = sys.argv[1:]
paragraph_sizes = []
if "--paragraph" in arguments:
    at = arguments.index("--paragraph")
    paragraph_sizes = [int(k) for k in arguments[at + 1].split(",")]
    del arguments[at : at + 2]
build = os.path.abspath(arguments[0] if arguments else "build")
oxt = os.path.join(build, "addin-program", "pramik2.oxt")
share = os.path.join(build, "share", "pramik2")
if not os.path.exists(oxt):
    sys.exit("no extension at %s (build with the LibreOffice SDK installed)" % oxt)
if os.geteuid() == 0:
    # The office's extension manager refuses root; so does this benchmark.
    subprocess.run(["sh", "-c", "id pramik2test >/dev/null 2>&1 || useradd -m pramik2test"], check=True)
    os.execvp("runuser", ["runuser", "-u", "pramik2test", "--", "/usr/bin/python3", os.path.abspath(__file__), build]
              + (["--paragraph", ",".join(map(str, paragraph_sizes))] if paragraph_sizes else []))

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(here, "..", "tests", "hosts"))
from office import Office  # noqa: E402
from com.sun.star.text.ControlCharacter import PARAGRAPH_BREAK  # noqa: E402

text = open(os.path.join(here, "text", "ru.txt"), encoding="utf-8").read()
sentences = [s for s in re.split(r"(?<=[.!?])\s+", text.replace("\n", " ")) if s.strip()]
corpus = [sentences[i % len(sentences)] for i in range(1000)]

work = tempfile.mkdtemp(prefix="pramik2-bench-office-")
env = {"HOME": work, "PRAMIK2_PROGRAM_DIR": share, "PRAMIK2_DATA_DIR": os.path.join(work, "data"),
       "PRAMIK2_CONFIG_DIR": os.path.join(work, "config")}
office = Office(work, oxt, env)
install = office.install()
office.oxt = None
try:
    with office:
        # Warm-up: the dictionaries load on the first request.
        doc = office.new_document("swriter")
        doc.Text.setString(sentences[0])
        office.dispatch(doc, "TranslateAll?dir=ru-pl")
        doc.close(True)

        def office_cpu():
            """CPU seconds of the office's processes (its session) so far: on a
            busy machine a steadier figure than the wall clock's."""
            total = 0
            for pid in os.listdir("/proc"):
                if not pid.isdigit():
                    continue
                try:
                    with open("/proc/%s/stat" % pid) as f:
                        fields = f.read().rsplit(")", 1)[1].split()
                except OSError:
                    continue
                if int(fields[3]) == office.process.pid:  # the session, fields[3] is field 6
                    total += int(fields[11]) + int(fields[12])
            return total / os.sysconf("SC_CLK_TCK")

        if paragraph_sizes:
            one_line = " ".join(text.split()) + " "
            for kb in paragraph_sizes:
                size = kb * 1024
                paragraph = one_line * max(1, size // len(one_line.encode("utf-8")))
                doc = office.new_document("swriter")
                doc.Text.setString(paragraph)
                started, cpu = time.monotonic(), office_cpu()
                office.dispatch(doc, "TranslateAll?dir=ru-pl")
                took, cpu = time.monotonic() - started, office_cpu() - cpu
                mb = len(paragraph.encode("utf-8")) / 2**20
                print("one paragraph %5d KB: %7.2f s = %6.2f s/MB; office CPU %7.2f s = %6.2f s/MB"
                      % (kb, took, took / mb, cpu, cpu / mb), flush=True)
                doc.close(True)
            raise SystemExit(0)

        doc = office.new_document("swriter")
        body = doc.Text
        for i in range(0, len(corpus), 10):
            if i:
                body.insertControlCharacter(body.getEnd(), PARAGRAPH_BREAK, False)
            body.insertString(body.getEnd(), " ".join(corpus[i:i + 10]), False)
        started = time.monotonic()
        office.dispatch(doc, "TranslateAll?dir=ru-pl")
        writer = time.monotonic() - started
        doc.close(True)

        doc = office.new_document("scalc")
        sheet = doc.Sheets.getByIndex(0)
        sheet.getCellRangeByPosition(0, 0, 0, len(corpus) - 1).setDataArray(tuple((s,) for s in corpus))
        started = time.monotonic()
        office.dispatch(doc, "TranslateAll?dir=ru-pl")
        calc = time.monotonic() - started
        doc.close(True)
finally:
    shutil.rmtree(work, ignore_errors=True)

print("unopkg add: %.2f s" % install)
print("Writer: %d sentences in %.2f s = %.0f sentences/s" % (len(corpus), writer, len(corpus) / writer))
print("Calc:   %d cells in %.2f s = %.0f cells/s" % (len(corpus), calc, len(corpus) / calc))
