#!/usr/bin/env python3
"""End-to-end test of the editor: the real program on a real X server (Xvfb)
driven by real input events (xdotool), its window read back with xwd.

It starts savora with the demonstration character (and its walk when the
motion plug-in is built), checks that start-up shows no box, orbits with a right
drag, zooms with the wheel, plays, pauses and steps, checks from the pixels
that the character is drawn, that the view turned and zoomed and that the
pose moves while playing and stands while paused, answers an error box with
one Escape and checks that the editor goes on (still up a second later, its
main window given the focus back, its view still answering the wheel), opens
a broken motion file through the file dialog while playing, answers the error
with Return and checks that the view goes on drawing the walk, quits through
the menu, and checks that savora.ini and the log were written and nothing
crashed. Xvfb has no window manager: the test never gives the main window
the focus; the editor takes it back itself after every dialog.

The program folder is copied to a scratch folder first, so the files the
program writes beside itself are the test's own. Exit 77 means skipped.
Usage: editor_e2e.py --program-folder build/bin --testdata testdata [--screenshot out.png]
"""
import contextlib
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import (Failure, check, focus, has_focus, holds, main_with, press_on, press_once,  # noqa: E402,F401
                      qt_env, wait_for, windows, xdo, xvfb)
from xshot import grab, write_png  # noqa: E402

MAIN_TITLE = "Savora Ver 0.4f"
LOG_TITLE = "Log Window"   # the log window, shown at start-up
BACKGROUND = (29, 64, 89)  # the view's clear colour
OVERLAY = 64               # rows of overlay text at the top of the view
TIMELINE = 56              # rows of time bar and key bar at its bottom


def view_region(rows):
    """Bounding box of the view's clear colour: (left, top, right, bottom)."""
    xs, ys = [], []
    for y in range(0, len(rows), 2):
        for x in range(0, len(rows[0]), 2):
            if rows[y][x] == BACKGROUND:
                xs.append(x)
                ys.append(y)
    if len(xs) < 1000:
        return None
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def scene(rows, box):
    """The view's pixels without the overlay text and the timeline."""
    left, top, right, bottom = box
    return [row[left:right] for row in rows[top + OVERLAY:bottom - TIMELINE]]


def character_pixels(pixels):
    # The character is skin and red; background, grid and floor are bluish grey.
    return sum(1 for row in pixels for (r, g, b) in row if r > g + 25 and r > 60)


def character_width(pixels):
    xs = [x for row in pixels for x, (r, g, b) in enumerate(row) if r > g + 25 and r > 60]
    return max(xs) - min(xs) + 1 if xs else 0


def difference(a, b):
    changed = sum(1 for ra, rb in zip(a, b) for pa, pb in zip(ra, rb)
                  if abs(pa[0] - pb[0]) + abs(pa[1] - pb[1]) + abs(pa[2] - pb[2]) > 24)
    return changed / float(max(1, len(a) * len(a[0])))


def boxes(env, proc):
    """The program's windows besides its main and log windows: its message
    boxes, and its menus while one is open. {window: title}."""
    return {w: t for w, t in windows(env, proc).items() if t not in (MAIN_TITLE, LOG_TITLE)}


def answer_boxes(env, proc, seconds):
    """Presses Return on every box of the program until its main window is up
    alone. Returns it and the boxes' titles."""
    deadline = time.time() + seconds
    answered = []
    while time.time() < deadline:
        if proc.poll() is not None:
            raise Failure("the program ended during start-up (code %d) after %s" % (proc.returncode, answered))
        shown = boxes(env, proc)
        for box, title in shown.items():
            answered.append(title)
            if os.environ.get("SAVORA_E2E_DEBUG"):
                write_png("/tmp/e2e-box-%s-%d.png" % (box, len(answered)), grab("root", env))
            gone = lambda: proc.poll() is not None or box not in boxes(env, proc)  # noqa: E731
            if not press_on(env, box, "Return", gone, max(1, deadline - time.time())):
                raise Failure("the box '%s' stays up after Return" % title)
        main = [w for w, t in windows(env, proc).items() if t == MAIN_TITLE]
        if main and not shown:
            return main[0], answered
        time.sleep(0.1)
    raise Failure("the main window did not appear")


