#!/usr/bin/env python3
"""End-to-end test of the run scripts' programs: the editor and the player
host run as scripts/run-editor.sh and scripts/run-player.sh run them (through
run_on_display of scripts/lib/virtual-display.sh). The editor's first view
shows the whole demonstration character. Ctrl-C goes where a terminal sends
it, twice: SIGINT to the script's process group.

Without a display the script serves a virtual one and its clean-up closes
the program; with a display the script is the program itself (exec). Either
way the program closes as through its window: the editor writes savora.ini
and the log's closing lines, the host saves its screenshot.

The program folder is copied to a scratch folder first, so the files the
program writes beside itself are the test's own. Exit 77 means skipped.
Usage: run_scripts_e2e.py --program-folder build/bin --testdata testdata
"""
import os
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import SKIP, check, find, focus, main_with, qt_env, wait_for, windows, xdo, xvfb  # noqa: E402
from xshot import grab  # noqa: E402

MAIN_TITLE = "Savora Ver 0.4f"
LOG_TITLE = "Log Window"
BACKGROUND = (29, 64, 89)  # the view's clear colour

SCRIPT_LIB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "lib",
                          "virtual-display.sh")
# The script's part that runs the program, the program started through a
# shell that names its display and process id first and then becomes it.
WRAPPER = 'source "$1"; shift; run_on_display "$@"'
LAUNCHER = 'printf "%s %s\\n" "$DISPLAY" "$$" >"$0.part" && mv "$0.part" "$0" && exec "$@"'


def started(tmp, command, desktop):
    """Runs command as the script would, in a process group of its own; the
    script's process and the program's (display, pid) once it runs."""
    named = os.path.join(tmp, "program-started")
    env = qt_env(desktop or ":0", SAVORA_CONTROLS_FILE=os.path.join(tmp, "controls.reg"))
    if not desktop:
        del env["DISPLAY"]
    out = open(os.path.join(tmp, "output.txt"), "w")
    # A terminal's shell starts the script with SIGINT at its default action,
    # whatever this test inherited (a shell's background job ignores it).
    script = subprocess.Popen(["bash", "-c", WRAPPER, "run", SCRIPT_LIB, "The program", "sh", "-c", LAUNCHER,
                               named] + command, env=env, cwd=tmp, stdout=out, stderr=subprocess.STDOUT,
                              start_new_session=True,
                              preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))
    out.close()
    check(wait_for(lambda: os.path.exists(named) or script.poll() is not None, 90) and os.path.exists(named),
          "the program started")
    display, pid = open(named).read().split()
    return script, display, int(pid)


def character_rows(rows):
    """The view's box and the rows of it (from its top) that hold the
    character's skin or red; None before the view has drawn. Grid, floor,
    overlay text and bone wires are greys, blues and yellows."""
    view = [(x, y) for y in range(0, len(rows), 2) for x in range(0, len(rows[0]), 2) if rows[y][x] == BACKGROUND]
    if len(view) < 1000:
        return None
    left, right = min(x for x, _ in view), max(x for x, _ in view)
    top, bottom = min(y for _, y in view), max(y for _, y in view)
    found = [y - top for y in range(top, bottom)
             if any(r > g + 25 and r > 60 for r, g, b in rows[y][left:right])]
    return ((left, top, right, bottom), found) if found else None


def first_view(env, window):
    """The character's rows in the view once two grabs agree (the window laid
    out and drawn whole)."""
    last = [None]

    def settled():
        now = character_rows(grab(window, env))
        same = now is not None and now == last[0]
        last[0] = now
        return same
    return last[0][1] if wait_for(settled, 60) else None


def ctrl_c_twice(script, program):
    began = time.time()
    os.killpg(script.pid, signal.SIGINT)
    time.sleep(0.3)
    try:
        os.killpg(script.pid, signal.SIGINT)
    except ProcessLookupError:
        pass
    try:
        code = script.wait(timeout=60)
    except subprocess.TimeoutExpired:
        code = None
        # The script's own clean-up stops the servers it started apart.
        os.kill(script.pid, signal.SIGTERM)
        try:
            script.wait(timeout=60)
        except subprocess.TimeoutExpired:
            os.killpg(script.pid, signal.SIGKILL)
            script.wait()
    print("     the script ended %.1f s after Ctrl-C with %s" % (time.time() - began, code), flush=True)
    gone = wait_for(lambda: not os.path.exists("/proc/%d" % program), 5)
    return code, gone


