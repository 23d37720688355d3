# SPDX-License-Identifier: GPL-3.0-or-later
"""The extension's menu in a real, visible office (a by-hand check, not run
by CI: it needs the office with its windows, which the CI's office without
them lacks). On a private X display: the Pramik2 menu of Writer and of Calc
is found through the office's accessibility tree, its entries are listed,
its first entry is chosen as a user would and the document is translated;
the options entry opens the options dialog; the Pramik2 tool bar is there,
named, docked at the top below the office's own bars. Screenshots of the display are
written as PNG files for a person to look at.

  office_gui_check.py --oxt FILE --work DIR --shots DIR

Prints each check; exits 1 when one fails."""
import argparse
import os
import struct
import subprocess
import sys
import threading
import time
import zlib

import uno

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from office import Office, check, finish  # noqa: E402

RU = "Книга в столе."
PL = "Książka jest w stole."
ENTRIES = ["Tłumacz z rosyjskiego na polski", "Tłumacz z polskiego na rosyjski", "Tłumacz zaznaczenie",
           "Przerwij tłumaczenie", "Opcje tłumaczenia..."]
def role(name):
    return uno.getConstantByName("com.sun.star.accessibility.AccessibleRole." + name)


def find(accessible, wanted_role, name=None, depth=8):
    """The first accessible below (or at) accessible of the role (and name)."""
    context = accessible.getAccessibleContext()
    if context.getAccessibleRole() == wanted_role and (name is None or context.getAccessibleName() == name):
        return accessible
    if depth == 0:
        return None
    for i in range(context.getAccessibleChildCount()):
        found = find(context.getAccessibleChild(i), wanted_role, name, depth - 1)
        if found is not None:
            return found
    return None


def children(accessible):
    context = accessible.getAccessibleContext()
    return [context.getAccessibleChild(i) for i in range(context.getAccessibleChildCount())]


def name_of(accessible):
    return accessible.getAccessibleContext().getAccessibleName()


def act(accessible):
    """The accessible's default action, as a click; on a thread of its own,
    since an entry that opens a modal dialog returns only when it closes."""
    worker = threading.Thread(target=lambda: accessible.getAccessibleContext().doAccessibleAction(0))
    worker.start()
    return worker


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.2)
    return condition()


def screenshot(fbdir, path):
    """The display's frame buffer (an XWD file written by Xvfb) as a PNG."""
    with open(os.path.join(fbdir, "Xvfb_screen0"), "rb") as f:
        data = f.read()
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    bits_per_pixel, bytes_per_line, ncolors = header[11], header[12], header[19]
    if bits_per_pixel != 32:
        raise RuntimeError("unexpected frame buffer depth %d" % bits_per_pixel)
    pixels = data[header_size + ncolors * 12:]
    rows = bytearray()
    for y in range(height):
        line = pixels[y * bytes_per_line:y * bytes_per_line + width * 4]
        rows.append(0)
        # little-endian BGRX to RGB
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
        rows += rgb

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(bytes(rows), 6)) + chunk(b"IEND", b""))
    print("shot  " + path, flush=True)


def start_display(work):
    fbdir = os.path.join(work, "fb")
    os.makedirs(fbdir, exist_ok=True)
    for number in range(91, 120):
        if os.path.exists("/tmp/.X11-unix/X%d" % number) or os.path.exists("/tmp/.X%d-lock" % number):
            continue
        server = subprocess.Popen(["Xvfb", ":%d" % number, "-screen", "0", "1280x800x24", "-nolisten", "tcp",
                                   "-fbdir", fbdir], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                  start_new_session=True)
        if wait_for(lambda: os.path.exists("/tmp/.X11-unix/X%d" % number), 10):
            return server, ":%d" % number, fbdir
        server.kill()
        server.wait()
    raise RuntimeError("no free X display")


def menu_of(document):
    window = document.getCurrentController().getFrame().getContainerWindow()
    bar = find(window, role("MENU_BAR"))
    if bar is None:
        return None
    for item in children(bar):
        if name_of(item) == "Pramik2":
            return item
    return None


def check_menu(office, document, label, shots, fbdir, translated):
    menu = wait_for(lambda: menu_of(document) is not None, 20) and menu_of(document)
    check(bool(menu), label + ": the Pramik2 menu is in the menu bar")
    if not menu:
        screenshot(fbdir, os.path.join(shots, label + "-no-menu.png"))
        return
    act(menu).join(10)
    time.sleep(1.5)
    entries = [name_of(item) for item in children(menu)]
    check(entries == ENTRIES, label + ": the menu's entries " + repr(entries))
    screenshot(fbdir, os.path.join(shots, label + "-menu.png"))
    first = [item for item in children(menu) if name_of(item) == ENTRIES[0]]
    if first:
        act(first[0]).join(60)
        check(wait_for(translated, 60), label + ": its first entry translates the document")
        time.sleep(1)
        screenshot(fbdir, os.path.join(shots, label + "-translated.png"))


TOOLBAR = "private:resource/toolbar/addon_org.pramik2.translator.toolbar"
# The office's own bars the add-in's sits below, per program.
FORMATTING = {"writer": "private:resource/toolbar/textobjectbar", "calc": "private:resource/toolbar/formatobjectbar"}