def start(env, proc, seconds=90):
    """Waits for the main window and the view's first frame with the character,
    and for the window to settle (laid out, drawn whole). The program shows
    no box on the way: its folder holds every module it registers and loads,
    the two outside plug-ins it looks for are only logged as missing, and the
    player registers in the test's own file. Returns the window, its pixels
    and the view's box."""
    window, answered = answer_boxes(env, proc, seconds)
    check(answered == [], "start-up shows no box (%s)" % answered)
    check(has_focus(env, window), "the main window has the keyboard focus")

    def first_frame(rows):
        shown = boxes(env, proc)
        if shown:
            raise Failure("a box before the first frame (%s)" % list(shown.values()))
        box = view_region(rows)
        return box and character_pixels(scene(rows, box)) > 0

    rows = wait_for_rows(env, window, first_frame, 30)
    if not first_frame(rows):
        if os.environ.get("SAVORA_E2E_DEBUG"):
            write_png("/tmp/e2e-noframe.png", rows)
        raise Failure("the view shows no frame")
    # The overlay's text changes on its own: the rest of the window settles.
    box = view_region(rows)
    rows, still = settled(env, window, lambda r: (r[:box[1]], r[box[1] + OVERLAY:]), hold=0.3, seconds=30)
    check(still and first_frame(rows) and view_region(rows) == box, "the first frame settles")
    return window, rows, box


def wait_for_rows(env, window, good, seconds=20):
    """Grabs the window until good(rows) holds or `seconds` pass; the last grab."""
    deadline = time.time() + seconds
    while not good(rows := grab(window, env)) and time.time() < deadline:
        time.sleep(0.1)
    return rows


def settled(env, window, part=lambda rows: rows, hold=0.0, seconds=20):
    """Grabs the window until part(grab) stays the same over grabs at least
    `hold` seconds apart (input handled, nothing moving there). Returns the
    last grab and whether it settled within `seconds`."""
    deadline = time.time() + seconds
    since, rows = time.time(), grab(window, env)
    while time.time() < deadline:
        time.sleep(0.1)
        last, rows = rows, grab(window, env)
        if part(rows) != part(last):
            since = time.time()
        elif time.time() - since >= hold:
            return rows, True
    return rows, False


def running(env, proc):
    """Whether the program is up with its main window shown and no box."""
    shown = set(windows(env, proc).values())
    return proc.poll() is None and MAIN_TITLE in shown and shown <= {MAIN_TITLE, LOG_TITLE}


