#!/usr/bin/env python3
"""Where a start spends its CPU, step by step, from `perf script` output.

    startup_steps.py NAME=FILE... [--runs N]
    startup_steps.py --show STEP FILE     the commonest stacks put to STEP

Each FILE holds `perf script -F comm,pid,tid,time,period,ip,sym,dso` of one or
more recorded starts (perf record --call-graph dwarf, cpu-clock); NAME labels
its column. A sample goes to the first step whose marks its thread or its
stack carries, in the order of STEPS: the specific ones (the dynamic loader,
fonts) before the ones that contain them (the welcome box lays out its text,
the first paint asks for fonts). Prints milliseconds per run and step.
"""
import re
import sys
from collections import defaultdict

# (step, where to look, pattern). "thread" matches the thread's name and
# whether it is the main thread; "stack" any frame's symbol or library.
STEPS = [
    ("launcher (before exec)", "comm", r"^(timeout|perf|xready)$"),
    ("X event reader thread", "comm", r"^QXcbEventQueue$"),
    ("D-Bus thread (accessibility, portal)", "comm", r"^(QDBusConnection|gdbus|dconf worker)$"),
    ("sound thread", "stack", r"SoundThread|libpulse|pa_|libsndfile"),
    ("other threads", "side", r""),
    ("end of the run (signal, exit)", "stack", r"\bexit\b|__run_exit_handlers|QCoreApplication::exit|EndOnSignals|_dl_fini"),
    ("libraries loaded before main", "stack", r"^_dl_start$|^_dl_start_user$|^_dl_init$"),
    ("libraries and plugins loaded later (dlopen)", "stack", r"dlopen|_dl_catch_exception|_dl_open|QLibrary|QFactoryLoader"),
    ("fonts matched and loaded", "stack", r"^Fc|fontconfig|QFontDatabase|QFontEngine|FT_|libfreetype|hb_|harfbuzz|QFontconfig|FontMapper"),
    ("accessibility bridge", "stack", r"QAccessible|QSpi|AtSpi|Accessible"),
    ("profile", "stack", r"ProfileFile|ProfileText|GetProfile|WriteProfile|LoadStdProfileSettings"),
    ("colour scheme", "stack", r"DesktopColourScheme|QDBus"),
    ("the surface", "stack", r"DeviceSurface::DeviceSurface|DeviceSurface::Resize|DeviceSurface::Clear"),
    ("the welcome box", "stack", r"AfxMessageBox|QMessageBox|QDialog::exec"),
    ("the first paint", "stack", r"::OnDraw|::OnPaint|X11Presenter|paintEvent|QWidgetRepaintManager|QBackingStore"),
    ("windows made and shown", "stack", r"QWidget::create|QWidget::setVisible|QWidgetPrivate::show|QXcbWindow|CreateEx|ShowWindow"),
    ("Qt started (application, platform plugin)", "stack", r"QApplication::QApplication|QGuiApplicationPrivate::init|QApplicationPrivate::init|QXcbIntegration|QXcbConnection"),
    ("the framework and the game set up", "stack", r"AfxWinMain|InitInstance|CWinApp|CFrameWnd|CView|CDocument"),
    ("static start (before main)", "stack", r"^__libc_start_main|^_start$|_GLOBAL__sub_I"),
    ("event loop, other", "stack", r"QEventLoop|QCoreApplication::exec|processEvents"),
]

# Stacks the unwinder cut short, by their innermost frames.
FALLBACKS = [
    ("libraries and plugins loaded later (dlopen)", r"do_lookup_x|check_match|_dl_map_object|_dl_lookup_symbol_x|_dl_new_hash|_dl_relocate|elf_dynamic_do"),
    ("requests written to the X server", r"writev|xcb_writev|_xcb_out"),
]


def samples(path):
    """Yields (comm, pid, tid, period, frames) per sample."""
    header = re.compile(r"^(\S.*?)\s+(\d+)/(\d+)\s+[\d.]+:\s+(\d+)\s")
    current = None
    with open(path, errors="replace") as f:
        for line in f:
            if not line.strip():
                if current:
                    yield current
                current = None
                continue
            m = header.match(line)
            if m:
                if current:
                    yield current
                current = (m.group(1), int(m.group(2)), int(m.group(3)), int(m.group(4)), [])
            elif current:
                parts = line.strip().split(None, 1)
                if len(parts) == 2:
                    sym, _, dso = parts[1].rpartition(" (")
                    current[4].append((sym.split("+0x")[0], dso.rstrip(")")))
    if current:
        yield current


def classify(comm, pid, tid, frames):
    for step, where, pattern in STEPS:
        if where == "comm":
            if re.search(pattern, comm):
                return step
        elif where == "side":
            if tid != pid:
                return step
        else:
            for sym, dso in frames:
                if re.search(pattern, sym) or re.search(pattern, dso.rsplit("/", 1)[-1]):
                    return step
    for step, pattern in FALLBACKS:
        if any(re.search(pattern, sym) for sym, _ in frames[:8]):
            return step
    return "other"


def show(step, path):
    stacks = defaultdict(int)
    for comm, pid, tid, period, frames in samples(path):
        if classify(comm, pid, tid, frames) == step:
            stacks[" < ".join(sym for sym, _ in frames[:8])] += period
    total = sum(stacks.values()) or 1
    for stack, period in sorted(stacks.items(), key=lambda kv: -kv[1])[:30]:
        print(f"{100 * period / total:5.1f}%  {stack}")


def main(argv):
    if argv and argv[0] == "--show":
        show(argv[1], argv[2])
        return
    runs = 1
    columns = []
    args = iter(argv)
    for a in args:
        if a == "--runs":
            runs = int(next(args))
        else:
            name, _, path = a.partition("=")
            columns.append((name, path))
    table = defaultdict(lambda: defaultdict(float))
    totals = defaultdict(float)
    for name, path in columns:
        for comm, pid, tid, period, frames in samples(path):
            step = classify(comm, pid, tid, frames)
            ms = period / 1e6 / runs
            table[step][name] += ms
            if not step.startswith(("launcher", "end of the run")):
                totals[name] += ms
    names = [n for n, _ in columns]
    print("| step | " + " | ".join(f"{n} (ms)" for n in names) + " |")
    print("|---|" + "---|" * len(names))
    order = list(dict.fromkeys([s for s, _, _ in STEPS] + [s for s, _ in FALLBACKS] + ["other"]))
    for step in order:
        if step in table:
            print(f"| {step} | " + " | ".join(f"{table[step][n]:.1f}" for n in names) + " |")
    print("| **all but the launcher and the end** | " + " | ".join(f"**{totals[n]:.1f}**" for n in names) + " |")


if __name__ == "__main__":
    main(sys.argv[1:])