def editor_case(args, tmp, desktop):
    program = os.path.join(tmp, "program")
    for name in ("savora.ini", "log.txt"):
        if os.path.exists(os.path.join(program, name)):
            os.remove(os.path.join(program, name))
    files = [os.path.join(args.testdata, "demo", "demo.mqo")]
    if os.path.exists(os.path.join(program, "plugins", "quovin.so")):
        files.append(os.path.join(args.testdata, "demo", "walk.kvm"))
    script, display, pid = started(tmp, [os.path.join(program, "savora")] + files, desktop)
    env = qt_env(display)
    main = wait_for(lambda: find(env, MAIN_TITLE) or script.poll() is not None, 90)
    check(bool(main) and script.poll() is None, "the editor shows its main window")
    if desktop:
        # The view draws while its window is active. The whole character
        # stands in the first view, its head clear of the top.
        check(focus(env, main[0]), "the main window has the keyboard focus")
        shown = first_view(env, main[0])
        check(bool(shown) and shown[0] >= 8, "the first view holds the whole character (top row %s)"
              % (shown[0] if shown else None))

        # The script is the program: a modal box of its own is up at Ctrl-C.
        def boxes():
            return [t for t in windows(env, script).values() if t not in (MAIN_TITLE, LOG_TITLE)]
        xdo(env, "key", "alt+h")
        check(bool(wait_for(boxes)), "Alt+H opens the Help menu")
        xdo(env, "key", "a")
        check(bool(wait_for(lambda: "バージョン情報" in boxes())), "its item A opens the About box")
    code, gone = ctrl_c_twice(script, pid)
    check(code == (0 if desktop else 130) and gone, "Ctrl-C ends the script (%s) and the editor" % code)
    ini = os.path.join(program, "savora.ini")
    check(os.path.exists(ini) and open(ini, "rb").read().startswith(b"Preview { \r\n"), "savora.ini written")
    log = open(os.path.join(program, "log.txt"), "rb").read()
    check("Engine Core の終了".encode("cp932") in log and log.endswith("環境設定の保存\r\n".encode("cp932")),
          "log.txt ends with the engine's end and the settings' save")


def player_case(args, tmp, desktop):
    shot = os.path.join(tmp, "player.png")
    if os.path.exists(shot):
        os.remove(shot)
    page = os.path.join(args.testdata, "player", "demo.page")
    script, display, pid = started(
        tmp, [os.path.join(tmp, "program", "lumacet-host"), "--screenshot", shot, page], desktop)
    output = os.path.join(tmp, "output.txt")
    check(wait_for(lambda: "call Play" in open(output).read() or script.poll() is not None, 90)
          and script.poll() is None, "the player host plays the page")
    code, gone = ctrl_c_twice(script, pid)
    check(code == (0 if desktop else 130) and gone, "Ctrl-C ends the script (%s) and the host" % code)
    check("lumacet-host: signal %d, done" % (signal.SIGINT if desktop else signal.SIGTERM) in open(output).read(),
          "the host ends on the signal")
    check(os.path.exists(shot) and open(shot, "rb").read(8) == b"\x89PNG\r\n\x1a\n", "the screenshot saved")


def run(args, tmp):
    shutil.copytree(args.program_folder, os.path.join(tmp, "program"), symlinks=True)
    cases = [("the editor", editor_case)]
    if os.path.exists(os.path.join(args.program_folder, "lumacet-host")):
        cases.append(("the player host", player_case))
    for name, case in cases:
        print("---- %s on a virtual display served over VNC" % name, flush=True)
        case(args, tmp, None)
        print("---- %s on a desktop's display" % name, flush=True)
        with xvfb("1280x800x24") as display:
            case(args, tmp, display)


if __name__ == "__main__":
    if not shutil.which("x11vnc"):
        print("skipped: x11vnc is not installed (scripts/install-deps.sh installs it)")
        sys.exit(SKIP)
    sys.exit(main_with(run, "savora-run-scripts-"))