def answers_wheel(env, window, box, seconds=20):
    """Whether the view still draws what input asks: a wheel notch over its
    middle zooms, which changes the picture. A program that is ending or
    stuck leaves its last picture, and so does one whose main window is not
    active."""
    def view():
        try:
            return scene(grab(window, env), box)
        except subprocess.CalledProcessError:  # the window is gone
            return None
    before = view()
    if before is None:
        return False
    left, top, right, bottom = box
    xdo(env, "mousemove", "--window", window, (left + right) // 2, (top + bottom) // 2)
    xdo(env, "click", 4)
    return bool(wait_for(lambda: (v := view()) is not None and difference(before, v) > 0.002, seconds))


def changes(env, window, box, times, seconds=10):
    """Whether the view's picture changes `times` times over, each change
    within `seconds` of the last: frames still being drawn."""
    last = scene(grab(window, env), box)

    def changed():
        view = scene(grab(window, env), box)
        return view if difference(last, view) > 0.002 else None

    for _ in range(times):
        last = wait_for(changed, seconds)
        if not last:
            return False
    return True


def drag(env, window, button, x0, y0, dx, dy, steps=10):
    xdo(env, "mousemove", "--window", window, x0, y0)
    xdo(env, "mousedown", button)
    for i in range(1, steps + 1):
        xdo(env, "mousemove", "--window", window, x0 + dx * i // steps, y0 + dy * i // steps)
        time.sleep(0.05)
    xdo(env, "mouseup", button)


def menu(env, window, proc, opener, item):
    """Opens a menu of the main window with its Alt key once the window has
    the focus (which the program keeps: it is not given here), waits for the
    menu to be up, chooses the item by its key and waits for it to close."""
    if not has_focus(env, window):
        raise Failure("the main window does not have the keyboard focus for %s" % opener)
    before = set(boxes(env, proc))
    xdo(env, "key", opener)
    popup = wait_for(lambda: set(boxes(env, proc)) - before)
    check(bool(popup), "%s opens its menu" % opener)
    xdo(env, "key", item)
    check(wait_for(lambda: not popup & set(boxes(env, proc))), "%s %s closes the menu" % (opener, item))


@contextlib.contextmanager
def editor_session(args, tmp, files):
    """Starts savora on `files` from a scratch copy of the program folder, on a
    fresh Xvfb, with the player's registration in a file of the test's, not the
    user's. Yields (program folder, env, process, its output file); ends both
    and prints the tail of the program's output."""
    program = os.path.join(tmp, "program")
    shutil.copytree(args.program_folder, program, symlinks=True)
    for name in ("savora.ini", "log.txt"):
        if os.path.exists(os.path.join(program, name)):
            os.remove(os.path.join(program, name))
    errors = open(os.path.join(tmp, "stderr.txt"), "w+")
    try:
        with xvfb("1280x900x24") as display:
            env = qt_env(display, SAVORA_CONTROLS_FILE=os.path.join(tmp, "controls.reg"))
            proc = subprocess.Popen([os.path.join(program, "savora")] + files, env=env, cwd=tmp,
                                    stdout=errors, stderr=errors)
            try:
                yield program, env, proc, errors
            finally:
                if proc.poll() is None:
                    proc.kill()
                    proc.wait()
    finally:
        errors.seek(0)
        tail = errors.read()[-4000:]
        if tail.strip():
            print("--- program output ---\n" + tail)
        errors.close()


def quit_through_the_menu(env, window, proc):
    menu(env, window, proc, "alt+f", "x")  # ファイル(&F) / 終了(&X)
    try:
        code = proc.wait(timeout=60)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after File / Exit")
    check(code == 0, "the program ended with code %d" % code)


def check_draws_after_a_refused_file(env, window, proc, box, tmp):
    """Plays, opens a broken motion file through the file dialog, answers the
    error box that follows with Return and checks that the view goes on
    drawing the walk, with no click and no focus given."""
    broken = os.path.join(tmp, "broken.kvm")
    with open(broken, "w") as f:
        f.write("Motion {\n  not a motion\n")
    menu(env, window, proc, "alt+p", "p")  # 再生(&P) / 再生(&P)
    menu(env, window, proc, "alt+f", "o")  # ファイル(&F) / 開く(&O)
    shown = wait_for(lambda: boxes(env, proc))
    check(len(shown) == 1, "File / Open shows the file dialog (%s)" % list(shown.values()))
    dialog = next(iter(shown))
    check(focus(env, dialog), "the file dialog takes the keyboard focus")
    xdo(env, "type", "--delay", "5", broken)
    xdo(env, "key", "Return")
    def after_dialog():  # the dialog's name completion pops up while typing
        shown = boxes(env, proc)
        return shown if dialog not in shown else None

    errors = wait_for(after_dialog) or {}
    check(len(errors) == 1, "the file dialog gives way to an error box (%s)" % list(errors.values()))
    error = next(iter(errors))
    check(press_once(env, error, "Return", lambda: proc.poll() is not None or not boxes(env, proc)),
          "Return closes the error box")
    # Two changes in a row: the first may be only the repaint of what the box covered.
    check(changes(env, window, box, 2), "the view draws the walk again after the box, with no click")


def check_output(errors):
    errors.seek(0)
    text = errors.read()
    for bad in ("AddressSanitizer", "LeakSanitizer", "runtime error:", "Segmentation fault"):
        check(bad not in text, "no '%s' on standard error" % bad)


def run(args, tmp):
    motion = os.path.exists(os.path.join(args.program_folder, "plugins", "quovin.so"))
    files = [os.path.join(args.testdata, "demo", "demo.mqo")]
    if motion:
        files.append(os.path.join(args.testdata, "demo", "walk.kvm"))
    else:
        print("skip the motion checks: plugins/quovin.so is not built, so walk.kvm cannot be read", flush=True)
    with editor_session(args, tmp, files) as (program, env, proc, errors):
        window, rows, box = start(env, proc)
        left, top, right, bottom = box
        cx, cy = (left + right) // 2, (top + bottom) // 2
        first = scene(rows, box)
        drawn = character_pixels(first)
        check(drawn > 1500, "the character is drawn (%d pixels)" % drawn)

        def view_when(good):
            return scene(wait_for_rows(env, window, lambda r: good(scene(r, box))), box)

        def view_settled(hold=0.3):
            rows, still = settled(env, window, lambda r: scene(r, box), hold)
            return scene(rows, box), still

        drag(env, window, 3, cx, cy, 160, -20)
        change = difference(first, view_when(lambda v: difference(first, v) > 0.03))
        check(change > 0.03, "a right drag turns the view (%.1f%% of the view changed)" % (100 * change))
        turned, _ = view_settled()

        xdo(env, "mousemove", "--window", window, cx, cy)
        for _ in range(6):
            xdo(env, "click", 4)
            time.sleep(0.1)
        before = character_width(turned)
        after = character_width(view_when(lambda v: character_width(v) > before * 1.15))
        check(after > before * 1.15, "the wheel zooms in (the character %d -> %d pixels wide)" % (before, after))
        zoomed, _ = view_settled()

        menu(env, window, proc, "alt+p", "p")  # 再生(&P) / 再生(&P)
        if motion:
            moving = difference(zoomed, view_when(lambda v: difference(zoomed, v) > 0.002))
            check(moving > 0.002, "the pose changes while playing (%.2f%%)" % (100 * moving))

        # Paused, the picture stays the same over half a second.
        menu(env, window, proc, "alt+p", "u")  # 一時停止(&U)
        d, still = view_settled(hold=0.5)
        check(still, "the pose stands while paused")

        menu(env, window, proc, "alt+p", "f")  # 1フレーム進む(&F)
        e = d
        if motion:
            e = view_when(lambda v: difference(d, v) > 0.0005)
            check(difference(d, e) > 0.0005, "a step moves the pose")
            e, _ = view_settled()

        # The picture for the README: the whole character, cel-shaded.
        menu(env, window, proc, "alt+v", "c")  # 表示(&V) / セルシェーディング(&C)
        xdo(env, "mousemove", "--window", window, cx, cy)
        for _ in range(7):
            xdo(env, "click", 5)
            time.sleep(0.1)
        for _ in range(10):
            xdo(env, "key", "Up")
            time.sleep(0.05)
        view_when(lambda v: difference(e, v) > 0.03)
        final, still = settled(env, window, lambda r: scene(r, box), 0.3)
        check(still and difference(e, scene(final, box)) > 0.03, "cel shading and the camera keys change the picture")
        if args.screenshot:
            write_png(args.screenshot, final)

        # File / 上書き保存 is refused with an error box; Escape answers it as OK
        # (only a click on Cancel ends the program) and the editor goes on.
        menu(env, window, proc, "alt+f", "s")
        shown = wait_for(lambda: boxes(env, proc))
        check(list(shown.values()) == ["エラー"], "File / Overwrite shows an error box (%s)" % list(shown.values()))
        error = next(iter(shown))
        check(press_once(env, error, "Escape", lambda: proc.poll() is not None or error not in boxes(env, proc)),
              "one Escape closes the error box")
        check(holds(lambda: running(env, proc), 1.0), "the editor runs on for a second with its main window shown")
        check(has_focus(env, window, 5), "the main window has the keyboard focus again once the box is gone")
        check(answers_wheel(env, window, box), "the view still answers the wheel")
        if motion:
            check_draws_after_a_refused_file(env, window, proc, box, tmp)

        quit_through_the_menu(env, window, proc)
        ini = os.path.join(program, "savora.ini")
        check(os.path.exists(ini) and open(ini, "rb").read().startswith(b"Preview { \r\n"), "savora.ini written")
        log = open(os.path.join(program, "log.txt"), "rb").read() if os.path.exists(
            os.path.join(program, "log.txt")) else b""
        check(b"Savora Ver 0.4f" in log and "環境設定の保存".encode("cp932") in log, "log.txt written to the end")
        if os.path.exists(os.path.join(program, "lumacet.so")):
            check("lumacet.dll を登録しました".encode("cp932") in log
                  and os.path.exists(os.path.join(tmp, "controls.reg")), "the player module registered")
        check_output(errors)
        if not motion:
            print("skipped: the pose checks while playing and stepping need plugins/quovin.so", flush=True)


if __name__ == "__main__":
    sys.exit(main_with(run, "savora-e2e-"))
