# SPDX-License-Identifier: GPL-3.0-or-later
"""The quality report end to end on a corpus of a few rows, through the real tool:
    test_report.py TOOL PROGRAM_FOLDER
Checks that each corpus keeps its line correspondence, that the halves follow the ids, that the checking half's
and the held-out corpus's sentences are never printed nor written to the JSON file (their scores and counts
are), that a second run lists what changed, and that --check passes on the recorded figures and fails more than
a point below them."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL, PROGRAM = sys.argv[1], sys.argv[2]

EVERYDAY = {
    "ru-pl": [("ru0001", "Мы купили новый холодильник.", "Kupiliśmy nową lodówkę.", "past,topic-home"),
              ("ru0002", "Моя сестра работает в банке.", "Moja siostra pracuje w banku.", "location,topic-work"),
              ("ru0003", "Где находится почта?", "Gdzie jest poczta?", "wh-question,topic-city"),
              ("ru0004", "Сегодня холодно.", "Dzisiaj jest zimno.", "impersonal,topic-weather")],
    "pl-ru": [("pl0001", "Kupiliśmy nową lodówkę.", "Мы купили новый холодильник.", "past,topic-home"),
              ("pl0002", "Moja siostra pracuje w banku.", "Моя сестра работает в банке.", "location,topic-work"),
              ("pl0003", "Gdzie jest poczta?", "Где почта?", "wh-question,topic-city")],
}
INTERFACE = [("ui0001", "gedit", "Otwórz plik %s", "Открыть файл %s"), ("ui0002", "nautilus", "_Zapisz", "_Сохранить")]
HELDOUT = [("uh0001", "tar", "Zapisz plik", "Сохранить файл")]
REALTEXT = [("rt0001", "swriter", "list", "swriter/a.html#par_id1", "Kliknij przycisk OK.", "Нажмите кнопку OK."),
            ("rt0002", "shared", "paragraph", "shared/b.html#par_id2", "Zamknij okno dokumentu.", "Закройте окно документа."),
            ("rt0003", "scalc", "table", "scalc/c.html#par_id3", "Wybierz funkcję ROZKŁAD.GAMMA.ODW.",
             "Выберите функцию ГАММАОБР.")]

HIDDEN_TEXTS = [("Моя сестра работает в банке.", "Moja siostra pracuje w banku."), ("Zapisz plik", "Сохранить файл"),
                ("Zamknij okno dokumentu.", "Закройте окно документа.")]


def write(path, header, rows):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(header + "\n" + "".join("\t".join(r) + "\n" for r in rows))


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def save(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False)


class ReportTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = os.path.join(self.tmp.name, "corpus")
        for d, rows in EVERYDAY.items():
            write(os.path.join(self.dir, "everyday", f"{d}.tsv"), "# id\tsource\treference\ttags\talt_reference",
                  [r + ("",) for r in rows])
        write(os.path.join(self.dir, "interface", "pl-ru.tsv"), "# id\tdomain\tpolish\trussian", INTERFACE)
        write(os.path.join(self.dir, "interface-heldout", "pl-ru.tsv"), "# id\tdomain\tpolish\trussian", HELDOUT)
        write(os.path.join(self.dir, "realtext", "pl-ru.tsv"), "# id\tmodule\tkind\tpage#element\tpolish\trussian",
              REALTEXT)
        self.json = os.path.join(self.tmp.name, "last.json")
        self.baseline = os.path.join(self.tmp.name, "baseline.json")

    def tearDown(self):
        self.tmp.cleanup()

    def report(self, *extra):
        p = subprocess.run([sys.executable, os.path.join(HERE, "report"), "--tool", TOOL, "--program", PROGRAM,
                            "--corpus-dir", self.dir, "--json", self.json, "--baseline", self.baseline,
                            "--min-tag", "1", *extra], capture_output=True, text=True, timeout=300)
        return p.returncode, p.stdout, p.stderr

    def test_report_halves_hidden_sentences_and_diff(self):
        status, out, err = self.report()
        self.assertEqual(status, 0, err)
        data = load(self.json)
        results = data["results"]
        self.assertEqual(sorted(results["everyday-working"]["ru-pl"]["0"]["sentences"]), ["ru0001", "ru0003"])
        self.assertEqual(sorted(results["everyday-checking"]["ru-pl"]["5"]["sentences"]), ["ru0002", "ru0004"])
        self.assertEqual(sorted(results["everyday-checking"]["pl-ru"]["0"]["sentences"]), ["pl0002"])
        self.assertEqual(results["interface"]["ru-pl"]["0"]["n"], 2)
        self.assertEqual(sorted(results["realtext-working"]["pl-ru"]["0"]["sentences"]), ["rt0001", "rt0003"])
        self.assertEqual(sorted(results["realtext-checking"]["ru-pl"]["0"]["sentences"]), ["rt0002"])
        self.assertEqual(results["realtext-working"]["pl-ru"]["0"]["tags"]["swriter"]["n"], 1)
        if data["spelling"]["pl-ru"]:  # the spelling share and the register counter beside the reference
            r = results["realtext-working"]["pl-ru"]["0"]
            self.assertEqual(set(r["rejected_share"]), {"out", "ref"})
            self.assertEqual(r["register"]["ref"], 0)
            # a spreadsheet function's Russian name from the vocabulary is no misspelt word
            self.assertEqual(r["rejected_share"]["ref"], 0.0)
            self.assertIn("rejected words", out)
        self.assertIn("paragraph corpus", out)  # missing, and said so
        # the share of unknown source words is counted over the words of each corpus and printed
        share = data["unknown_share"]["interface"]["pl-ru"]
        self.assertEqual(share["words"], 3)  # Otwórz plik %s / _Zapisz: the placeholder is no word
        self.assertEqual(share["unknown"], 0)
        self.assertRegex(out, r"\| interface \| pl-ru \| 3 \| 0 \| 0 \| 0\.00% \|")
        # each output belongs to its own source line
        for name, d in (("everyday-working", "ru-pl"), ("interface", "pl-ru")):
            for s in results[name][d]["0"]["sentences"].values():
                self.assertTrue(s["out"])
        self.assertIn("файл", results["interface"]["pl-ru"]["0"]["sentences"]["ui0001"]["out"].lower())
        self.assertIn("plik", results["everyday-working"]["ru-pl"]["0"]["sentences"]["ru0001"]["out"].lower()
                      + results["interface"]["ru-pl"]["0"]["sentences"]["ui0001"]["out"].lower())

        # The JSON file holds the checking half's and the held-out corpus's scores and counts, never their
        # sentences, references, outputs or word lists; --show-checking writes them too.
        text = open(self.json, encoding="utf-8").read()
        for source, ref in HIDDEN_TEXTS:
            self.assertNotIn(source, text)
            self.assertNotIn(ref, text)
        for name, d in (("everyday-checking", "ru-pl"), ("everyday-checking", "pl-ru"),
                        ("interface-heldout", "pl-ru"), ("realtext-checking", "ru-pl")):
            r = results[name][d]["0"]
            self.assertGreater(r["n"], 0)
            self.assertNotIn("misspelt_words", r)
            self.assertNotIn("words", r.get("register") or {})
            for s in r["sentences"].values():
                self.assertEqual(set(s) & {"source", "ref", "out"}, set())
                self.assertTrue(s["out_key"])
            self.assertNotIn(name, data["unknown_words"])
            self.assertGreater(data["unknown_share"][name][d]["words"], 0)
            self.assertIn("types", data["unknown_share"][name][d])
        self.assertIn("ru-pl", data["unknown_words"]["interface"])
        status, _, err = self.report("--show-checking")
        self.assertEqual(status, 0, err)
        full = load(self.json)
        self.assertIn("Моя сестра работает в банке.",
                      {s["source"] for s in full["results"]["everyday-checking"]["ru-pl"]["0"]["sentences"].values()})
        self.assertIn("interface-heldout", full["unknown_words"])

        # Make the previous report differ in every sentence: the next run lists the working half's and the
        # visible corpora's changes, and only counts the checking half's and the held-out corpus's, from a
        # previous report with the hidden texts and from one with their keys only.
        for per_dir in full["results"].values():
            for per_mode in per_dir.values():
                for r in per_mode.values():
                    for s in r["sentences"].values():
                        s["out"], s["out_key"] = "zzz " + s["out"], "changed"
        previous = os.path.join(self.tmp.name, "previous.json")
        save(previous, full)
        status, out, err = self.report("--previous", previous, "--modes", "0")
        self.assertEqual(status, 0, err)
        self.assertIn("before: zzz ", out)
        self.assertIn("ru0001", out)
        self.assertIn("ui0002", out)
        hidden = [("everyday-checking", "ru-pl", "ru0002"), ("interface-heldout", "pl-ru", "uh0001"),
                  ("realtext-checking", "pl-ru", "rt0002")]
        for name, d, rid in hidden:
            s = full["results"][name][d]["0"]["sentences"][rid]
            self.assertNotIn(rid, out)
            self.assertNotIn(s["out"][4:], out)
            self.assertNotIn(s["source"], out)
        self.assertRegex(out, r"\| everyday-checking \| ru-pl \| 0 \| [^|]+\| [^|]+\| 2 \|")
        for per_mode in results["everyday-checking"].values():
            for r in per_mode.values():
                for s in r["sentences"].values():
                    s["out_key"] = "changed"
        save(previous, data)
        status, out, err = self.report("--previous", previous, "--modes", "0")
        self.assertEqual(status, 0, err)
        self.assertRegex(out, r"\| everyday-checking \| ru-pl \| 0 \| [^|]+\| [^|]+\| 2 \|")
        self.assertRegex(out, r"\| interface-heldout \| pl-ru \| 0 \| [^|]+\| [^|]+\| 0 \|")
        status, shown, _ = self.report("--show-checking", "--previous", previous, "--modes", "0")
        self.assertIn("ru0002", shown)
        self.assertIn("(not kept)", shown)

    def test_check_against_recorded_figures(self):
        first = {"recorded": "2026-01-01", "pl-ru": {"0": {"chrf": 1.0, "near_right": 0.0, "rejected": 9.0}}}
        save(self.baseline, {"realtext_first": first})
        status, out, err = self.report("--record")
        self.assertEqual(status, 0, err)
        recorded = load(self.baseline)
        self.assertEqual(recorded["ru-pl"]["rows"], 2)
        self.assertEqual(recorded["realtext_first"], first)  # recording the everyday figures keeps it
        self.assertRegex(out, r"\| pl-ru \| 0 \| 1\.0 → [\d.]+ \| 0\.0 → ")
        status, out, err = self.report("--check")
        self.assertEqual(status, 0, out + err)
        recorded["pl-ru"]["near_right"] += 1.5
        save(self.baseline, recorded)
        status, out, err = self.report("--check")
        self.assertEqual(status, 1, out + err)
        self.assertIn("pl-ru near-right %", out)
        self.assertIn("FAILED", out)
        recorded["pl-ru"]["near_right"] -= 1.0  # now half a point above: within the margin
        save(self.baseline, recorded)
        self.assertEqual(self.report("--check")[0], 0)

    def test_tool_failure_is_reported(self):
        status, out, err = self.report("--corpus", "interface", "--modes", "11")
        self.assertEqual(status, 2)
        self.assertIn("translate --dir", err)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