def check_toolbar(document, label, shots, fbdir, display):
    """The add-in's tool bar: there, named Pramik2 (its window's accessible
    name is the name the office shows for it), docked in the top area, in a
    row below the formatting bar; a screenshot of the window."""
    frame = document.getCurrentController().getFrame()
    layout = frame.LayoutManager
    present = wait_for(lambda: layout.getElement(TOOLBAR) is not None, 20)
    check(present, label + ": the tool bar is there")
    if not present:
        return
    check(layout.isElementVisible(TOOLBAR), label + ": the tool bar is shown")
    check(layout.isElementDocked(TOOLBAR) and not layout.isElementFloating(TOOLBAR),
          label + ": the tool bar is docked")
    # The bar's own window (not a search of the whole window: a sheet's
    # cells are accessible children too).
    name = layout.getElement(TOOLBAR).getRealInterface().getAccessibleContext().getAccessibleName()
    check(name == "Pramik2", label + ": the tool bar is named Pramik2 (%r)" % name)
    own, formatting = layout.getElementPos(TOOLBAR), layout.getElementPos(FORMATTING[label])
    print("note  %s: formatting bar at %d,%d; Pramik2 bar at %d,%d" % (label, formatting.X, formatting.Y, own.X, own.Y),
          flush=True)
    check(own.Y > formatting.Y, label + ": the tool bar is below the formatting bar, not over it")
    time.sleep(3)  # the window drawn
    screenshot(fbdir, os.path.join(shots, label + "-toolbar.png"))
    # Its name as the user meets it: in View > Toolbars.
    bar = find(frame.getContainerWindow(), role("MENU_BAR"))
    view = [item for item in children(bar) if name_of(item) == "View"] if bar else []
    if view:
        act(view[0]).join(10)
        time.sleep(1)
        toolbars = [item for item in children(view[0]) if name_of(item) == "Toolbars"]
        if toolbars:
            act(toolbars[0]).join(10)
            time.sleep(1.5)
            names = [name_of(item) for item in children(toolbars[0])]
            check("Pramik2" in names, label + ": View > Toolbars lists Pramik2")
            screenshot(fbdir, os.path.join(shots, label + "-toolbars-menu.png"))
        subprocess.run(["xdotool", "key", "Escape", "Escape", "Escape"], env=dict(os.environ, DISPLAY=display),
                       check=False)
        time.sleep(1)


def close(document, label, shots, fbdir):
    """Closes the document without a question; a question would block the
    call for good, so the close runs on a thread of its own and a question
    still up after a while is a failure with a screenshot, not a hang."""
    document.setModified(False)
    time.sleep(1)
    check(not document.isModified(), label + ": nothing changes the document after its translation")
    document.setModified(False)

    def closing():
        try:
            document.close(True)
        except Exception as e:
            print("note  the document stays open: %s" % e.Message, flush=True)

    worker = threading.Thread(target=closing, daemon=True)
    worker.start()
    worker.join(30)
    check(not worker.is_alive(), label + ": the document closes without asking")
    if worker.is_alive():
        screenshot(fbdir, os.path.join(shots, label + "-close.png"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--oxt", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--shots", required=True)
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    os.makedirs(args.shots, exist_ok=True)
    server, display, fbdir = start_display(args.work)
    try:
        office = Office(args.work, args.oxt, env={"DISPLAY": display, "SAL_USE_VCLPLUGIN": "gen"},
                        headless=False)
        with office:
            writer = office.new_document("swriter")
            writer.Text.setString(RU)
            check_toolbar(writer, "writer", args.shots, fbdir, display)
            check_menu(office, writer, "writer", args.shots, fbdir, lambda: writer.Text.getString() == PL)

            # The options entry opens the options dialog; its cancel button closes it.
            menu = menu_of(writer)
            options = [item for item in children(menu) if name_of(item) == ENTRIES[-1]] if menu else []
            if options:
                act(menu).join(10)
                time.sleep(1)
                clicked = act(options[0])
                time.sleep(3)
                toolkit = office.create("com.sun.star.awt.Toolkit")

                def dialogs():
                    # A window being closed has no accessible context any more.
                    windows = (toolkit.getTopWindow(i) for i in range(toolkit.getTopWindowCount()))
                    contexts = ((w, w.getAccessibleContext()) for w in windows if w is not None)
                    return [w for w, context in contexts
                            if context is not None and context.getAccessibleName() == "Opcje"]

                check(wait_for(lambda: dialogs(), 20), "writer: the options entry opens the dialog")
                screenshot(fbdir, os.path.join(args.shots, "writer-options.png"))
                if dialogs():
                    cancel = find(dialogs()[0], role("PUSH_BUTTON"), "Anuluj")
                    check(cancel is not None, "writer: the options dialog has its cancel button")
                    if cancel is not None:
                        act(cancel).join(20)
                check(wait_for(lambda: not dialogs(), 20), "writer: the options dialog closes")
                clicked.join(20)

            close(writer, "writer", args.shots, fbdir)

            calc = office.new_document("scalc")
            sheet = calc.Sheets.getByIndex(0)
            sheet.getCellByPosition(0, 0).setString(RU)
            sheet.getCellByPosition(0, 1).setValue(12.5)
            check_toolbar(calc, "calc", args.shots, fbdir, display)
            check_menu(office, calc, "calc", args.shots, fbdir,
                       lambda: sheet.getCellByPosition(0, 0).getString() == PL)
            check(sheet.getCellByPosition(0, 1).getValue() == 12.5, "calc: the number stays")
            close(calc, "calc", args.shots, fbdir)
    finally:
        server.kill()
        server.wait()
    return finish()


if __name__ == "__main__":
    sys.exit(main())
